#pragma once

#include <QDataStream>
#include <QList>
#include <QVector>

#include <initializer_list>
#include <optional>
#include <utility>

// Tracks keyed by the media's track id, in the media's order (which need not follow the ids).
template <class Track>
class TrackMap {
 public:
  using Entry = std::pair<int, Track>;
  using const_iterator = typename QVector<Entry>::const_iterator;

  TrackMap() = default;
  TrackMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) insert(entry.first, entry.second);
  }

  // Replaces the track of an id already present in place, else appends.
  void insert(int id, const Track& track) {
    for (Entry& entry : entries_) {
      if (entry.first == id) {
        entry.second = track;
        return;
      }
    }
    entries_.append({id, track});
  }

  std::optional<Track> value(int id) const {
    for (const Entry& entry : entries_)
      if (entry.first == id) return entry.second;
    return std::nullopt;
  }
  bool contains(int id) const { return value(id).has_value(); }

  QList<int> ids() const {
    QList<int> ids;
    for (const Entry& entry : entries_) ids.append(entry.first);
    return ids;
  }
  int size() const { return entries_.size(); }
  bool is_empty() const { return entries_.isEmpty(); }
  const_iterator begin() const { return entries_.cbegin(); }
  const_iterator end() const { return entries_.cend(); }

  bool operator==(const TrackMap& other) const { return entries_ == other.entries_; }
  bool operator!=(const TrackMap& other) const { return !(*this == other); }

 private:
  QVector<Entry> entries_;
};

template <class Track>
QDataStream& operator<<(QDataStream& out, const TrackMap<Track>& tracks) {
  out << qint32(tracks.size());
  for (const auto& [id, track] : tracks) out << qint32(id) << track;
  return out;
}

// A negative count is corrupt; a count larger than the data runs past the end, one entry at a time.
template <class Track>
QDataStream& operator>>(QDataStream& in, TrackMap<Track>& tracks) {
  qint32 count = 0;
  in >> count;
  if (count < 0) in.setStatus(QDataStream::ReadCorruptData);
  TrackMap<Track> read;
  for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    qint32 id = 0;
    Track track;
    in >> id >> track;
    read.insert(id, track);
  }
  if (in.status() == QDataStream::Ok) tracks = std::move(read);
  return in;
}
