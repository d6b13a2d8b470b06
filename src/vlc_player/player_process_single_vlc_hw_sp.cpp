#include "vlc_player/player_process_single_vlc_hw_sp.h"

#include "main/crash_hook.h"
#include "settings/settings.h"
#include "vlc_player/native_window_hw.h"
#include "vlc_player/vlc_discovery.h"

PlayerProcessSingleVLCHWSP::PlayerProcessSingleVLCHWSP(std::optional<quint64> win_id, QStringList vlc_options)
    : VlcPlayerBase(QStringLiteral("PlayerProcessSingleVLCHWSP")),
      win_id_(win_id),
      vlc_options_(std::move(vlc_options)),
      log_level_vlc_(Settings::instance().value<int>(QStringLiteral("logging/log_level_vlc"))) {
  setObjectName(QStringLiteral("PlayerProcessSingleVLCHWSP"));
  // Scheduled on the interface thread, a stage runs at once; from another thread, queued.
  connect(this, &PlayerProcessSingleVLCHWSP::loop_load_video_st2_set_media, this,
          [this] { load_video_st2_set_media(); });
  connect(this, &PlayerProcessSingleVLCHWSP::loop_load_video_st3_extract_media_track, this,
          [this] { load_video_st3_extract_media_track(); });
  connect(this, &PlayerProcessSingleVLCHWSP::loop_load_video_st4_loaded, this, [this] { load_video_st4_loaded(); });
  connect(this, &PlayerProcessSingleVLCHWSP::loop_apply_view, this, [this] { apply_view(); });
  connect(this, &PlayerProcessSingleVLCHWSP::loop_throttle_loop, this, [this] { throttle_loop(); });
  connect(this, &PlayerProcessSingleVLCHWSP::loop_silence_muted_audio, this, [this] { silence_muted_audio(); });
  paused_seek_poll_.setInterval(20);
  connect(&paused_seek_poll_, &QTimer::timeout, this, [this] {
    if (poll_paused_seek(paused_seek_started_.elapsed())) paused_seek_poll_.stop();
  });
}

void PlayerProcessSingleVLCHWSP::seek_paused(qint64 seek_ms) {
  paused_seek_started_.start();
  begin_paused_seek(seek_ms);
  paused_seek_poll_.start();
}

void PlayerProcessSingleVLCHWSP::end_pending_paused_seek() {
  if (!paused_seek_poll_.isActive()) return;
  paused_seek_poll_.stop();
  end_paused_seek();
}

PlayerProcessSingleVLCHWSP::~PlayerProcessSingleVLCHWSP() {
  if (isRunning()) {
    cleanup();
    wait();
  }
  // While the overrides that libVLC's handlers, the waits and the timers call still exist.
  release_player_objects();
}

void PlayerProcessSingleVLCHWSP::run() {
  try {
    if (init_instance()) {
      init_player();
      log().debug(QStringLiteral("Player initialized"));
    }
  } catch (...) {
    on_thread_failure(
        QStringLiteral("Exception in thread\n%1\n%2").arg(objectName(), exception_report(std::current_exception())));
  }
  {
    std::unique_lock<std::mutex> lock(mutex_);
    is_instance_ready_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return is_cleanup_requested_; });
  }
  log().debug(QStringLiteral("VLC instance terminating"));
  release_instance();
  log().debug(QStringLiteral("Terminating player thread"));
}

bool PlayerProcessSingleVLCHWSP::init_instance() {
  std::unique_ptr<InstanceVLC> instance;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    instance = std::make_unique<InstanceVLC>(log_level_vlc_, vlc_options_);
  }
  try {
    // As a worker does; the interface has normally loaded libVLC at start-up already.
    if (!vlc().libvlc_new) init_vlc();
    instance->init_instance();
  } catch (const std::runtime_error& failure) {
    // Every load of this player then ends in a load error instead.
    log().error(QString::fromUtf8(failure.what()));
    return false;
  }
  set_instance(instance->vlc_instance());
  const std::lock_guard<std::mutex> lock(mutex_);
  instance_vlc_ = std::move(instance);
  return true;
}

void PlayerProcessSingleVLCHWSP::release_instance() {
  std::unique_ptr<InstanceVLC> instance;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    instance.swap(instance_vlc_);
  }
  set_instance(nullptr);
  if (instance) instance->cleanup_instance();
}

void PlayerProcessSingleVLCHWSP::init_player() {
  VlcPlayerBase::init_player();
  if (media_player() && win_id_) bind_native_window(media_player(), *win_id_);
}

void PlayerProcessSingleVLCHWSP::cleanup() {
  log().debug(QStringLiteral("cmd_cleanup called"));
  VlcPlayerBase::cleanup();
  const std::lock_guard<std::mutex> lock(mutex_);
  is_cleanup_requested_ = true;
  changed_.notify_all();
}

void PlayerProcessSingleVLCHWSP::set_log_level_vlc(int level) {
  const std::lock_guard<std::mutex> lock(mutex_);
  log_level_vlc_ = level;
  if (instance_vlc_) instance_vlc_->set_log_level_vlc(level);
}

int PlayerProcessSingleVLCHWSP::log_level_vlc() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return log_level_vlc_;
}

void PlayerProcessSingleVLCHWSP::wait_for_init() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return is_instance_ready_; });
}

void PlayerProcessSingleVLCHWSP::notify_update_status(const QString& status, int percent) {
  Q_EMIT update_status_signal(status, percent);
}

void PlayerProcessSingleVLCHWSP::notify_error(const QString& error) { Q_EMIT error_signal(error); }

void PlayerProcessSingleVLCHWSP::notify_time_changed(qint64 new_time) { Q_EMIT time_changed(new_time); }

void PlayerProcessSingleVLCHWSP::notify_playback_status_changed(bool is_paused) {
  Q_EMIT playback_status_changed(is_paused);
}

void PlayerProcessSingleVLCHWSP::notify_load_video_done(const Media& media) { Q_EMIT load_video_done(media); }

void PlayerProcessSingleVLCHWSP::notify_snapshot_taken(const QString& snapshot_path) {
  Q_EMIT snapshot_taken(snapshot_path);
}

void PlayerProcessSingleVLCHWSP::loopback_load_video_st2_set_media() { Q_EMIT loop_load_video_st2_set_media(); }

void PlayerProcessSingleVLCHWSP::loopback_load_video_st3_extract_media_track() {
  Q_EMIT loop_load_video_st3_extract_media_track();
}

void PlayerProcessSingleVLCHWSP::loopback_load_video_st4_loaded() { Q_EMIT loop_load_video_st4_loaded(); }

void PlayerProcessSingleVLCHWSP::loopback_apply_view() { Q_EMIT loop_apply_view(); }

void PlayerProcessSingleVLCHWSP::loopback_throttle_loop() { Q_EMIT loop_throttle_loop(); }

void PlayerProcessSingleVLCHWSP::loopback_silence_muted_audio() { Q_EMIT loop_silence_muted_audio(); }

void PlayerProcessSingleVLCHWSP::on_thread_failure(const QString& report) {
  VlcPlayerBase::on_thread_failure(report);
  Q_EMIT crash_signal(report);
}
