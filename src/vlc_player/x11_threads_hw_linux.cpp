#include "vlc_player/x11_threads_hw.h"

#include <dlfcn.h>

void init_x11_threads() {
  // Looked up at run time, so that the program does not depend on Xlib itself. The library
  // stays loaded: libVLC's outputs load the same one later.
  void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (!xlib) return;
  using InitThreads = int (*)();
  if (auto init_threads = reinterpret_cast<InitThreads>(::dlsym(xlib, "XInitThreads"))) init_threads();
}
