/*
 * Asks the X server whether a compositing manager is running, and assumes blending when no display
 * can be opened.
 */
#include "widgets/overlay/window_translucency.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

bool is_window_translucency_supported() {
  // Other platforms of this system (Wayland) always composite.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return true;
  // A compositing manager owns one selection per screen; screen 0 gives _NET_WM_CM_S0.
  const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
  const Atom atom = XInternAtom(display, selection.constData(), False);
  const bool is_composited = XGetSelectionOwner(display, atom) != None;
  XCloseDisplay(display);
  return is_composited;
}
