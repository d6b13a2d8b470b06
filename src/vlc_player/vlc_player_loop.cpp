// The repeat of a media that ends at once. The list player's repeat mode starts an ended item
// again at once; a media that ends within moments of its start (one picture, a broken stream)
// would then be opened again and again as fast as the machine can. Such a media is restarted by
// a timer instead, at most once per MIN_LOOP_PERIOD_MS, and holds its last picture meanwhile; a
// media of a picture or two is not restarted at all, since its next pass would show the same.
#include "vlc_player/vlc_player_base.h"

#include "vlc_player/player_texts.h"

#include <algorithm>

void VlcPlayerBase::on_end_reached(const PlayerEvent&) {
  log_.debug(QStringLiteral("Media end reached"));
  if (!is_video_initialized_) {
    error(player_error::STOPPED_BEFORE_INIT);
    return;
  }
  restarting_after_end_ = true;
  const qint64 pass_ms = monotonic_ms() - pass_start_ms_;
  if (!loop_throttled_) {
    // The repeat mode starts the item again.
    if (pass_ms >= MIN_LOOP_PERIOD_MS) return;
    loop_throttled_ = true;
    log_.info(QStringLiteral("Media ended %1 ms after it started, its loop is throttled").arg(pass_ms));
    // Whether the repeat mode starts this item again before it is switched off is libVLC's
    // race: the timer starts it in any case.
    loopback_throttle_loop();
  }
  const std::optional<Media> loaded = media();
  if (loaded && loaded->length >= 0 && loaded->length <= STILL_MEDIA_MAX_MS) return;
  schedule_loop_restart(std::max<qint64>(0, MIN_LOOP_PERIOD_MS - pass_ms));
}

void VlcPlayerBase::schedule_loop_restart(qint64 delay_ms) {
  auto timer = std::make_shared<AsyncTimer>(double(delay_ms) / 1000, guarded([this] {
                                              loop_restart_due_ = true;
                                              loopback_throttle_loop();
                                            }));
  std::shared_ptr<AsyncTimer> previous;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (restart_on_resume_) return;
    previous = std::exchange(loop_restart_timer_, timer);
  }
  // It has fired already (its pass ended just now); this only joins its thread.
  previous.reset();
  timer->start();
}

void VlcPlayerBase::throttle_loop() {
  if (!list_player_ || !is_video_initialized_ || !loop_throttled_) return;
  vlc().libvlc_media_list_player_set_playback_mode(list_player_, libvlc_playback_mode_default);
  if (loop_restart_due_.exchange(false)) vlc().libvlc_media_list_player_play_item_at_index(list_player_, 0);
}

// Between two passes libVLC's player has ended and takes no pause: the pause is kept here, and
// the resume starts the next pass.
bool VlcPlayerBase::pause_between_passes(bool is_paused) {
  if (!loop_throttled_) return false;
  std::shared_ptr<AsyncTimer> timer;
  bool resume = false;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (is_paused) {
      timer.swap(loop_restart_timer_);
      // Only while a restart is pending (its timer, or its message queued behind this one).
      if (!loop_restart_due_.exchange(false) && !timer) return false;
      restart_on_resume_ = true;
      paused_ = true;
    } else {
      if (!restart_on_resume_) return false;
      restart_on_resume_ = false;
      paused_ = false;
      resume = true;
    }
  }
  if (timer) timer->cancel();
  if (resume) vlc().libvlc_media_list_player_play_item_at_index(list_player_, 0);
  notify_playback_status_changed(is_paused);
  return true;
}

void VlcPlayerBase::reset_loop_throttle() {
  std::shared_ptr<AsyncTimer> timer;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    timer.swap(loop_restart_timer_);
    restart_on_resume_ = false;
  }
  if (timer) timer->cancel();
  loop_throttled_ = false;
  loop_restart_due_ = false;
  if (list_player_) vlc().libvlc_media_list_player_set_playback_mode(list_player_, libvlc_playback_mode_repeat);
}
