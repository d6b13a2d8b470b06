#include "widgets/video_frame_vlc_hw_surface.h"

#include <QGuiApplication>
#include <QWidget>

namespace hw_surface {

// libVLC draws into X11 windows only; other platforms' ids (Wayland, offscreen) mean nothing to it.
bool is_available() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

std::optional<quint64> native_id(QWidget* surface) {
  const quint64 id = surface->winId();
  if (!is_available()) return std::nullopt;
  return id;
}

}  // namespace hw_surface
