// A seek of a paused player. Once the player has played since its media was set, libVLC shows the
// picture at the new position when a frame step follows the seek: it decodes from the key frame
// before it and shows the frame of the new position itself, without playing (no sound, no time or
// pause event), and nothing waits. A media started paused shows the picture of its first seek only;
// such a player first plays, muted, until its time moves (its events not reported), pauses again,
// and then takes the frame step, after which it is like any other.
#include "vlc_player/vlc_player_base.h"

void VlcPlayerBase::seek_paused(qint64 seek_ms) {
  if (has_played_) {
    step_to(seek_ms);
    return;
  }
  EventWaiter::PreparedWait moved = event_waiter_.waiting_for(QStringLiteral("time_changed"), PAUSED_SEEK_TIMEOUT_S);
  begin_paused_seek(seek_ms);
  try {
    moved.wait();
  } catch (const WaitTimeoutError&) {
    log_.warning(QStringLiteral("No picture at %1 ms: the player did not move there").arg(seek_ms));
  }
  EventWaiter::PreparedWait paused = event_waiter_.waiting_for(QStringLiteral("paused"), PAUSED_SEEK_TIMEOUT_S);
  vlc().libvlc_media_player_set_pause(media_player_, 1);
  try {
    paused.wait();
  } catch (const WaitTimeoutError&) { log_.warning(QStringLiteral("The player did not pause again after a seek")); }
  end_paused_seek();
  if (has_peek_moved_) step_to(seek_ms);
}

void VlcPlayerBase::step_to(qint64 seek_ms) {
  vlc().libvlc_media_player_set_time(media_player_, seek_ms);
  vlc().libvlc_media_player_next_frame(media_player_);
}

void VlcPlayerBase::begin_paused_seek(qint64 seek_ms) {
  was_muted_before_peek_ = vlc().libvlc_audio_get_mute(media_player_) == 1;
  has_peek_moved_ = false;
  peek_target_ms_ = seek_ms;
  is_peeking_ = true;
  vlc().libvlc_audio_set_mute(media_player_, 1);
  vlc().libvlc_media_player_set_time(media_player_, seek_ms);
  vlc().libvlc_media_player_set_pause(media_player_, 0);
}

bool VlcPlayerBase::poll_paused_seek(qint64 waited_ms) {
  if (!media_player_) return true;
  const bool moved = has_peek_moved_;
  if (!moved && waited_ms < qint64(PAUSED_SEEK_TIMEOUT_S * 1000)) return false;
  if (!moved) log_.warning(QStringLiteral("No picture: the player did not move to the new position"));
  // libVLC takes the requests in order: the pause comes before the step.
  vlc().libvlc_media_player_set_pause(media_player_, 1);
  end_paused_seek();
  if (moved) step_to(peek_target_ms_);
  return true;
}

void VlcPlayerBase::end_paused_seek() {
  if (!was_muted_before_peek_) vlc().libvlc_audio_set_mute(media_player_, 0);
  is_peeking_ = false;
}
