/*
 * Keeps the software player informed of the picture size, aspect and zoom this frame needs.
 * Resizing, showing, hiding and window state changes all end in adjust_view(), which sends an
 * empty size while the frame is not seen. The base's setup() creates the surface first and then
 * the driver that receives it.
 */
#include "widgets/video_frame_vlc_sw.h"

#include "utils/qt_helpers.h"
#include "vlc_player/video_driver_vlc_sw.h"
#include "widgets/video_surface_sw.h"

#include <QEvent>

VideoFrameVLCSW::VideoFrameVLCSW(ProcessManager* process_manager, QWidget* parent)
    : VideoFrameVLC(parent), process_manager_(process_manager) {}

VideoFrameVLCSW::~VideoFrameVLCSW() = default;

VLCVideoDriver* VideoFrameVLCSW::driver_setup(const QStringList& vlc_options) {
  return new VideoDriverVLCSW(surface_, process_manager_, vlc_options, this);
}

QWidget* VideoFrameVLCSW::ui_video_surface() {
  surface_ = new VideoSurfaceSW(this);
  make_transparent_for_input(surface_);
  return surface_;
}

// The base's set_pause() calls this for live video; the pause goes out directly, with no snapshot
// to wait for.
void VideoFrameVLCSW::take_snapshot() { video_driver()->set_pause(true); }

// Qt counts a widget in a minimised window as visible, hence the second test.
bool VideoFrameVLCSW::is_seen() const { return isVisible() && !window()->isMinimized(); }

void VideoFrameVLCSW::adjust_view() {
  // Only Stop ends here; with NotLoaded the size still goes to the driver ahead of the media.
  if (!surface_ || adjust_view_base() == ViewOutcome::Stop) return;
  const QSize cell = is_seen() ? surface_->device_size() : QSize();
  // An unzoomed frame with scale 1.0 is sent as 1.05.
  static_cast<VideoDriverVLCSW*>(video_driver())->adjust_view(cell, aspect(), scale() + ZOOM_MARGIN);
}

void VideoFrameVLCSW::showEvent(QShowEvent* event) {
  VideoFrameVLC::showEvent(event);
  // The window may change while the frame is hidden (a block dragged elsewhere).
  if (watched_window_ != window()) {
    // Without this the former window's state changes would keep reaching the frame.
    if (watched_window_) watched_window_->removeEventFilter(this);
    watched_window_ = window();
    if (watched_window_ != this) watched_window_->installEventFilter(this);
  }
  adjust_view_later();
}

void VideoFrameVLCSW::hideEvent(QHideEvent* event) {
  VideoFrameVLC::hideEvent(event);
  adjust_view_later();
}

// Once the change is complete: inside the event, whether the frame counts as visible depends on
// where the change came from.
void VideoFrameVLCSW::adjust_view_later() {
  // Tying the queued call to this frame discards it if the frame is destroyed first.
  QMetaObject::invokeMethod(
      this, [this] { adjust_view(); }, Qt::QueuedConnection);
}

bool VideoFrameVLCSW::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_window_ && event->type() == QEvent::WindowStateChange) adjust_view_later();
  return VideoFrameVLC::eventFilter(watched, event);
}
