/*
 * Gives access to a video's fields by their JSON names. A table maps each name to a small reader
 * function, and a lookup runs the reader on the record at hand. The names match the keys that
 * write_json uses, but the values keep their Qt or enumeration types: "color" gives a QColor, not
 * a CSS text, while "uri" gives its text.
 */
#include "models/video.h"

#include <QHash>

#include <functional>
#include <stdexcept>

namespace {

// An invalid QVariant stands for absence, which keeps an absent loop start distinct from one at 0.
template <class T>
QVariant optional_value(const std::optional<T>& value) {
  return value ? QVariant::fromValue(*value) : QVariant();
}

}  // namespace

QVariant Video::field(const QString& name) const {
  using Read = std::function<QVariant(const Video&)>;
  // Built on the first call and shared by all records: the readers capture nothing and receive the
  // video as an argument. A new field of Video needs its own entry here, otherwise asking for it
  // throws.
  static const QHash<QString, Read> fields = {
      {QStringLiteral("id"), [](const Video& v) { return QVariant(v.id); }},
      {QStringLiteral("uri"), [](const Video& v) { return QVariant(v.uri.text()); }},
      {QStringLiteral("title"), [](const Video& v) { return optional_value(v.title); }},
      {QStringLiteral("color"), [](const Video& v) { return QVariant(v.color); }},
      {QStringLiteral("current_position"), [](const Video& v) { return QVariant(v.current_position); }},
      {QStringLiteral("loop_start"), [](const Video& v) { return optional_value(v.loop_start); }},
      {QStringLiteral("loop_end"), [](const Video& v) { return optional_value(v.loop_end); }},
      {QStringLiteral("repeat_mode"), [](const Video& v) { return QVariant::fromValue(v.repeat_mode); }},
      {QStringLiteral("is_start_random"), [](const Video& v) { return QVariant(v.is_start_random); }},
      {QStringLiteral("rate"), [](const Video& v) { return QVariant(v.rate); }},
      {QStringLiteral("aspect_mode"), [](const Video& v) { return QVariant::fromValue(v.aspect_mode); }},
      {QStringLiteral("is_muted"), [](const Video& v) { return QVariant(v.is_muted); }},
      {QStringLiteral("is_paused"), [](const Video& v) { return QVariant(v.is_paused); }},
      {QStringLiteral("scale"), [](const Video& v) { return QVariant(v.scale); }},
      {QStringLiteral("volume"), [](const Video& v) { return QVariant(v.volume); }},
      {QStringLiteral("transform"), [](const Video& v) { return QVariant::fromValue(v.transform); }},
      {QStringLiteral("stream_quality"), [](const Video& v) { return QVariant(v.stream_quality); }},
      {QStringLiteral("auto_reload_timer_min"), [](const Video& v) { return QVariant(v.auto_reload_timer_min); }},
      {QStringLiteral("audio_track_id"), [](const Video& v) { return optional_value(v.audio_track_id); }},
      {QStringLiteral("video_track_id"), [](const Video& v) { return optional_value(v.video_track_id); }},
      {QStringLiteral("audio_channel_mode"), [](const Video& v) { return QVariant::fromValue(v.audio_channel_mode); }},
      // No subtitle shows until one is chosen: absent reads as disabled (-1).
      {QStringLiteral("subtitle_track_id"), [](const Video& v) { return QVariant(v.subtitle_track_id.value_or(-1)); }},
      {QStringLiteral("sync_offset_ms"), [](const Video& v) { return QVariant(v.sync_offset_ms); }},
  };
  const auto found = fields.constFind(name);
  // An invalid result already means an absent field, so an unknown name must be told apart by
  // throwing. Looking up with constFind makes that possible; the hash's index operator would hand
  // back an empty function instead.
  if (found == fields.constEnd()) throw std::invalid_argument("No video field " + name.toStdString());
  return found.value()(*this);
}
