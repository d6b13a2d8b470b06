/*
 * Builds a native child window, binds an in-process driver to its id, and passes view changes to
 * the player and then to the window.
 */
#include "widgets/video_frame_vlc_hw_sp.h"

#include "vlc_player/video_driver_vlc_hw_sp.h"
#include "widgets/video_frame_vlc_hw_surface.h"

VideoFrameVLCHWSP::VideoFrameVLCHWSP(QWidget* parent) : VideoFrameVLC(parent) {}

VLCVideoDriver* VideoFrameVLCHWSP::driver_setup(const QStringList& vlc_options) {
  driver_ = new VideoDriverVLCHWSP(hw_surface::native_id(video_surface()), vlc_options, this);
  return driver_;
}

QWidget* VideoFrameVLCHWSP::ui_video_surface() { return hw_surface::make(this); }

void VideoFrameVLCHWSP::adjust_view() {
  if (!driver_ || adjust_view_base() == ViewOutcome::Stop) return;
  driver_->adjust_view(size(), aspect(), scale());
  hw_surface::fit(video_surface(), size());
}

// Call only after driver_setup has run, since driver_ is null before it.
void VideoFrameVLCHWSP::set_log_level_vlc(int level) { driver_->set_log_level_vlc(level); }
