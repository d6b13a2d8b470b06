#pragma once

// Whether a translucent top-level window blends with what lies beneath: on X11 only while a
// compositing manager runs; without one its transparent parts show black.
bool is_window_translucency_supported();
