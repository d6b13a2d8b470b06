/*
 * Holds the checks, URI questions and equality of a video record. check gathers every failure it
 * finds and validate turns a non-empty list into an exception, so a caller can choose between
 * inspecting and throwing.
 */
#include "models/video.h"

#include "models/json_fields.h"
#include "models/video_intake.h"

Video Video::from_uri(const QString& text) { return Video(VideoURI::from_text(text)); }

ValidationIssues Video::check() const {
  ValidationIssues issues;
  // A null UUID has neither this version nor this variant, so an id that was cleared fails here
  // too.
  if (id.version() != QUuid::Random || id.variant() != QUuid::DCE)
    issues.append({"id", "uuid", QStringLiteral("value is not a version-4 UUID")});
  if (uri.is_empty()) issues.append({"uri", "missing", QStringLiteral("field required")});
  // Written as a negated "inside" test so that NaN, for which each comparison is false, is
  // reported as out of range.
  if (!(rate >= MIN_RATE && rate <= MAX_RATE)) issues.append({"rate", "range", range_message(MIN_RATE, MAX_RATE)});
  if (!(scale >= MIN_SCALE && scale <= MAX_SCALE))
    issues.append({"scale", "range", range_message(MIN_SCALE, MAX_SCALE)});
  return issues;
}

void Video::validate() const {
  const ValidationIssues issues = check();
  if (!issues.isEmpty()) throw ValidationError(QStringLiteral("Video"), issues);
}

bool Video::is_http_url() const {
  // The pointer is null when the URI holds no URL, so it is tested before the scheme is read.
  const VideoURL* url = uri.url();
  return url && (url->scheme() == QLatin1String("http") || url->scheme() == QLatin1String("https"));
}

bool Video::is_resolved_url() const {
  return is_http_url() || (uri.url() && is_live_extractor_url_scheme(uri.url()->scheme()));
}

// Covers each field including the id, so two records made separately from one URI differ. Real
// numbers are compared exactly. A field added to Video has to be added here by hand, or changes to
// it go unnoticed.
bool Video::operator==(const Video& other) const {
  return id == other.id && uri == other.uri && title == other.title && color == other.color &&
         current_position == other.current_position && loop_start == other.loop_start && loop_end == other.loop_end &&
         repeat_mode == other.repeat_mode && is_start_random == other.is_start_random && rate == other.rate &&
         aspect_mode == other.aspect_mode && is_muted == other.is_muted && is_paused == other.is_paused &&
         scale == other.scale && volume == other.volume && transform == other.transform &&
         stream_quality == other.stream_quality && auto_reload_timer_min == other.auto_reload_timer_min &&
         audio_track_id == other.audio_track_id && video_track_id == other.video_track_id &&
         audio_channel_mode == other.audio_channel_mode && subtitle_track_id == other.subtitle_track_id &&
         sync_offset_ms == other.sync_offset_ms;
}

QList<Video> filter_video_uris(const QStringList& uris) { return take_in_videos(uris).videos; }
