/*
 * Binds a threaded driver to a player that the process manager supplies. The base class starts the
 * message loop first, then the player gets the loop's child pipe.
 */
#include "vlc_player/video_driver_vlc_hw.h"

#include "multiprocess/process_manager.h"

namespace {

// Without a window id the key is left out, not set to 0.
QVariantMap init_data(std::optional<quint64> win_id) {
  QVariantMap data;
  if (win_id) data.insert(QStringLiteral("win_id"), QVariant::fromValue(qulonglong(*win_id)));
  return data;
}

}  // namespace

VideoDriverVLCHW::VideoDriverVLCHW(std::optional<quint64> win_id, ProcessManager& process_manager,
                                   const QStringList& vlc_options, QObject* parent)
    : VLCVideoDriverThreaded(QStringLiteral("VideoDriverVLCHW"), parent) {
  player_.emplace(process_manager.init_player(init_data(win_id), cmd_child_pipe(), vlc_options));
}

void VideoDriverVLCHW::cleanup() {
  // The cleanup message must go out before the player's handle is given up.
  VLCVideoDriverThreaded::cleanup();
  player_->cleanup();
}

VideoDriverVLCHW::~VideoDriverVLCHW() = default;

void VideoDriverVLCHW::adjust_view(QSize size, VideoAspect aspect, double scale) {
  cmd_send(QStringLiteral("adjust_view"), size, aspect, scale);
}
