#pragma once

#include "widgets/video_frame_vlc.h"

#include <QPointer>

class ProcessManager;
class VideoSurfaceSW;

// The frame of the software back-end: the player in a worker process decodes and scales each
// picture to this frame's size into shared memory, and the frame's surface copies it to the
// screen. No native window is handed to another process, so the video block paints its overlay
// right over it. A frame that is not seen (hidden, or in a minimised window) asks for no
// pictures at all.
class VideoFrameVLCSW : public VideoFrameVLC {
  Q_OBJECT
 public:
  // Added to the zoom: cuts away the thin black border that fitting leaves at the edges.
  static constexpr double ZOOM_MARGIN = 0.05;

  explicit VideoFrameVLCSW(ProcessManager* process_manager, QWidget* parent = nullptr);
  ~VideoFrameVLCSW() override;

  std::optional<bool> is_opengl() const override { return false; }
  // Pauses instead: the last picture stays on the surface while a live stream is stopped.
  void take_snapshot() override;
  // Tells the player the size to make pictures at (none while not seen), the aspect mode and
  // the zoom.
  void adjust_view() override;

  ProcessManager* process_manager() const { return process_manager_; }
  VideoSurfaceSW* surface() const { return surface_; }

 protected:
  VLCVideoDriver* driver_setup(const QStringList& vlc_options) override;
  QWidget* ui_video_surface() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Watches the window for being minimised.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool is_seen() const;
  void adjust_view_later();

  ProcessManager* process_manager_;
  VideoSurfaceSW* surface_ = nullptr;
  QPointer<QObject> watched_window_;
};
