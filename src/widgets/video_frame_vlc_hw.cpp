/*
 * Builds a native child window, gives its id to a driver that works through the process manager,
 * and sends view changes to both.
 */
#include "widgets/video_frame_vlc_hw.h"

#include "vlc_player/video_driver_vlc_hw.h"
#include "widgets/video_frame_vlc_hw_surface.h"

VideoFrameVLCHW::VideoFrameVLCHW(ProcessManager* process_manager, QWidget* parent)
    : VideoFrameVLC(parent), process_manager_(process_manager) {}

VLCVideoDriver* VideoFrameVLCHW::driver_setup(const QStringList& vlc_options) {
  driver_ = new VideoDriverVLCHW(hw_surface::native_id(video_surface()), *process_manager_, vlc_options, this);
  return driver_;
}

QWidget* VideoFrameVLCHW::ui_video_surface() { return hw_surface::make(this); }

void VideoFrameVLCHW::adjust_view() {
  // Null until driver_setup has run, so an earlier resize ends here; NotLoaded passes on just like
  // Proceed.
  if (!driver_ || adjust_view_base() == ViewOutcome::Stop) return;
  driver_->adjust_view(size(), aspect(), scale());
  hw_surface::fit(video_surface(), size());
}
