#pragma once

#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points the log at a file of its own for one test and back to nothing afterwards.
struct LogCapture {
  QTemporaryDir dir;
  QString path = QDir(dir.path()).filePath("tessamorph.log");

  explicit LogCapture(int level = 10) { config_log(path, level); }
  ~LogCapture() { config_log(QString(), 30); }

  QString text() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};
