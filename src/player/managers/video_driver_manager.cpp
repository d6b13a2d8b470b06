#include "player/managers/video_driver_manager.h"

#include "params/env.h"
#include "player/context.h"
#include "settings/settings.h"
#include "utils/player_exception.h"
#include "widgets/video_frame_dummy.h"

VideoDriverManager::VideoDriverManager(Context& context, QObject* parent) : ManagerBase(context, parent) {
  ctx.set_live(QStringLiteral("video_driver"), [this] { return QVariant::fromValue(video_driver()); });
}

VideoFrameFactory VideoDriverManager::video_driver() {
  Settings& settings = Settings::instance();
  VideoDriver driver = settings.value<VideoDriver>("player/video_driver");
  if (env().IS_MACOS && driver == VideoDriver::VLC_HW) {
    driver = VideoDriver::VLC_HW_SP;
    settings.set("player/video_driver", QVariant::fromValue(driver));
  }
  if (driver != VideoDriver::DUMMY)
    log().warning(QStringLiteral("Video driver %1 is not available yet, using dummy").arg(enum_stored(driver)));
  return [](const QStringList& vlc_options, QWidget* parent) -> VideoFrameVLC* {
    return VideoFrameVLC::create<VideoFrameDummy>(vlc_options, parent);
  };
}

void VideoDriverManager::cleanup() {}

void VideoDriverManager::set_log_level(int) {}

void VideoDriverManager::set_log_level_vlc(int) {}

void VideoDriverManager::crash(const QString& traceback_txt) { throw PlayerException(traceback_txt.toStdString()); }
