/*
 * Hands the window id to libVLC as a Windows window handle, so the function table must be loaded
 * first.
 */
#include "vlc_player/native_window_hw.h"

void bind_native_window(libvlc_media_player_t* media_player, quint64 win_id) {
  vlc().libvlc_media_player_set_hwnd(media_player, reinterpret_cast<void*>(win_id));
}
