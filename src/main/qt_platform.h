#pragma once

#include "params/enums.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Which Qt platform the interface asks for. In a Wayland session Qt may pick its Wayland platform,
// where no window is an X11 window: the back-ends that hand libVLC a native window then go through
// XWayland, and the others run on Wayland itself.
struct QtPlatformChoice {
  // The value for QT_QPA_PLATFORM; absent to leave Qt's own choice.
  std::optional<QByteArray> platform;
  // For the log: why, in one line; empty when nothing was decided.
  QString reason;
  // The choice leaves the native-window back-ends without X11 windows.
  bool is_without_x11 = false;
};

using EnvironmentLookup = std::function<QByteArray(const char* name)>;

// Pure: reads only the given environment. A platform the user set (QT_QPA_PLATFORM) is kept.
QtPlatformChoice choose_qt_platform(const EnvironmentLookup& environment, VideoDriver driver);

// Reads the process environment and the chosen back-end, sets QT_QPA_PLATFORM before the
// application object exists and logs the reason. Linux only; elsewhere it does nothing.
void apply_qt_platform_choice();
