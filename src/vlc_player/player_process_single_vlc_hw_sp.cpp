/*
 * Runs a libVLC player inside the interface process. Its thread creates the instance and the media
 * player, reports that it is ready, then sleeps until cleanup is requested and releases the
 * instance. The mutex guards the instance pointer, the log level and the two flags through which
 * the thread and its callers wait for each other.
 */
#include "vlc_player/player_process_single_vlc_hw_sp.h"

#include "main/crash_hook.h"
#include "settings/settings.h"
#include "vlc_player/native_window_hw.h"
#include "vlc_player/vlc_discovery.h"

PlayerProcessSingleVLCHWSP::PlayerProcessSingleVLCHWSP(std::optional<quint64> win_id, QStringList vlc_options)
    : VlcPlayerBase(QStringLiteral("PlayerProcessSingleVLCHWSP")), win_id_(win_id),
      vlc_options_(std::move(vlc_options)),
      log_level_vlc_(Settings::instance().value<int>(QStringLiteral("logging/log_level_vlc"))) {
  setObjectName(QStringLiteral("PlayerProcessSingleVLCHWSP"));
  // Scheduled on the interface thread, a stage runs at once; from another thread, queued.
#define TESSAMORPH_CONNECT_STAGE(stage) \
  connect(this, &PlayerProcessSingleVLCHWSP::loop_##stage, this, [this] { stage(); });
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_CONNECT_STAGE)
#undef TESSAMORPH_CONNECT_STAGE
  paused_seek_poll_.setInterval(20);
  connect(&paused_seek_poll_, &QTimer::timeout, this, [this] {
    if (poll_paused_seek(paused_seek_started_.elapsed())) paused_seek_poll_.stop();
  });
}

// Media that has played is stepped directly. Otherwise the seek is begun and then polled every 20
// ms with the time elapsed since its start, until poll_paused_seek() returns true.
void PlayerProcessSingleVLCHWSP::seek_paused(qint64 seek_ms) {
  if (has_played()) {
    step_to(seek_ms);
    return;
  }
  paused_seek_started_.start();
  begin_paused_seek(seek_ms);
  paused_seek_poll_.start();
}

// Does nothing unless the poll is running, so a seek that has already completed is not ended
// again.
void PlayerProcessSingleVLCHWSP::end_pending_paused_seek() {
  if (!paused_seek_poll_.isActive()) return;
  paused_seek_poll_.stop();
  end_paused_seek();
}

PlayerProcessSingleVLCHWSP::~PlayerProcessSingleVLCHWSP() {
  // The thread sleeps until cleanup() sets its flag, so waiting without that call would never
  // return.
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
    // Reached after a failed set-up too, so wait_for_init() cannot hang on it. The predicate also
    // covers a cleanup requested before this wait begins.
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
    // The lock covers reading the log level; the slower initialisation below runs without it.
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
    // Taken out under the lock, so set_log_level_vlc() no longer finds the instance while it is
    // being torn down outside the lock.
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
  // The base class cleans up first, because the flag set below lets the thread release the
  // instance.
  VlcPlayerBase::cleanup();
  const std::lock_guard<std::mutex> lock(mutex_);
  is_cleanup_requested_ = true;
  changed_.notify_all();
}

void PlayerProcessSingleVLCHWSP::set_log_level_vlc(int level) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Kept even without an instance, since init_instance() passes the stored level to the one it
  // makes.
  log_level_vlc_ = level;
  if (instance_vlc_) instance_vlc_->set_log_level_vlc(level);
}

int PlayerProcessSingleVLCHWSP::log_level_vlc() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return log_level_vlc_;
}

// Blocks until the thread's set-up has ended, whether it succeeded or not; a return does not mean
// that a media player exists.
void PlayerProcessSingleVLCHWSP::wait_for_init() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return is_instance_ready_; });
}

void PlayerProcessSingleVLCHWSP::on_thread_failure(const QString& report) {
  VlcPlayerBase::on_thread_failure(report);
  Q_EMIT crash_signal(report);
}
