#include "widgets/video_frame_vlc_hw_surface.h"

#include <QWidget>

namespace hw_surface {

bool is_available() { return true; }

// The widget's NSView.
std::optional<quint64> native_id(QWidget* surface) { return quint64(surface->winId()); }

}  // namespace hw_surface
