#include "widgets/video_graphics_view.h"

#include <QGraphicsPixmapItem>
#include <QtMath>

VideoGraphicsView::VideoGraphicsView(QGraphicsScene* scene, const QGraphicsPixmapItem* picture, QWidget* parent)
    : QGraphicsView(scene, parent), picture_(picture) {
  // A view that follows its scene paints and flushes the window the moment the scene reports a
  // change, so the pictures of many cells would each cost a whole pass. Whoever changes the
  // picture marks the view instead, and pictures that arrive together are painted together.
  setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
}

void VideoGraphicsView::drawBackground(QPainter* painter, const QRectF& rect) {
  const QPixmap& pixmap = picture_->pixmap();
  const qreal scale_x = qAbs(transform().m11());
  const qreal scale_y = qAbs(transform().m22());
  if (picture_->scene() == scene() && picture_->isVisible() && !pixmap.isNull() && !pixmap.hasAlphaChannel() &&
      scale_x > 0 && scale_y > 0) {
    // One device pixel beyond the exposed area: smoothing blends the picture's edge pixels with
    // what lies beneath.
    const qreal margin_x = 1 / scale_x;
    const qreal margin_y = 1 / scale_y;
    if (picture_->sceneBoundingRect().contains(rect.adjusted(-margin_x, -margin_y, margin_x, margin_y))) return;
  }
  QGraphicsView::drawBackground(painter, rect);
}
