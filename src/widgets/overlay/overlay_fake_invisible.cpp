/*
 * Keeps the window shown and records show and hide requests as a mark, which follow_block() and
 * paintEvent() turn into position, mask and opacity.
 */
#include "widgets/overlay/overlay_fake_invisible.h"

#include <QRegion>

OverlayFakeInvisible::OverlayFakeInvisible(QWidget* block) : OverlayBlockFloating(block) {}

void OverlayFakeInvisible::setVisible(bool visible) {
  // Even a first hide request shows the window.
  if (!isVisible()) OverlayBlockFloating::setVisible(true);
  is_marked_visible_ = visible;
  setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
  if (visible) follow_block();
  update();
}

void OverlayFakeInvisible::follow_block() {
  if (is_marked_visible_) OverlayBlockFloating::follow_block();
  else move(-width(), -height());
}

void OverlayFakeInvisible::paintEvent(QPaintEvent* event) {
  if (!is_marked_visible_) {
    // The opacity tells whether hiding was already applied, so later paints skip it.
    if (windowOpacity() != 0.0) {
      move(-width(), -height());
      setMask(QRegion(0, 0, 1, 1));
      setWindowOpacity(0.0);
    }
    return;
  }
  if (windowOpacity() == 0.0) {
    clearMask();
    setWindowOpacity(1.0);
  }
  OverlayBlockFloating::paintEvent(event);
}
