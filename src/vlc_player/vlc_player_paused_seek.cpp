// A seek of a paused player. libVLC shows the picture at the new position only for the first seek
// after a pause; later ones leave the old picture, and frame steps do nothing. The player therefore
// plays, muted, until its time moves at the new position, and pauses again; the block hears of
// neither the play nor its times.
#include "vlc_player/vlc_player_base.h"

void VlcPlayerBase::seek_paused(qint64 seek_ms) {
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
}

void VlcPlayerBase::begin_paused_seek(qint64 seek_ms) {
  was_muted_before_peek_ = vlc().libvlc_audio_get_mute(media_player_) == 1;
  has_peek_moved_ = false;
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
  vlc().libvlc_media_player_set_pause(media_player_, 1);
  end_paused_seek();
  return true;
}

void VlcPlayerBase::end_paused_seek() {
  if (!was_muted_before_peek_) vlc().libvlc_audio_set_mute(media_player_, 0);
  is_peeking_ = false;
}
