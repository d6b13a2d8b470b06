/*
 * Keeps a process-wide table from class name to factory, filled by registration and read by lookup
 * under one mutex. Entries are never replaced or removed.
 */
#include "multiprocess/worker_class.h"

#include <QHash>
#include <QRegularExpression>

#include <mutex>
#include <stdexcept>

namespace {

struct Registry {
  std::mutex mutex;
  // Values never move once inserted, so pointers to them stay valid.
  QHash<QString, std::shared_ptr<const WorkerFactory>> classes;
};

Registry& registry() {
  // Built on first use, so static initialisers in other source files can register whatever order
  // they run in.
  static Registry instance;
  return instance;
}

}  // namespace

QString register_worker_class(const QString& name, WorkerFactory factory) {
  static const QRegularExpression VALID(QStringLiteral("^[A-Za-z0-9]+$"));
  if (!VALID.match(name).hasMatch()) throw std::logic_error("Bad worker class name: " + name.toStdString());
  Registry& classes = registry();
  const std::lock_guard<std::mutex> lock(classes.mutex);
  if (classes.classes.contains(name)) throw std::logic_error("Worker class registered twice: " + name.toStdString());
  classes.classes.insert(name, std::make_shared<const WorkerFactory>(std::move(factory)));
  return name;
}

const WorkerFactory* find_worker_class(const QString& name) {
  Registry& classes = registry();
  const std::lock_guard<std::mutex> lock(classes.mutex);
  const auto found = classes.classes.constFind(name);
  // The factory stays in its own heap object when a later insert rehashes the table, so the
  // pointer is usable after the mutex is released.
  return found == classes.classes.cend() ? nullptr : found.value().get();
}
