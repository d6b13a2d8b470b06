/*
 * Builds the process's one Env record from compile-time platform macros and run-time environment
 * variables. The platform flags come first because the packaging checks read IS_LINUX; the bundle
 * root and the Flatpak folder then follow from the packaging flags. env() keeps the result in a
 * function-local static, so a variable changed after the first call has no effect on it.
 */
#include "params/env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The packaged build keeps its own libVLC folder beside the executable; a development tree does not.
bool detect_packaged(bool is_linux) {
  if (qEnvironmentVariableIsSet("TESSAMORPH_PACKAGED")) return true;
  if (is_linux && (qEnvironmentVariableIsSet("APPIMAGE") || qEnvironmentVariableIsSet("SNAP") ||
                   qEnvironmentVariableIsSet("FLATPAK_ID")))
    return true;
  return false;
}

Env make_env() {
  Env e;
#if defined(Q_OS_LINUX)
  e.IS_LINUX = true;
#elif defined(Q_OS_MACOS)
  e.IS_MACOS = true;
#elif defined(Q_OS_WIN)
  e.IS_WINDOWS = true;
#endif
  e.IS_PACKAGED = detect_packaged(e.IS_LINUX);
  e.IS_SNAP = e.IS_LINUX && qEnvironmentVariableIsSet("SNAP");
  e.IS_APPIMAGE = e.IS_LINUX && qEnvironmentVariableIsSet("APPIMAGE");
  e.IS_FLATPAK = e.IS_LINUX && qEnvironmentVariableIsSet("FLATPAK_ID");
  if (e.IS_PACKAGED) {
    // The canonical path follows the link to the real executable. It is empty when the link does
    // not exist, and the working directory then stands in.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    e.BUNDLE_ROOT = exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
  } else {
    e.BUNDLE_ROOT = QDir::currentPath();
  }
  if (e.IS_FLATPAK) {
    const QString dir = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                            .filePath(QStringLiteral("app/%1/tessamorph").arg(qEnvironmentVariable("FLATPAK_ID")));
    QDir().mkpath(dir);
    e.FLATPAK_RUNTIME_DIR = dir;
  }
  return e;
}

}  // namespace

Env& env() {
  static Env instance = make_env();
  return instance;
}
