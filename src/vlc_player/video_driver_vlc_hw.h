#pragma once

#include "multiprocess/player_instance.h"
#include "vlc_player/video_driver_threaded.h"

#include <QSize>
#include <QStringList>

#include <optional>

class ProcessManager;

// The driver of the hardware back-end: its player lives in a worker process and draws into the
// frame's native window, so the interface only tells it the frame's size, aspect and zoom.
class VideoDriverVLCHW : public VLCVideoDriverThreaded {
  Q_OBJECT
 public:
  // Asks the process manager for a player bound to `win_id`; without one libVLC opens a window
  // of its own. Throws what the process manager throws when no worker can be started.
  VideoDriverVLCHW(std::optional<quint64> win_id, ProcessManager& process_manager, const QStringList& vlc_options,
                   QObject* parent);
  ~VideoDriverVLCHW() override;

  // Releases the player, then lets the process manager forget it.
  void cleanup() override;

  void adjust_view(QSize size, VideoAspect aspect, double scale);

 private:
  std::optional<PlayerInstance> player_;
};
