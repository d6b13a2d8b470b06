#pragma once

#include "utils/logging.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/media_tracks.h"
#include "vlc_player/track_map.h"

#include <QList>
#include <QPair>

#include <optional>

// libVLC numbers a media's tracks twice: the media's track list has its own ids, while the player
// selects tracks by the ids of its track descriptions. The program keeps the media's ids and
// translates them whenever it reads or changes the player's current track. The translation pairs
// the two lists kind by kind, and is rebuilt from libVLC on every use: ids that both lists hold
// stand for themselves (libVLC 3 numbers both by its elementary streams), the others pair by
// position, so a track that an adaptive stream re-created under a new id keeps its media id.
class TracksManager {
 public:
  // Takes its own copy of the media's tracks; the caller keeps ownership of the list.
  TracksManager(libvlc_media_player_t* media_player, libvlc_media_track_t* const* tracks, unsigned count,
                bool is_audio_only);

  // Empty for audio-only input.
  TrackMap<VideoTrack> video_tracks() const { return video_tracks_; }
  TrackMap<AudioTrack> audio_tracks() const { return audio_tracks_; }
  TrackMap<SubtitleTrack> subtitle_tracks() const { return subtitle_tracks_; }
  // (player id, media id) pairs, video first, then audio, then subtitles.
  QList<QPair<int, int>> tracks_map() const;

  // Absent when the player's current track (-1 when switched off) has no media id.
  std::optional<int> current_video_track_id() const;
  std::optional<int> current_audio_track_id() const;
  std::optional<int> current_subtitle_track_id() const;
  bool is_video_size_initialized() const;

  // An id the media does not have changes nothing. Switching one kind off is refused while the
  // other kind is off.
  void set_video_track_id(std::optional<int> track_id);
  void set_audio_track_id(std::optional<int> track_id);
  // Absent switches subtitles off: none shows unless one was chosen.
  void set_subtitle_track_id(std::optional<int> track_id);

  static VideoTrack convert_video_track(const libvlc_media_track_t& track);
  static AudioTrack convert_audio_track(const libvlc_media_track_t& track);
  static SubtitleTrack convert_subtitle_track(const libvlc_media_track_t& track);
  // Pairs two id lists by position; surplus entries on either side are dropped.
  static QList<QPair<int, int>> pair_by_position(const QList<int>& player_ids, const QList<int>& media_ids);
  // Ids in both lists pair with themselves; the rest pair by position.
  static QList<QPair<int, int>> pair_ids(const QList<int>& player_ids, const QList<int>& media_ids);

 private:
  enum class Kind { VIDEO, AUDIO };
  std::optional<int> player_track_id(std::optional<int> media_id) const;
  std::optional<int> media_track_id(int player_id) const;
  void set_track_id(Kind kind, std::optional<int> track_id);

  libvlc_media_player_t* media_player_;
  TrackMap<VideoTrack> video_tracks_;
  TrackMap<AudioTrack> audio_tracks_;
  TrackMap<SubtitleTrack> subtitle_tracks_;
  Logger log_{QStringLiteral("TracksManager")};
};
