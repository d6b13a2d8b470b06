#pragma once

#include "multiprocess/channel.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <cstddef>
#include <stdexcept>
#include <vector>

// A command: the name of the receiver's operation and its arguments in order.
struct Message {
  QString name;
  QVariantList args;
};

// A message that cannot be written: an argument of a kind that does not travel, or too much.
class MessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a message may carry. An argument is one of: the absent value (an invalid QVariant), bool,
// int, qint64 (other integer types travel as qint64 when they fit), double (float travels as
// double), QString, QSize, a member of an enumeration of params/enums.h, MediaInput, Media,
// ChannelPair, or a QVariantMap whose values are of these kinds.
namespace message_codec {

// The wire tag in front of every argument. The numbers are the format: append, never reuse.
enum class Tag : quint8 {
  Absent = 0,
  Bool = 1,
  Int = 2,
  Int64 = 3,
  Double = 4,
  String = 5,
  Size = 6,
  Enum = 7,
  MediaInput = 8,
  Media = 9,
  Map = 10,
  ChannelPair = 11,
};

inline constexpr int MAX_NAME_BYTES = 1024;
inline constexpr int MAX_ARGS = 64;
inline constexpr int MAX_MAP_ENTRIES = 64;
// A map inside a map inside a map... at most this deep.
inline constexpr int MAX_MAP_DEPTH = 4;

// The wire id of an enumeration (its position in the codec's table) and back; -1 when none.
int enum_id(int meta_type);

struct Encoded {
  QByteArray bytes;
  // The sockets of the channel pairs among the arguments, in the order the bytes refer to them.
  std::vector<ChannelEnd> ends;
};
// Throws MessageError for an argument that cannot travel or a message over MAX_DATAGRAM_SIZE.
Encoded encode(const QString& name, const QVariantList& args);

struct Decoded {
  Message message;
  // Why the bytes are not a message; empty when they are.
  QString error;
  bool ok() const { return error.isEmpty(); }
};
// Reads one datagram; `ends` are the sockets that came with it. Never throws on bad bytes.
Decoded decode(const char* data, std::size_t size, const std::vector<ChannelEnd>& ends);

}  // namespace message_codec
