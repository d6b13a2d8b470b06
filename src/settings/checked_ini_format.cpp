#include "settings/checked_ini_format.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// A folder of its own for every pass through Qt's INI code: Qt caches parsed files by name.
QString scratch_path(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("scratch.ini")); }

bool read_ini(QIODevice& device, QSettings::SettingsMap& map) {
  const QTemporaryDir folder;
  QFile scratch(scratch_path(folder));
  const QByteArray bytes = device.readAll();
  if (!folder.isValid() || !scratch.open(QIODevice::WriteOnly) || scratch.write(bytes) != bytes.size() ||
      !scratch.flush())
    return false;
  scratch.close();
  const QSettings parsed(scratch.fileName(), QSettings::IniFormat);
  for (const QString& key : parsed.allKeys()) map.insert(key, parsed.value(key));
  return parsed.status() == QSettings::NoError;
}

bool write_ini(QIODevice& device, const QSettings::SettingsMap& map) {
  const QTemporaryDir folder;
  if (!folder.isValid()) return false;
  {
    QSettings staged(scratch_path(folder), QSettings::IniFormat);
    for (auto it = map.cbegin(); it != map.cend(); ++it) staged.setValue(it.key(), it.value());
    staged.sync();
    if (staged.status() != QSettings::NoError) return false;
  }
  QFile scratch(scratch_path(folder));
  if (!map.isEmpty() && !scratch.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = scratch.readAll();
  if (bytes.isEmpty() && !map.isEmpty()) return false;
  // Every byte written, flushed and synced, or Qt must not put this file in the old one's place.
  auto* file = qobject_cast<QFileDevice*>(&device);
  if (device.write(bytes) != bytes.size() || (file && !file->flush())) return false;
  return !file || file->handle() < 0 || ::fsync(file->handle()) == 0;
}

}  // namespace

QSettings::Format checked_ini_format() {
  static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), read_ini, write_ini);
  return format;
}
