/*
 * Finds libVLC, loads it and leaves its location in the environment. init_vlc prefers a path
 * handed over by a parent process, then the copy inside a packaged build, then the system's
 * library by its bare name. Once the library is loaded, its folder gives the plugin folder if that
 * is still unknown. Both results are exported before the version is asked for, and failing to load
 * or to get a version throws VLCNotFoundError.
 */
#include "vlc_player/vlc_discovery.h"

#include "params/env.h"
#include "utils/logging.h"
#include "vlc_player/libvlc_api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const Logger& logger() {
  static const Logger instance(QStringLiteral("vlc_discovery"));
  return instance;
}

// The variable through which the interface hands its choice to the worker processes it starts.
constexpr const char* LIBVLC_PATH_VAR = "TESSAMORPH_LIBVLC_PATH";

// The folder a packaged build keeps libVLC in, or nothing for an unpackaged one. The first test
// excludes the three Linux bundle formats, which have roots of their own.
std::optional<QString> packaged_root() {
  const Env& e = env();
  if (e.IS_PACKAGED && !e.IS_SNAP && !e.IS_APPIMAGE && !e.IS_FLATPAK)
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libVLC"));
  if (e.IS_SNAP) return QDir(qEnvironmentVariable("SNAP")).filePath(QStringLiteral("usr/lib/x86_64-linux-gnu"));
  if (e.IS_APPIMAGE) return QDir(qEnvironmentVariable("APPDIR")).filePath(QStringLiteral("usr/lib"));
  if (e.IS_FLATPAK) return QStringLiteral("/app/lib");
  return std::nullopt;
}

QString system_library_name() {
  if (env().IS_WINDOWS) return QStringLiteral("libvlc.dll");
  if (env().IS_MACOS) return QStringLiteral("libvlc.dylib");
  return QStringLiteral("libvlc.so.5");
}

}  // namespace

// Returns both paths or neither: a library without its plugin folder counts as not found, so
// init_vlc falls back to the system's library.
VLCPaths find_embedded_vlc() {
  const std::optional<QString> root = packaged_root();
  const Env& e = env();
  if (!root || !(e.IS_WINDOWS || e.IS_MACOS || e.IS_LINUX)) {
    logger().info(QStringLiteral("No embedded vlc path, will try to find system VLC..."));
    return {};
  }
  const QDir dir(*root);
  QString plugins, library;
  if (e.IS_WINDOWS) {
    plugins = dir.filePath(QStringLiteral("plugins"));
    library = dir.filePath(QStringLiteral("libvlc.dll"));
  } else if (e.IS_MACOS) {
    plugins = dir.filePath(QStringLiteral("plugins"));
    library = dir.filePath(QStringLiteral("lib/libvlc.dylib"));
  } else {
    plugins = dir.filePath(QStringLiteral("vlc/plugins"));
    library = dir.filePath(QStringLiteral("libvlc.so.5"));
  }
  logger().debug(QStringLiteral("Setting paths for embedded VLC"));
  logger().debug(QStringLiteral("VLC lib path: %1").arg(library));
  logger().debug(QStringLiteral("VLC plugins path: %1").arg(plugins));
  if (!QFileInfo(library).isFile() || !QFileInfo(plugins).isDir()) {
    logger().info(QStringLiteral("Embedded vlc lib not found, will try to find system VLC..."));
    return {};
  }
  return {library, plugins};
}

QString plugin_dir_for_root(const QString& root) {
  const QDir dir(root);
  // On macOS the library sits in a "lib" folder with the plugins beside it: root "/x/lib" gives
  // "/x/plugins". On Linux the same root gives "/x/lib/vlc/plugins".
  if (env().IS_MACOS) return QDir(QFileInfo(root).path()).filePath(QStringLiteral("plugins"));
  if (env().IS_WINDOWS) return dir.filePath(QStringLiteral("plugins"));
  if (env().IS_LINUX) return dir.filePath(QStringLiteral("vlc/plugins"));
  throw VLCNotFoundError("Unsupported platform");
}

// The path runs from a line's first slash to its end, so a line ending in "/usr/lib/libvlc.so.5"
// gives "/usr/lib". Mappings without a file have no slash and are skipped, and "libvlccore.so"
// does not match.
std::optional<QString> libvlc_root_from_maps(const QString& maps) {
  for (const QString& line : maps.split(QLatin1Char('\n'))) {
    const int slash = line.indexOf(QLatin1Char('/'));
    if (slash < 0) continue;
    const QString path = line.mid(slash).trimmed();
    if (path.contains(QLatin1String("/libvlc.so"))) return QFileInfo(path).path();
  }
  return std::nullopt;
}

QString init_vlc() {
  VLCPaths paths;
  const QString handed_over = qEnvironmentVariable(LIBVLC_PATH_VAR);
  if (!handed_over.isEmpty()) paths.library = handed_over;
  else paths = find_embedded_vlc();

  // libvlc.dylib depends on libvlccore, so the core library beside it is loaded first.
  if (env().IS_MACOS && paths.library) {
    QString error;
    if (!load_libvlc(QFileInfo(*paths.library).dir().filePath(QStringLiteral("libvlccore.dylib")), &error))
      throw VLCNotFoundError(error.toStdString());
  }
  const QString file = paths.library.value_or(system_library_name());
  QString error;
  if (!load_libvlc(file, &error)) throw VLCNotFoundError(error.toStdString());

  // True for a handed-over path and for the system's library, as neither comes with a plugin
  // folder; an embedded copy already has one.
  if (!paths.plugins || QFileInfo(*paths.plugins).fileName() != QLatin1String("plugins")) {
    std::optional<QString> root;
    if (QFileInfo(file).isAbsolute()) {
      root = QFileInfo(file).path();
    } else if (env().IS_LINUX) {
      // A bare name was resolved by the system's loader, so the process's own memory map is read
      // to learn which file it picked. This works only after the load above.
      QFile maps(QStringLiteral("/proc/self/maps"));
      if (maps.open(QIODevice::ReadOnly)) root = libvlc_root_from_maps(QString::fromLocal8Bit(maps.readAll()));
    }
    if (root) {
      paths.plugins = plugin_dir_for_root(*root);
      // Turns the bare name into a full path, so that worker processes get this exact file.
      // Without a root the variable stays unset and they search by name themselves.
      if (!paths.library) paths.library = QDir(*root).filePath(file);
    } else {
      logger().warning(QStringLiteral("VLC lib root not found, won't be using plugin cache"));
    }
  }
  // Worker processes inherit the environment, so they load the same file with the same plugins.
  if (paths.plugins && qEnvironmentVariableIsEmpty("VLC_PLUGIN_PATH"))
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(*paths.plugins));
  if (paths.library) qputenv(LIBVLC_PATH_VAR, QFile::encodeName(*paths.library));

  const char* full_version = vlc().libvlc_get_version();
  // Keeps the text before the first space: "1.2.3 Name" gives "1.2.3". A null answer becomes an
  // empty string and ends in the exception below.
  const QString version = QString::fromUtf8(full_version ? full_version : "").section(QLatin1Char(' '), 0, 0);
  if (version.isEmpty()) throw VLCNotFoundError("libVLC reports no version");
  logger().debug(QStringLiteral("VLC %1").arg(version));
  return version;
}
