#pragma once

#include "widgets/video_frame_vlc.h"

#include <memory>

class ProcessManager;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;

// The frame of the software back-end: the player in a worker process decodes into shared memory
// and this frame shows each picture as a pixmap item, scaled by a graphics view. No native
// window is handed to another process, so the video block paints its overlay right over it.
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
  // Fits the picture into the view with the aspect mode, then zooms.
  void adjust_view() override;

  ProcessManager* process_manager() const { return process_manager_; }
  QGraphicsPixmapItem* pixmap_item() const { return item_.get(); }
  QGraphicsView* view() const { return view_; }

 protected:
  VLCVideoDriver* driver_setup(const QStringList& vlc_options) override;
  QWidget* ui_video_surface() override;

 private:
  ProcessManager* process_manager_;
  // In the scene until the driver's cleanup takes it out.
  std::unique_ptr<QGraphicsPixmapItem> item_;
  QGraphicsScene* scene_ = nullptr;
  QGraphicsView* view_ = nullptr;
};
