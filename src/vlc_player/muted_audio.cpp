#include "vlc_player/muted_audio.h"

#include "vlc_player/media_tracks.h"

void MutedAudio::set_muted(libvlc_media_player_t* player, bool is_muted) {
  is_muted_ = is_muted;
  apply(player);
}

void MutedAudio::apply(libvlc_media_player_t* player) {
  if (is_muted_ && vlc().libvlc_video_get_track(player) != DISABLED_TRACK) silence(player);
  else resume(player);
}

void MutedAudio::track_chosen(libvlc_media_player_t* player, int track_id) {
  // An id libVLC did not take leaves the remembered track.
  if (track_id == DISABLED_TRACK || vlc().libvlc_audio_get_track(player) != DISABLED_TRACK) silenced_track_.reset();
  apply(player);
}

void MutedAudio::silence(libvlc_media_player_t* player) {
  const int current = vlc().libvlc_audio_get_track(player);
  // Silenced already (or no audio): the remembered track stays.
  if (current == DISABLED_TRACK) return;
  // A new pass starts with libVLC's default track; the one to bring back is still the first.
  if (!silenced_track_) silenced_track_ = current;
  vlc().libvlc_audio_set_track(player, DISABLED_TRACK);
}

void MutedAudio::resume(libvlc_media_player_t* player) {
  if (!silenced_track_) return;
  vlc().libvlc_audio_set_track(player, *silenced_track_);
  silenced_track_.reset();
}
