#include "widgets/overlay/window_translucency.h"

// The window system always composites here.
bool is_window_translucency_supported() { return true; }
