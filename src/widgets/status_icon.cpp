/*
 * Paints the icon into the largest centred square: a 100x40 widget gives it 40 pixels at x 30, and
 * a null icon paints nothing.
 */
#include "widgets/status_icon.h"

#include <QPainter>

#include <algorithm>

StatusIcon::StatusIcon(QWidget* parent) : QWidget(parent) {}

void StatusIcon::set_icon(const QIcon& icon) {
  icon_ = icon;
  update();
}

void StatusIcon::paintEvent(QPaintEvent*) {
  if (icon_.isNull()) return;
  const int side = std::min(width(), height());
  const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  icon_.paint(&painter, square);
}
