#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The track id that switches a kind of track off.
inline constexpr int DISABLED_TRACK = -1;

// The ids that mean "no current track of this kind": absent, or switched off.
struct NoTrack {
  constexpr bool contains(const std::optional<int>& track_id) const { return !track_id || *track_id == DISABLED_TRACK; }
};
inline constexpr NoTrack NO_TRACK{};

// What every track of a media has, as libVLC describes it.
struct MediaTrack {
  QString codec;
  // Bits per second; 0 when unknown.
  int bitrate = 0;
  std::optional<QString> language;
  std::optional<QString> description;

  MediaTrack() = default;
  MediaTrack(const MediaTrack&) = default;
  MediaTrack(MediaTrack&&) = default;
  MediaTrack& operator=(const MediaTrack&) = default;
  MediaTrack& operator=(MediaTrack&&) = default;
  virtual ~MediaTrack() = default;

  // "codec, 4882 kbps"; each kind of track adds its own items.
  virtual QString codec_info() const;
  // The codec info with the language and description: the track's title in the track menus.
  QString info() const;

 protected:
  QStringList bitrate_items() const;
  bool same_common_fields(const MediaTrack& other) const;
};

struct VideoTrack : MediaTrack {
  // Either side is 0 when unknown.
  QSize video_dimensions{0, 0};
  // Rounded to three decimals; absent when unknown.
  std::optional<double> fps;

  // "codec, 1920x1080, 25.0 FPS, 4882 kbps"
  QString codec_info() const override;

  bool operator==(const VideoTrack& other) const;
  bool operator!=(const VideoTrack& other) const { return !(*this == other); }
};

struct AudioTrack : MediaTrack {
  // 0 when unknown.
  int channels = 0;
  // Hz; 0 when unknown.
  int rate = 0;

  // "codec, 2 ch, 44 kHz, 128 kbps"
  QString codec_info() const override;

  bool operator==(const AudioTrack& other) const;
  bool operator!=(const AudioTrack& other) const { return !(*this == other); }
};

// A subtitle (text or picture) track: only the common fields.
struct SubtitleTrack : MediaTrack {
  bool operator==(const SubtitleTrack& other) const { return same_common_fields(other); }
  bool operator!=(const SubtitleTrack& other) const { return !(*this == other); }
};

// Frames per second with the fraction digits it has after rounding to three decimals, at least
// one: 25.0, 29.97, 23.976.
QString format_fps(double fps);

QDataStream& operator<<(QDataStream& out, const VideoTrack& track);
QDataStream& operator>>(QDataStream& in, VideoTrack& track);
QDataStream& operator<<(QDataStream& out, const AudioTrack& track);
QDataStream& operator>>(QDataStream& in, AudioTrack& track);
QDataStream& operator<<(QDataStream& out, const SubtitleTrack& track);
QDataStream& operator>>(QDataStream& in, SubtitleTrack& track);

Q_DECLARE_METATYPE(VideoTrack)
Q_DECLARE_METATYPE(AudioTrack)
Q_DECLARE_METATYPE(SubtitleTrack)
