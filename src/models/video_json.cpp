/*
 * Writes a video record as JSON and builds one from JSON. Writing goes through a helper that
 * applies the options to each field, so the list of fields stays free of conditions apart from the
 * sync offset. Reading starts from a record with all defaults, overwrites what the object provides
 * and collects the issues of all fields before it throws, so no partly read record reaches the
 * caller. The names used on both sides must agree.
 */
#include "models/css_color.h"
#include "models/json_fields.h"
#include "models/video.h"
#include "utils/json_writer.h"

#include <QJsonDocument>

namespace {

// Accepts what a UUID text usually looks like: optional "urn:uuid:" prefix and braces, hyphens
// anywhere, 32 hexadecimal digits; only version 4 of the standard variant counts.
std::optional<QUuid> parse_uuid4(QString text) {
  // The prefix is nine characters long, and it goes first so that braces behind it are still
  // recognised.
  if (text.startsWith(QLatin1String("urn:uuid:"), Qt::CaseInsensitive)) text.remove(0, 9);
  if (text.startsWith('{') && text.endsWith('}')) text = text.mid(1, text.size() - 2);
  text.remove('-');
  if (text.size() != 32) return std::nullopt;
  for (const QChar c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  // Inserting from the back keeps the earlier positions valid, which gives the usual groups of 8,
  // 4, 4, 4 and 12 digits.
  for (const int at : {20, 16, 12, 8}) text.insert(at, '-');
  const QUuid id(text);
  // The digits alone prove nothing: 32 zeros get this far and are refused here.
  if (id.version() != QUuid::Random || id.variant() != QUuid::DCE) return std::nullopt;
  return id;
}

// Decides for each field whether it is written. It keeps references to the writer and the options,
// so it must not outlive the call that created it.
class VideoJsonWriter {
 public:
  VideoJsonWriter(JsonWriter& out, const VideoJsonOptions& options) : out_(out), options_(options) {}

  bool keep(const char* name) const { return !options_.exclude.contains(QLatin1String(name)); }

  template <class T, class Write>
  void field(const char* name, const T& value, Write write) {
    // The key is written only once the field is known to be kept, as a key without a value would
    // break the object.
    if (keep(name)) write(out_.key(QLatin1String(name)), value);
  }

  template <class T, class Write>
  void optional(const char* name, const std::optional<T>& value, Write write) {
    // An absent loop start is skipped altogether with drop_absent and written as null without it;
    // an excluded name is skipped in either case.
    if (!keep(name) || (!value && options_.drop_absent)) return;
    out_.key(QLatin1String(name));
    if (value) write(out_, *value);
    else out_.null();
  }

 private:
  JsonWriter& out_;
  const VideoJsonOptions& options_;
};

const auto as_string = [](JsonWriter& out, const QString& v) { out.string(v); };
// Taking qint64 lets the same function write the int fields and the 64-bit positions.
const auto as_integer = [](JsonWriter& out, qint64 v) { out.integer(v); };
const auto as_real = [](JsonWriter& out, double v) { out.real(v); };
const auto as_boolean = [](JsonWriter& out, bool v) { out.boolean(v); };
// Generic over the type, so one function serves all four enumerations and writes their stored
// text.
const auto as_stored = [](JsonWriter& out, auto v) { out.string(enum_stored(v)); };

}  // namespace

void Video::write_json(JsonWriter& out, const VideoJsonOptions& options) const {
  VideoJsonWriter w(out, options);
  out.begin_object();
  w.field("id", id.toString(QUuid::WithoutBraces), as_string);
  w.field("uri", uri.text(), as_string);
  w.optional("title", title, as_string);
  w.field("color", css_color_text(color), as_string);
  w.field("current_position", current_position, as_integer);
  w.optional("loop_start", loop_start, as_integer);
  w.optional("loop_end", loop_end, as_integer);
  w.field("repeat_mode", repeat_mode, as_stored);
  w.field("is_start_random", is_start_random, as_boolean);
  w.field("rate", rate, as_real);
  w.field("aspect_mode", aspect_mode, as_stored);
  w.field("is_muted", is_muted, as_boolean);
  w.field("is_paused", is_paused, as_boolean);
  w.field("scale", scale, as_real);
  w.field("volume", volume, as_real);
  w.field("transform", transform, as_stored);
  w.field("stream_quality", stream_quality, as_string);
  w.field("auto_reload_timer_min", auto_reload_timer_min, as_integer);
  w.optional("audio_track_id", audio_track_id, as_integer);
  w.optional("video_track_id", video_track_id, as_integer);
  w.field("audio_channel_mode", audio_channel_mode, as_stored);
  w.optional("subtitle_track_id", subtitle_track_id, as_integer);
  if (sync_offset_ms != 0) w.field("sync_offset_ms", sync_offset_ms, as_integer);
  out.end_object();
}

QString Video::to_json(const VideoJsonOptions& options) const {
  JsonWriter out;
  write_json(out, options);
  return out.text();
}

// Fields are read in a fixed order, which is also the order of the issues in the exception.
Video Video::from_json(const QJsonObject& object) {
  ValidationIssues issues;
  Video video;
  JsonFieldReader r(object, issues);

  // Without an id in the object the random UUID made with the record stays. An id that is present
  // but malformed is an issue and is not silently replaced.
  if (r.has("id")) {
    QString text;
    // A value that is not a string and a string that is no version-4 UUID both end up empty here
    // and share one issue.
    const auto id = json_to(r.value("id"), text) ? parse_uuid4(text) : std::nullopt;
    if (id) video.id = *id;
    else r.add_issue("id", "uuid", QStringLiteral("value is not a valid version-4 UUID"));
  }

  QString uri_text;
  if (!r.has("uri")) {
    r.add_issue("uri", "missing", QStringLiteral("field required"));
  } else if (!json_to(r.value("uri"), uri_text)) {
    r.add_issue("uri", "type", json_type_message(uri_text));
  } else {
    // The URI's issues are collected apart so that their locations can be put under "uri" before
    // they join the others.
    ValidationIssues uri_issues;
    if (auto uri = VideoURI::parse(uri_text, &uri_issues)) video.uri = std::move(*uri);
    else issues += nest_issues("uri", uri_issues);
  }

  r.read("title", video.title);
  if (r.has("color")) {
    QString text;
    // As with the id, a wrong type and an unreadable colour give the same issue.
    const auto color = json_to(r.value("color"), text) ? parse_css_color(text) : std::nullopt;
    if (color) video.color = *color;
    else r.add_issue("color", "color", QStringLiteral("value is not a valid CSS colour"));
  }
  r.read("current_position", video.current_position);
  r.read("loop_start", video.loop_start);
  r.read("loop_end", video.loop_end);
  r.read("repeat_mode", video.repeat_mode);
  r.read("is_start_random", video.is_start_random);
  r.read("rate", video.rate);
  // Looks at the field itself, so it has to come after the read that fills it.
  r.check_range("rate", video.rate, MIN_RATE, MAX_RATE);
  r.read("aspect_mode", video.aspect_mode);
  r.read("is_muted", video.is_muted);
  r.read("is_paused", video.is_paused);
  r.read("scale", video.scale);
  r.check_range("scale", video.scale, MIN_SCALE, MAX_SCALE);
  r.read("volume", video.volume);
  r.read("transform", video.transform);
  r.read("stream_quality", video.stream_quality);
  r.read("auto_reload_timer_min", video.auto_reload_timer_min);
  r.read("audio_track_id", video.audio_track_id);
  r.read("video_track_id", video.video_track_id);
  r.read("audio_channel_mode", video.audio_channel_mode);
  r.read("subtitle_track_id", video.subtitle_track_id);
  r.read("sync_offset_ms", video.sync_offset_ms);
  // The limit is 86,400,000 ms either way. A double holds whole numbers of that size exactly, so
  // the conversion does not shift the bounds.
  r.check_range("sync_offset_ms", static_cast<double>(video.sync_offset_ms), -MAX_SYNC_OFFSET_MS, MAX_SYNC_OFFSET_MS);

  // Thrown only now, so an object with a missing URI and a rate of 20 has both listed.
  if (!issues.isEmpty()) throw ValidationError(QStringLiteral("Video"), issues);
  return video;
}

Video Video::from_json(const QByteArray& utf8_text) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(utf8_text, &error);
  if (error.error != QJsonParseError::NoError)
    throw ValidationError(QStringLiteral("Video"), {{QString(), "json", error.errorString()}});
  // Valid JSON can also be an array, which has no named fields to read.
  if (!doc.isObject())
    throw ValidationError(QStringLiteral("Video"), {{QString(), "type", QStringLiteral("value is not an object")}});
  return from_json(doc.object());
}
