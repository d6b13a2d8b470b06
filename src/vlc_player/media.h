#pragma once

#include "vlc_player/media_tracks.h"
#include "vlc_player/track_map.h"

#include <QDataStream>
#include <QMetaType>

#include <optional>

// What a player reports once a media is loaded.
struct Media {
  // Milliseconds; -1 when the media has no known duration (a live stream).
  qint64 length = 0;
  TrackMap<VideoTrack> video_tracks;
  TrackMap<AudioTrack> audio_tracks;
  // Absent when the player found no current track of the kind (also when it is switched off);
  // DISABLED_TRACK when the interface switched it off on its copy.
  std::optional<int> cur_audio_track_id;
  std::optional<int> cur_video_track_id;
  TrackMap<SubtitleTrack> subtitle_tracks;
  // Absent or DISABLED_TRACK while no subtitle shows.
  std::optional<int> cur_subtitle_track_id;

  bool is_live() const { return length == -1; }
  bool is_audio_only() const { return video_tracks.is_empty() || cur_video_track_id == DISABLED_TRACK; }
  // Absent when the current id is in NO_TRACK or names no track of the media.
  std::optional<VideoTrack> cur_video_track() const;
  std::optional<AudioTrack> cur_audio_track() const;

  bool operator==(const Media& other) const;
  bool operator!=(const Media& other) const { return !(*this == other); }
};

QDataStream& operator<<(QDataStream& out, const Media& media);
QDataStream& operator>>(QDataStream& in, Media& media);

Q_DECLARE_METATYPE(Media)
