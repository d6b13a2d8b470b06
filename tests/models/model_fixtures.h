#pragma once

#include "settings/settings.h"
#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Sets one setting for the lifetime of the object, then restores what it held.
class ScopedSetting {
 public:
  template <class T>
  ScopedSetting(const QString& key, const T& value) : key_(key), saved_(Settings::instance().get(key)) {
    Settings::instance().set(key, QVariant::fromValue(value));
  }
  ~ScopedSetting() { Settings::instance().set(key_, saved_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  QString key_;
  QVariant saved_;
};

// Makes a folder the working directory for the lifetime of the object.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const QString& path) : saved_(QDir::currentPath()) { QDir::setCurrent(path); }
  ~ScopedWorkingDir() { QDir::setCurrent(saved_); }

 private:
  QString saved_;
};

// Silences the log while tests feed thousands of bad videos.
class ScopedQuietLog {
 public:
  ScopedQuietLog() : saved_(root_level()) { set_root_level(log_level::DISABLED); }
  ~ScopedQuietLog() { set_root_level(saved_); }

 private:
  int saved_;
};

// A folder of empty files; validation only looks at the name and the kind of entry.
struct MediaDir {
  QTemporaryDir dir;

  QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QString file(const QString& name, const QByteArray& content = {}) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(content);
    return path(name);
  }
  QString folder(const QString& name) const {
    EXPECT_TRUE(QDir(dir.path()).mkpath(name));
    return path(name);
  }
};
