/*
 * Gives macOS an empty init_x11_threads, so callers need no platform check.
 */
#include "vlc_player/x11_threads_hw.h"

void init_x11_threads() {}
