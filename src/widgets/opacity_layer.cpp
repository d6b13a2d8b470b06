/*
 * Draws the widget's content into an image at full opacity and copies the exposed part to the
 * screen at the wanted opacity. Events other than paints mark the image stale, which makes the
 * next paint redraw it.
 */
#include "widgets/opacity_layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

OpacityLayer::OpacityLayer(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

bool OpacityLayer::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Paint) invalidate();
  return false;
}

void OpacityLayer::paint(const QPaintEvent* event, double opacity, const Draw& draw) {
  const qreal ratio = widget_->devicePixelRatioF();
  // Device pixels: 100 by 40 at a ratio of 2 needs an image of 200 by 80.
  const QSize pixels = widget_->size() * ratio;
  if (is_stale_ || image_.size() != pixels) {
    if (image_.size() != pixels) {
      image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
      image_.setDevicePixelRatio(ratio);
    }
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setFont(widget_->font());
    painter.setPen(widget_->palette().color(widget_->foregroundRole()));
    draw(painter);
    is_stale_ = false;
  }
  QPainter painter(widget_);
  painter.setOpacity(opacity);
  const QRect part = event->rect();
  // The target is in widget coordinates but the source in image pixels, hence the ratio.
  painter.drawImage(part, image_, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}
