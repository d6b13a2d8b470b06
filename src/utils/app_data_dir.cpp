/*
 * Chooses the application's data folder: "portable_data" beside the executable for a packaged
 * Windows build that has such a folder, otherwise the platform's per-user location.
 */
#include "utils/app_data_dir.h"

#include "params/env.h"
#include "utils/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace {

QString portable_dir() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("portable_data"));
}

}  // namespace

bool is_portable() { return env().IS_WINDOWS && env().IS_PACKAGED && QFileInfo(portable_dir()).isDir(); }

QString app_data_dir_path() {
  return is_portable() ? portable_dir() : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString get_app_data_dir() {
  // is_portable() has just found this folder, so it is returned as it stands, without
  // make_private_dir().
  if (is_portable()) return portable_dir();
  const QString dir = app_data_dir_path();
  // Its settings and log are the user's alone.
  if (!make_private_dir(dir))
    throw std::runtime_error(QStringLiteral("Cannot create data folder %1").arg(dir).toStdString());
  return dir;
}
