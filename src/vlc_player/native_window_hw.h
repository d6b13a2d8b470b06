#pragma once

#include "vlc_player/libvlc_api.h"

#include <QtGlobal>

// Makes libVLC draw the media player's video into a native window of the interface: an X11
// window id on Linux, a window handle on Windows, a view on macOS.
void bind_native_window(libvlc_media_player_t* media_player, quint64 win_id);
