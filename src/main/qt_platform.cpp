/*
 * Picks the Qt platform from the session type and the video back-end and hands it to Qt through
 * QT_QPA_PLATFORM. The decision depends only on its arguments; apply_qt_platform_choice feeds it
 * the real environment and setting. It has to run before the application object is constructed,
 * because Qt reads the variable at that moment.
 */
#include "main/qt_platform.h"

#include "params/env.h"
#include "settings/settings.h"
#include "utils/logging.h"

namespace {

bool needs_native_windows(VideoDriver driver) {
  return driver == VideoDriver::VLC_HW || driver == VideoDriver::VLC_HW_SP;
}

}  // namespace

QtPlatformChoice choose_qt_platform(const EnvironmentLookup& environment, VideoDriver driver) {
  // An empty result has no platform, so the caller changes and logs nothing.
  if (!environment("QT_QPA_PLATFORM").isEmpty()) return {};
  const bool is_wayland = !environment("WAYLAND_DISPLAY").isEmpty() || environment("XDG_SESSION_TYPE") == "wayland";
  if (!is_wayland) return {};
  const QByteArray x_display = environment("DISPLAY");
  // Qt tries the listed platforms in order: xcb is used only if wayland cannot be loaded.
  if (!needs_native_windows(driver))
    return {QByteArrayLiteral("wayland;xcb"), QStringLiteral("Wayland session: the interface runs on Wayland"), false};
  if (!x_display.isEmpty())
    return {QByteArrayLiteral("xcb"),
            QStringLiteral("Wayland session: the hardware back-end draws into X11 windows, through XWayland on %1")
                .arg(QString::fromLocal8Bit(x_display)),
            false};
  return {QByteArrayLiteral("wayland;xcb"),
          QStringLiteral("Wayland session without XWayland (no DISPLAY): the hardware back-end needs X11 windows, "
                         "videos play on the software back-end"),
          true};
}

void apply_qt_platform_choice() {
  if (!env().IS_LINUX) return;
  const QtPlatformChoice choice = choose_qt_platform([](const char* name) { return qgetenv(name); },
                                                     Settings::instance().value<VideoDriver>("player/video_driver"));
  if (!choice.platform) return;
  qputenv("QT_QPA_PLATFORM", *choice.platform);
  const Logger log(QStringLiteral("qt_platform"));
  if (choice.is_without_x11) log.warning(choice.reason);
  else log.info(choice.reason);
}
