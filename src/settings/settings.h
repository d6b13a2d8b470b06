#pragma once

#include <QList>
#include <QPair>
#include <QScopedPointer>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <mutex>
#include <stdexcept>

// Thrown by set() with a value of another type than the key's default: a programming error.
class SettingsTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one store of user preferences: a fixed table of keys, each with a type and a default.
// Every read yields a value of the key's type, falling back to the default on anything unusable.
// Safe to use from any thread: player threads read it while the interface writes it.
class Settings {
 public:
  // The process's store on "settings.ini" in the data folder, created on first use.
  static Settings& instance();

  explicit Settings(const QString& filename);
  ~Settings();

  QVariant get(const QString& key) const;
  template <class T>
  T value(const QString& key) const {
    return get(key).value<T>();
  }

  void set(const QString& key, const QVariant& value);
  void reset(const QString& key);
  // Every key in table order with its current value.
  QList<QPair<QString, QVariant>> get_all() const;
  void sync();
  QVariant sync_get(const QString& key);
  QString filename() const;

  static QStringList keys();
  static QVariant default_value(const QString& key);

 private:
  QVariant get_locked(const QString& key) const;
  void set_locked(const QString& key, const QVariant& value);
  void sync_locked();

  // QSettings is not safe for concurrent use of one object; list groups even change its state
  // while reading.
  mutable std::mutex mutex_;
  QScopedPointer<QSettings> store_;
};

// Default of a record field, read from the store when each record is created.
template <class T>
T default_field(const QString& key) {
  return Settings::instance().value<T>(key);
}
