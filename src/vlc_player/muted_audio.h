#pragma once

#include "vlc_player/libvlc_api.h"

#include <atomic>
#include <optional>

// While a player with a video track is muted, its audio track is switched off in libVLC, so
// that no sound nobody hears is decoded and resampled; unmuting selects the same track again at
// once. libVLC's mute flag is set as before, and the media's track ids as the interface knows them
// stay as they are: only the player's selection changes while muted. A player without a video
// track keeps its audio, since libVLC refuses to switch both off.
//
// Threads: everything but wants_silence() on the player's own thread; wants_silence() anywhere.
class MutedAudio {
 public:
  // Records the wish and silences or resumes at once.
  void set_muted(libvlc_media_player_t* player, bool is_muted);
  // Silences again what a new pass of the media (or a new track choice) turned on, keeping the
  // track to bring back; call after libVLC selected a track by itself.
  void apply(libvlc_media_player_t* player);
  // A track the user chose while silenced: libVLC has selected it (DISABLED_TRACK drops the
  // remembered one), and it becomes the one to bring back.
  void track_chosen(libvlc_media_player_t* player, int track_id);
  // Before the video track is switched off: the audio comes back first.
  void resume(libvlc_media_player_t* player);
  // A new media: libVLC selects its tracks afresh, nothing is remembered.
  void forget() { silenced_track_.reset(); }

  bool wants_silence() const { return is_muted_; }
  // The player's id of the track switched off, absent while none is.
  std::optional<int> silenced_track() const { return silenced_track_; }

 private:
  void silence(libvlc_media_player_t* player);

  // The interface's word only: the mute a player starts with, while it loads, silences nothing.
  std::atomic<bool> is_muted_{false};
  std::optional<int> silenced_track_;
};
