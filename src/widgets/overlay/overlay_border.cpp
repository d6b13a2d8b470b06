/*
 * Fills its rectangle with the overlay colour and masks out the middle, so that a frame remains
 * which lets the mouse through.
 */
#include "widgets/overlay/overlay_border.h"

#include <QPainter>
#include <QRegion>

OverlayBorder::OverlayBorder(QWidget* parent) : OverlayWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void OverlayBorder::paint(QPainter& painter) { painter.fillRect(rect(), color()); }

void OverlayBorder::resizeEvent(QResizeEvent* event) {
  // At 100 x 60 the hole is 90 x 50.
  setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(WIDTH, WIDTH, -WIDTH, -WIDTH))));
  OverlayWidget::resizeEvent(event);
}
