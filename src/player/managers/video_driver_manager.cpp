/*
 * Turns the stored driver setting into a factory that builds video frames, creating worker process
 * managers only when they are needed. Factories for native-window back-ends go through
 * within_budget(), which hands out software frames when the display has no X11 windows or its
 * budget is used up. Those fallback frames have a process manager of their own, so log levels,
 * crashes and cleanup have to cover two managers, either of which may be absent.
 */
#include "player/managers/video_driver_manager.h"

#include "main/crash_hook.h"
#include "params/env.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "utils/player_exception.h"
#include "utils/qt_helpers.h"
#include "vlc_player/instance_process_vlc_hw.h"
#include "vlc_player/process_manager_vlc.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_vlc_hw.h"
#include "widgets/video_frame_vlc_hw_sp.h"
#include "widgets/video_frame_vlc_hw_surface.h"
#include "widgets/video_frame_vlc_sw.h"

#include <QGuiApplication>

namespace {

// The worker class of each multi-process back-end, by its registered name. Naming the class's
// own constant keeps its registration in the program, where workers look it up.
QString worker_class_name(VideoDriver driver) {
  // Everything but VLC_SW gets the hardware worker, so call this only for the drivers that
  // is_multi_process() accepts.
  return driver == VideoDriver::VLC_SW ? QStringLiteral("InstanceProcessVLCSW") : InstanceProcessVLCHW::WORKER_CLASS;
}

bool is_multi_process(VideoDriver driver) { return driver == VideoDriver::VLC_SW || driver == VideoDriver::VLC_HW; }

}  // namespace

VideoDriverManager::VideoDriverManager(Context& context, QObject* parent) : ManagerBase(context, parent) {
  // The setting is read whenever this lambda runs, so a factory reflects the driver chosen at the
  // moment it was asked for.
  ctx.video_driver.provide([this] { return video_driver(); });
}

// Defined here because the header only forward-declares ProcessManagerVLC, and unique_ptr needs
// the complete type to delete it.
VideoDriverManager::~VideoDriverManager() = default;

VideoFrameFactory VideoDriverManager::video_driver() {
  Settings& settings = Settings::instance();
  VideoDriver driver = settings.value<VideoDriver>("player/video_driver");
  // The replacement is written back to the settings, not just used here: set_log_level_vlc() reads
  // the same setting to decide whether to look for single-process players.
  if (env().IS_MACOS && driver == VideoDriver::VLC_HW) {
    driver = VideoDriver::VLC_HW_SP;
    settings.set("player/video_driver", QVariant::fromValue(driver));
  }
  // Made on the first request and kept until cleanup(), so later factories share one manager.
  if (is_multi_process(driver) && !process_manager_) {
    process_manager_ = std::make_unique<ProcessManagerVLC>(worker_class_name(driver));
    connect(process_manager_.get(), &ProcessManager::crash, this, &VideoDriverManager::crash);
  }
  switch (driver) {
    case VideoDriver::VLC_SW:
      // The factory holds a bare pointer to the manager. A factory obtained before cleanup() must
      // not be called after it, since cleanup() destroys the manager; ask for a new one instead.
      return [process_manager = process_manager_.get()](const QStringList& vlc_options,
                                                        QWidget* parent) -> VideoFrameVLC* {
        return VideoFrameVLC::create<VideoFrameVLCSW>(vlc_options, process_manager, parent);
      };
    case VideoDriver::VLC_HW:
      return [this, process_manager = process_manager_.get()](const QStringList& vlc_options,
                                                              QWidget* parent) -> VideoFrameVLC* {
        return within_budget(
            [&] { return VideoFrameVLC::create<VideoFrameVLCHW>(vlc_options, process_manager, parent); }, vlc_options,
            parent);
      };
    case VideoDriver::VLC_HW_SP:
      return [this](const QStringList& vlc_options, QWidget* parent) -> VideoFrameVLC* {
        return within_budget([&] { return VideoFrameVLC::create<VideoFrameVLCHWSP>(vlc_options, parent); }, vlc_options,
                             parent);
      };
    // Leaves the switch for the dummy factory below, which also serves a stored value that matches
    // no case.
    case VideoDriver::DUMMY: break;
  }
  return [](const QStringList& vlc_options, QWidget* parent) -> VideoFrameVLC* {
    return VideoFrameVLC::create<VideoFrameDummy>(vlc_options, parent);
  };
}

// Chooses at the moment a frame is made, not when the factory is, so one factory can return native
// frames first and software frames later. Callers get the common base type and must not assume the
// class behind it.
VideoFrameVLC* VideoDriverManager::within_budget(const std::function<VideoFrameVLC*()>& native,
                                                 const QStringList& vlc_options, QWidget* parent) {
  if (!hw_surface::is_available()) {
    if (!no_native_windows_reported_) {
      no_native_windows_reported_ = true;
      log().warning(QStringLiteral("The window system has no X11 windows (Qt platform %1): the hardware back-end "
                                   "cannot draw, videos play on the software back-end")
                        .arg(QGuiApplication::platformName()));
      Q_EMIT warning(translate("Warning",
                               "The hardware back-ends draw into X11 windows, which this display does not "
                               "offer (start the program under X11 or XWayland). The videos play on the "
                               "software back-end."));
    }
    return VideoFrameVLC::create<VideoFrameVLCSW>(vlc_options, software_fallback_manager(), parent);
  }
  if (native_windows_.has_room()) {
    // The frame is built before it is counted, so an exception in native() uses up no place. The
    // place is given back when the frame is destroyed: with 64 players allowed, the 65th living
    // frame is a software one, but once a native frame is gone the next one is native again.
    VideoFrameVLC* frame = native();
    native_windows_.take_for(frame);
    return frame;
  }
  // The flag is not cleared again, so the user is warned for the first frame over the budget and
  // not for each one.
  if (!fallback_reported_) {
    fallback_reported_ = true;
    log().warning(QStringLiteral("All %1 native-window players of this display are in use: "
                                 "further videos play on the software back-end")
                      .arg(native_windows_.players()));
    Q_EMIT warning(translate("Warning",
                             "This display can show {COUNT} videos on native windows; "
                             "the others play on the software back-end.")
                       .replace(QStringLiteral("{COUNT}"), QString::number(native_windows_.players())));
  }
  return VideoFrameVLC::create<VideoFrameVLCSW>(vlc_options, software_fallback_manager(), parent);
}

// Kept apart from process_manager_, which runs hardware workers under VLC_HW and does not exist
// under VLC_HW_SP.
ProcessManagerVLC* VideoDriverManager::software_fallback_manager() {
  if (!fallback_process_manager_) {
    fallback_process_manager_ = std::make_unique<ProcessManagerVLC>(worker_class_name(VideoDriver::VLC_SW));
    connect(fallback_process_manager_.get(), &ProcessManager::crash, this, &VideoDriverManager::crash);
  }
  return fallback_process_manager_.get();
}

void VideoDriverManager::cleanup() {
  // Goes through pointers to the two members because an initializer list would have to copy the
  // unique_ptrs. After reset() both read as absent, so the next video_driver() or fallback frame
  // makes a fresh manager.
  for (auto* manager : {&process_manager_, &fallback_process_manager_}) {
    if (!*manager) continue;
    (*manager)->cleanup();
    manager->reset();
  }
}

void VideoDriverManager::set_log_level(int level) {
  if (process_manager_) process_manager_->set_log_level(level);
  if (fallback_process_manager_) fallback_process_manager_->set_log_level(level);
}

void VideoDriverManager::set_log_level_vlc(int level) {
  // Comes first because the branch below returns early, and fallback players can exist beside
  // either hardware back-end.
  if (fallback_process_manager_) fallback_process_manager_->set_log_level_vlc(level);
  if (process_manager_) {
    process_manager_->set_log_level_vlc(level);
    return;
  }
  if (Settings::instance().value<VideoDriver>("player/video_driver") != VideoDriver::VLC_HW_SP) return;
  // Each single-process player has a libVLC instance of its own.
  const auto* blocks = ctx.video_blocks;
  if (!blocks) return;
  // qobject_cast gives null for software fallback frames, which were reached through their manager
  // above, and for a block whose frame is null.
  for (VideoBlock* block : *blocks)
    if (auto* frame = qobject_cast<VideoFrameVLCHWSP*>(block->video_driver())) frame->set_log_level_vlc(level);
}

// Both managers' crash signals arrive here, so a dead fallback worker is as fatal as one of the
// chosen back-end.
void VideoDriverManager::crash(const QString& traceback_txt) {
  crash_with(PlayerException(traceback_txt.toStdString()));
}
