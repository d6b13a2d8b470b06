/*
 * Declares a store of values by name that also hands out the command registry. set_commands has to
 * come before the first commands(), which dereferences a pointer that starts null. The registry is
 * not owned here and must outlive its use.
 */
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class Commands;

class ContextError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Values shared by all managers and video blocks. An entry may be live: computed at every read.
class Context {
 public:
  void set(const QString& name, const QVariant& value);
  void set_live(const QString& name, std::function<QVariant()> compute);
  QVariant get(const QString& name) const;
  // A value that cannot convert to T comes back as a default-constructed T, while an unknown name
  // still throws.
  template <class T>
  T get_as(const QString& name) const {
    return get(name).value<T>();
  }
  bool contains(const QString& name) const { return values_.contains(name) || live_.contains(name); }

  Commands& commands() { return *commands_; }
  const Commands& commands() const { return *commands_; }
  void set_commands(Commands* commands) { commands_ = commands; }

 private:
  QHash<QString, QVariant> values_;
  QHash<QString, std::function<QVariant()>> live_;
  Commands* commands_ = nullptr;
};
