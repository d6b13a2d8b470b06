#pragma once

#include <QString>

// Asks an X11 window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message of the WM_PROTOCOLS kind. False when the display or the window id is unusable.
bool request_window_close(const QString& window_id);
