#include "widgets/opacity_layer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

void OpacityLayer::paint(QWidget* widget, const QPaintEvent* event, double opacity, const Draw& draw) {
  const qreal ratio = widget->devicePixelRatioF();
  const QSize pixels = widget->size() * ratio;
  if (is_stale_ || image_.size() != pixels) {
    if (image_.size() != pixels) {
      image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
      image_.setDevicePixelRatio(ratio);
    }
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setFont(widget->font());
    painter.setPen(widget->palette().color(widget->foregroundRole()));
    draw(painter);
    is_stale_ = false;
  }
  QPainter painter(widget);
  painter.setOpacity(opacity);
  const QRect part = event->rect();
  painter.drawImage(part, image_, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}
