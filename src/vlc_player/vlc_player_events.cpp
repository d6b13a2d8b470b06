// Reactions to libVLC's events; they run on libVLC's threads.
#include "vlc_player/vlc_player_base.h"

#include "main/crash_hook.h"
#include "vlc_player/player_texts.h"

#include <exception>

namespace {

// After a live stream starts playing again, playback counts as resumed at the latest this long
// after full buffering, even if no time change was reported.
constexpr double LIVE_UNPAUSE_FAIL_SAFE = 5.0;

}  // namespace

void VlcPlayerBase::subscribe_events() {
  event_manager_.subscribe(QStringLiteral("media_parsed_changed"), guarded(&VlcPlayerBase::on_media_parsed_changed));
  event_manager_.subscribe(QStringLiteral("buffering"), guarded(&VlcPlayerBase::on_buffering));
  event_manager_.subscribe(QStringLiteral("playing"), guarded(&VlcPlayerBase::on_playing));
  event_manager_.subscribe(QStringLiteral("paused"), guarded(&VlcPlayerBase::on_paused));
  event_manager_.subscribe(QStringLiteral("stopped"), guarded(&VlcPlayerBase::on_stopped));
  event_manager_.subscribe(QStringLiteral("end_reached"), guarded(&VlcPlayerBase::on_end_reached));
  event_manager_.subscribe(QStringLiteral("encountered_error"), guarded(&VlcPlayerBase::on_encountered_error));
  event_manager_.subscribe(QStringLiteral("time_changed"), guarded(&VlcPlayerBase::on_time_changed));
  event_manager_.subscribe(QStringLiteral("vout"), guarded(&VlcPlayerBase::on_vout));
}

void VlcPlayerBase::on_thread_failure(const QString& report) { log_.critical(report); }

std::function<void()> VlcPlayerBase::guarded(std::function<void()> callback) {
  return [this, callback = std::move(callback)] {
    try {
      callback();
    } catch (...) {
      on_thread_failure(QStringLiteral("Exception in thread\n%1-callback\n%2")
                            .arg(log_.name(), exception_report(std::current_exception())));
    }
  };
}

std::function<void(const PlayerEvent&)> VlcPlayerBase::guarded(void (VlcPlayerBase::*handler)(const PlayerEvent&)) {
  return [this, handler](const PlayerEvent& event) { guarded([&] { (this->*handler)(event); })(); };
}

void VlcPlayerBase::on_media_parsed_changed(const PlayerEvent& event) {
  log_.debug(QStringLiteral("Media parse changed"));
  switch (event.new_status) {
    case libvlc_media_parsed_status_skipped: log_.debug(QStringLiteral("Media parsing skipped")); break;
    case libvlc_media_parsed_status_done: read_media(false); break;
    case libvlc_media_parsed_status_timeout: error(player_error::PARSE_TIMEOUT); return;
    default: error(player_error::PARSE_FAILED); return;
  }
  if (is_preparse_required()) loopback_load_video_st2_set_media();
}

void VlcPlayerBase::on_buffering(const PlayerEvent& event) {
  notify_update_status(QString::fromLatin1(player_status::BUFFERING), int(event.new_cache));
}

void VlcPlayerBase::on_playing(const PlayerEvent&) {
  log_.debug(QStringLiteral("Media playing"));
  restarting_after_end_ = false;
  pass_start_ms_ = monotonic_ms();
  // Each pass of the media starts with libVLC's own choice of audio track.
  if (is_video_initialized_ && muted_audio_.wants_silence()) loopback_silence_muted_audio();
  if (!is_video_initialized_ || !is_live()) return;
  // A live stream started again after a pause: it counts as playing once its first time
  // change arrives, or a while after it has buffered.
  auto timer = std::make_shared<AsyncTimer>(LIVE_UNPAUSE_FAIL_SAFE, guarded([this] { unpause(); }));
  std::shared_ptr<AsyncTimer> previous;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    previous = std::exchange(unpause_timer_, timer);
  }
  if (previous) previous->cancel();
  event_waiter_.async_wait_for(QStringLiteral("buffering"), guarded([this] {
                                 std::shared_ptr<AsyncTimer> current;
                                 {
                                   const std::lock_guard<std::mutex> lock(state_mutex_);
                                   current = unpause_timer_;
                                 }
                                 if (current) current->start();
                               }),
                               guarded([this] { error(player_error::BUFFERING_TIMEOUT); }), init_timeout_);
}

void VlcPlayerBase::on_paused(const PlayerEvent&) {
  log_.debug(QStringLiteral("Media paused"));
  if (is_peeking_) return;
  const bool live = is_live();
  if (!is_video_initialized_) {
    qint64 duration = -1;
    if (const std::shared_ptr<libvlc_media_t> media = current_vlc_media())
      duration = vlc().libvlc_media_get_duration(media.get());
    if (live || duration == 0 || duration == -1) error(player_error::STOPPED_BEFORE_INIT);
    return;
  }
  if (live) {
    error(player_error::LIVE_STREAM_ENDED);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    paused_ = true;
  }
  notify_playback_status_changed(true);
}

void VlcPlayerBase::on_stopped(const PlayerEvent&) {
  log_.debug(QStringLiteral("Media stopped"));
  // The list player may stop the ended item on its way to starting it again.
  if (!is_video_initialized_ || restarting_after_end_) return;
  if (!is_live()) {
    error(player_error::STOPPED_UNEXPECTEDLY);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    paused_ = true;
  }
  notify_playback_status_changed(true);
}

void VlcPlayerBase::on_encountered_error(const PlayerEvent&) { error(player_error::PLAYER_ERROR); }

void VlcPlayerBase::on_time_changed(const PlayerEvent& event) {
  const qint64 new_time = event.new_time;
  if (new_time == 0) return;
  has_played_ = true;
  if (!is_video_initialized_) {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (media_input_ && media_input_->is_live) media_input_->set_initial_time(new_time);
    return;
  }
  if (is_peeking_) {
    has_peek_moved_ = true;
    return;
  }
  // libVLC reports time changes only while playing.
  unpause();
  notify_time_changed(new_time);
}

// libVLC may make the video output again after the view was set (a decoder or audio output
// restart), and a new output starts without the crop: the view is set once more, on the
// player's own thread, since libVLC's event thread must not call back into the player.
void VlcPlayerBase::on_vout(const PlayerEvent&) {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!media_) return;
  }
  loopback_apply_view();
}

void VlcPlayerBase::unpause() {
  std::shared_ptr<AsyncTimer> timer;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!paused_) return;
    paused_ = false;
    timer.swap(unpause_timer_);
  }
  if (timer) timer->cancel();
  notify_playback_status_changed(false);
}
