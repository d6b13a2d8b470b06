#include "widgets/video_frame_vlc_hw_surface.h"

#include <QGuiApplication>
#include <QWidget>

namespace hw_surface {

// On Wayland no window is an X11 one. The offscreen platform (no screen at all) still builds the
// frames, which then draw nowhere.
bool is_available() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::optional<quint64> native_id(QWidget* surface) {
  const quint64 id = surface->winId();
  // libVLC draws into X11 windows only; other platforms' ids (Wayland, offscreen) mean nothing to it.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  return id;
}

}  // namespace hw_surface
