#pragma once

#include <QRect>

class QScreen;

// Where the first window opens on a screen with this free area: two thirds of it each way, centred,
// never below the window's own minimum. A playlist that names its geometry moves it later.
QRect first_window_geometry(const QRect& available, const QSize& minimum);
// The same on the primary screen; the plain minimum when there is no screen.
QRect first_window_geometry(const QSize& minimum);
