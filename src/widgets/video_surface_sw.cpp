#include "widgets/video_surface_sw.h"

#include <QPaintEvent>
#include <QPainter>

VideoSurfaceSW::VideoSurfaceSW(QWidget* parent) : QWidget(parent) {
  // Every paint covers the whole surface itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void VideoSurfaceSW::set_picture(QImage picture, QSize made_for) {
  picture_ = std::move(picture);
  made_for_ = made_for;
  update();
}

QSize VideoSurfaceSW::device_size() const { return size() * devicePixelRatioF(); }

void VideoSurfaceSW::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  // Drawn in device pixels: under a fractional scale factor a picture drawn in logical ones
  // would go through the painter's scaled path, a resampling of every picture, however exactly
  // its size matches.
  const qreal ratio = devicePixelRatioF();
  QRectF place(picture_.offset(), picture_.size());
  const QSize cell = device_size();
  if (made_for_ != cell && !made_for_.isEmpty()) {
    // Until the next picture: the old one stretched as the cell was.
    const qreal x = qreal(cell.width()) / made_for_.width();
    const qreal y = qreal(cell.height()) / made_for_.height();
    place = QRectF(place.x() * x, place.y() * y, place.width() * x, place.height() * y);
  }
  const QRectF logical_place(place.topLeft() / ratio, place.size() / ratio);
  const QRegion bars = QRegion(event->rect()).subtracted(QRegion(logical_place.toAlignedRect()));
  for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  // At its own size this is a copy; the hint only matters for a stale picture.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, made_for_ != cell);
  painter.drawImage(place, picture_, QRectF(picture_.rect()));
}
