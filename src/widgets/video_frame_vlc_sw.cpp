#include "widgets/video_frame_vlc_sw.h"

#include "utils/qt_helpers.h"
#include "vlc_player/video_driver_vlc_sw.h"
#include "widgets/video_graphics_view.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>

VideoFrameVLCSW::VideoFrameVLCSW(ProcessManager* process_manager, QWidget* parent)
    : VideoFrameVLC(parent), process_manager_(process_manager) {}

// The item leaves the scene on its own when it goes first.
VideoFrameVLCSW::~VideoFrameVLCSW() = default;

VLCVideoDriver* VideoFrameVLCSW::driver_setup(const QStringList& vlc_options) {
  return new VideoDriverVLCSW(item_.get(), process_manager_, vlc_options, this);
}

QWidget* VideoFrameVLCSW::ui_video_surface() {
  scene_ = new QGraphicsScene(this);
  // One item that changes with every picture: an index would only be rebuilt each time.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  item_ = std::make_unique<QGraphicsPixmapItem>();
  item_->setTransformationMode(Qt::SmoothTransformation);
  item_->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
  scene_->addItem(item_.get());

  view_ = new VideoGraphicsView(scene_, item_.get(), this);
  view_->setBackgroundBrush(Qt::black);
  make_transparent_for_input(view_);
  make_transparent_for_input(view_->viewport());
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setLineWidth(0);
  view_->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  // Every picture repaints the view: what lies beneath it need not be painted first (its
  // background brush covers what the picture leaves), and nothing else is drawn that needs
  // the painter's state saved or the exposed area widened.
  view_->setAttribute(Qt::WA_OpaquePaintEvent);
  view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  view_->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  return view_;
}

void VideoFrameVLCSW::take_snapshot() { video_driver()->set_pause(true); }

void VideoFrameVLCSW::adjust_view() {
  if (!view_ || adjust_view_base() == ViewOutcome::Stop) return;
  view_->fitInView(item_.get(), qt_aspect_mode(aspect()));
  view_->scale(scale() + ZOOM_MARGIN, scale() + ZOOM_MARGIN);
}
