#pragma once

#include "models/validation_error.h"
#include "models/video_uri.h"
#include "params/enums.h"
#include "settings/settings.h"

#include <QColor>
#include <QDataStream>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class JsonWriter;

inline constexpr double MIN_SCALE = 1.0;
inline constexpr double MAX_SCALE = 3.0;
inline constexpr double MIN_RATE = 0.2;
inline constexpr double MAX_RATE = 12;
// Playing in step: a cell's offset to the shared clock stays within a day either way.
inline constexpr qint64 MAX_SYNC_OFFSET_MS = 24LL * 60 * 60 * 1000;

// How a Video is written as JSON: playlists drop absent fields and some names, drag data keeps
// absent fields as null.
struct VideoJsonOptions {
  bool drop_absent = false;
  QStringList exclude;
};

// One video of the grid: what to play and every piece of per-video state the user can change.
// Defaults taken from the settings are read when each record is created. Building a record (from
// a URI or from JSON) validates it; later changes of single fields are the caller's to keep in
// bounds.
struct Video {
  QUuid id = QUuid::createUuid();
  VideoURI uri;
  std::optional<QString> title;
  QColor color = QColor(255, 255, 255);
  qint64 current_position = 0;
  std::optional<qint64> loop_start;
  std::optional<qint64> loop_end;
  VideoRepeat repeat_mode = default_field<VideoRepeat>("video_defaults/repeat");
  bool is_start_random = default_field<bool>("video_defaults/random_loop");
  double rate = 1.0;
  VideoAspect aspect_mode = default_field<VideoAspect>("video_defaults/aspect");
  bool is_muted = default_field<bool>("video_defaults/muted");
  bool is_paused = default_field<bool>("video_defaults/paused");
  double scale = 1.0;
  double volume = 1.0;
  VideoTransform transform = default_field<VideoTransform>("video_defaults/transform");
  QString stream_quality = default_field<QString>("video_defaults/stream_quality");
  int auto_reload_timer_min = default_field<int>("video_defaults/auto_reload_timer");
  std::optional<int> audio_track_id;
  std::optional<int> video_track_id;
  AudioChannelMode audio_channel_mode = default_field<AudioChannelMode>("video_defaults/audio_mode");
  // Chosen subtitle track; absent or -1 (disabled) shows none.
  std::optional<int> subtitle_track_id;
  // Playing in step: this video's time minus the shared clock's, in milliseconds. Written only
  // when not 0, so that the files and drag data of videos without one stay as they were.
  qint64 sync_offset_ms = 0;

  // An empty record without URI, for containers and queued signals only.
  Video() = default;
  explicit Video(VideoURI video_uri) : uri(std::move(video_uri)) {}

  // A record with all defaults for a URI text; throws ValidationError.
  static Video from_uri(const QString& text);
  // Throws ValidationError listing every failed check. Keys that are not fields are ignored.
  static Video from_json(const QJsonObject& object);
  static Video from_json(const QByteArray& utf8_text);

  // Checks a record built field by field: a version-4 id, a URI, rate and scale in range.
  void validate() const;
  ValidationIssues check() const;

  void write_json(JsonWriter& out, const VideoJsonOptions& options = {}) const;
  QString to_json(const VideoJsonOptions& options = {}) const;

  // The whole URL text, or the file name of a path.
  QString uri_name() const { return uri.name(); }
  // True for URLs whose scheme is written "http" or "https".
  bool is_http_url() const;
  // True for the URLs that are resolved before they play: http and https ones, and the
  // live-stream extractor's own forms.
  bool is_resolved_url() const;
  bool is_local_file() const { return uri.is_path(); }
  // The value of the field of that JSON name, invalid when the field is absent; enumerations keep
  // their own type. Throws std::invalid_argument for a name that is no field.
  QVariant field(const QString& name) const;

  bool operator==(const Video& other) const;
  bool operator!=(const Video& other) const { return !(*this == other); }
};

// The videos of take_in_videos (models/video_intake.h); the refused texts are only logged.
QList<Video> filter_video_uris(const QStringList& uris);

// Field by field, for messages between processes; the id, URI and ranges are not checked again.
QDataStream& operator<<(QDataStream& out, const Video& video);
QDataStream& operator>>(QDataStream& in, Video& video);

Q_DECLARE_METATYPE(Video)
