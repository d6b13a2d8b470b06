#pragma once

#include <optional>

// Whether the pointer's current cursor image is fully transparent, as the X server shows it;
// nothing when the display or the XFixes extension is unusable.
std::optional<bool> is_x11_cursor_blank();
