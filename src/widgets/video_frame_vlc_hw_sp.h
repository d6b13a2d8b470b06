#pragma once

#include "widgets/video_frame_vlc.h"

class VideoDriverVLCHWSP;

// The frame of the single-process hardware back-end: a native child window that libVLC draws
// into from a player inside the interface process, with a libVLC instance of its own.
class VideoFrameVLCHWSP : public VideoFrameVLC {
  Q_OBJECT
 public:
  explicit VideoFrameVLCHWSP(QWidget* parent = nullptr);

  std::optional<bool> is_opengl() const override { return true; }

  // Also before the media is loaded: the player keeps the size for its initial view.
  void adjust_view() override;
  void set_log_level_vlc(int level);

 protected:
  VLCVideoDriver* driver_setup(const QStringList& vlc_options) override;
  QWidget* ui_video_surface() override;

 private:
  VideoDriverVLCHWSP* driver_ = nullptr;
};
