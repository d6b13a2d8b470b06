/*
 * Sends one close request to an X11 window over a display connection opened and closed within the
 * call.
 */
#include "x11_close_request.h"

#include <X11/Xlib.h>

bool request_window_close(const QString& window_id) {
  bool ok = false;
  const Window window = window_id.toULong(&ok);
  // The id must be decimal: "0x1e" fails to convert and returns false before a display is opened.
  if (!ok || window == 0) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return sent != 0;
}
