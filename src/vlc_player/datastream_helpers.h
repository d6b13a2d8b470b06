#pragma once

#include <QDataStream>

#include <optional>
#include <utility>

// Pieces of the records' data stream operators, for messages between the program's processes.
namespace datastream {

// An optional field: a presence flag, then the value when present.
template <class T>
void write_optional(QDataStream& out, const std::optional<T>& value) {
  out << value.has_value();
  if (value) out << *value;
}

// Leaves the target unchanged when the stream fails.
template <class T>
void read_optional(QDataStream& in, std::optional<T>& value) {
  bool present = false;
  in >> present;
  std::optional<T> read;
  if (present) {
    T item{};
    in >> item;
    read = std::move(item);
  }
  if (in.status() == QDataStream::Ok) value = std::move(read);
}

// Reads the fields of a whole record into a fresh one and hands it over only when the stream is
// still good, so a truncated or garbled message never leaves a half-read record behind.
template <class Record, class ReadFields>
QDataStream& read_record(QDataStream& in, Record& target, ReadFields read_fields) {
  Record read;
  read_fields(read);
  if (in.status() == QDataStream::Ok) target = std::move(read);
  return in;
}

}  // namespace datastream
