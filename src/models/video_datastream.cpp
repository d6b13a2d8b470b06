/*
 * Serialises a video record to a binary stream and restores it. The stream carries no field names
 * and no layout number, so the two operators must handle the same fields with the same types in
 * the same order; a change to one needs the matching change in the other. Small helpers give
 * optional fields and enumerations one fixed form.
 */
#include "models/video.h"

namespace {

template <class T>
void write_optional(QDataStream& out, const std::optional<T>& value) {
  // A default value follows the flag even when the field is absent, so an absent track id is
  // written as false, 0 and the reader can consume both parts unconditionally.
  out << value.has_value() << (value ? *value : T{});
}

template <class T>
void read_optional(QDataStream& in, std::optional<T>& value) {
  bool present = false;
  T item{};
  in >> present >> item;
  // The placeholder has been consumed by now; resetting also clears a value the target record held
  // before.
  if (present) value = item;
  else value.reset();
}

template <class E>
void write_enum(QDataStream& out, E value) {
  out << enum_stored(value);
}

template <class E>
void read_enum(QDataStream& in, E& value) {
  QString stored;
  in >> stored;
  const auto member = enum_from_stored<E>(stored);
  // An unknown text leaves the enumeration unchanged and marks the stream corrupt. Reading goes
  // on, so the caller has to look at the stream status before using the record.
  if (member) value = *member;
  else in.setStatus(QDataStream::ReadCorruptData);
}

}  // namespace

QDataStream& operator<<(QDataStream& out, const Video& video) {
  out << video.id << video.uri;
  write_optional(out, video.title);
  out << video.color << video.current_position;
  write_optional(out, video.loop_start);
  write_optional(out, video.loop_end);
  write_enum(out, video.repeat_mode);
  out << video.is_start_random << video.rate;
  write_enum(out, video.aspect_mode);
  out << video.is_muted << video.is_paused << video.scale << video.volume;
  write_enum(out, video.transform);
  out << video.stream_quality << video.auto_reload_timer_min;
  write_optional(out, video.audio_track_id);
  write_optional(out, video.video_track_id);
  write_enum(out, video.audio_channel_mode);
  write_optional(out, video.subtitle_track_id);
  out << video.sync_offset_ms;
  return out;
}

QDataStream& operator>>(QDataStream& in, Video& video) {
  in >> video.id >> video.uri;
  read_optional(in, video.title);
  in >> video.color >> video.current_position;
  read_optional(in, video.loop_start);
  read_optional(in, video.loop_end);
  read_enum(in, video.repeat_mode);
  in >> video.is_start_random >> video.rate;
  read_enum(in, video.aspect_mode);
  in >> video.is_muted >> video.is_paused >> video.scale >> video.volume;
  read_enum(in, video.transform);
  in >> video.stream_quality >> video.auto_reload_timer_min;
  read_optional(in, video.audio_track_id);
  read_optional(in, video.video_track_id);
  read_enum(in, video.audio_channel_mode);
  read_optional(in, video.subtitle_track_id);
  in >> video.sync_offset_ms;
  return in;
}
