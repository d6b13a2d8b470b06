#pragma once

#include <QSize>
#include <QtGlobal>

#include <optional>

class QWidget;

// The video surface of the hardware back-ends: a native child window of the frame that libVLC
// draws into.
namespace hw_surface {

// How far the surface reaches past every edge of its frame, so that no frame pixel shows
// around the native window.
inline constexpr int OVERLAP = 2;

// A plain child of the frame with mouse tracking, transparent for input like the frame.
QWidget* make(QWidget* frame);
// The surface grown by OVERLAP on every side of a frame of that size.
void fit(QWidget* surface, const QSize& frame_size);
// The id libVLC binds a player to; asking for it makes the window native. Absent when the
// window system has no windows that libVLC can draw into.
std::optional<quint64> native_id(QWidget* surface);
// Whether the window system has such windows at all (on Linux: not on Wayland itself; XWayland has).
bool is_available();

}  // namespace hw_surface
