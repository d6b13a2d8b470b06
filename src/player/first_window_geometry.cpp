/*
 * Centres a window in the available area of the primary screen.
 */
#include "player/first_window_geometry.h"

#include <QGuiApplication>
#include <QScreen>

QRect first_window_geometry(const QRect& available, const QSize& minimum) {
  // Each side is handled separately: 1920x1080 with a minimum of 800x800 gives 1280x800.
  const QSize size = (available.size() * 2 / 3).expandedTo(minimum);
  QRect geometry(QPoint(), size);
  geometry.moveCenter(available.center());
  return geometry;
}

QRect first_window_geometry(const QSize& minimum) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return QRect(QPoint(), minimum);
  return first_window_geometry(screen->availableGeometry(), minimum);
}
