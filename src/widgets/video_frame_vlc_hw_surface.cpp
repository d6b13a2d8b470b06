/*
 * Creates and sizes the child window that the hardware frames give to libVLC.
 */
#include "widgets/video_frame_vlc_hw_surface.h"

#include <QWidget>

namespace hw_surface {

QWidget* make(QWidget* frame) {
  auto* surface = new QWidget(frame);
  surface->setMouseTracking(true);
  surface->setWindowFlag(Qt::WindowTransparentForInput);
  surface->setAttribute(Qt::WA_TransparentForMouseEvents);
  return surface;
}

void fit(QWidget* surface, const QSize& frame_size) {
  // With OVERLAP 2, a 100x50 frame gets a 104x54 surface at (-2, -2).
  surface->setGeometry(-OVERLAP, -OVERLAP, frame_size.width() + 2 * OVERLAP, frame_size.height() + 2 * OVERLAP);
}

}  // namespace hw_surface
