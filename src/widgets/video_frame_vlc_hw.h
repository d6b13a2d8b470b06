#pragma once

#include "widgets/video_frame_vlc.h"

class ProcessManager;
class VideoDriverVLCHW;

// The frame of the hardware back-end: a native child window that libVLC in a worker process
// draws into. The interface never touches the pixels; it only tells the player the frame's
// size, aspect and zoom.
class VideoFrameVLCHW : public VideoFrameVLC {
  Q_OBJECT
 public:
  VideoFrameVLCHW(ProcessManager* process_manager, QWidget* parent = nullptr);

  std::optional<bool> is_opengl() const override { return true; }
  ProcessManager* process_manager() const { return process_manager_; }

  // Also before the media is loaded: the player keeps the size for its initial view.
  void adjust_view() override;

 protected:
  VLCVideoDriver* driver_setup(const QStringList& vlc_options) override;
  QWidget* ui_video_surface() override;

 private:
  ProcessManager* const process_manager_;
  VideoDriverVLCHW* driver_ = nullptr;
};
