/*
 * Looks for a visible pixel in the cursor image over a display connection opened for the call.
 */
#include "x11_cursor_probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

std::optional<bool> is_x11_cursor_blank() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  std::optional<bool> blank;
  int event_base = 0, error_base = 0;
  if (XFixesQueryExtension(display, &event_base, &error_base)) {
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
      // An image without visible pixels leaves this true; a null image leaves the result empty.
      blank = true;
      // Pixels are ARGB in longs; any alpha shows.
      for (int i = 0; i < image->width * image->height && *blank; ++i)
        if ((image->pixels[i] >> 24) & 0xff) blank = false;
      XFree(image);
    }
  }
  XCloseDisplay(display);
  return blank;
}
