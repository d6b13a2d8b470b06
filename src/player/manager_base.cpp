#include "player/manager_base.h"

#include "main/crash_hook.h"

#include <QWidget>

ManagerBase::ManagerBase(Context& context, QObject* parent) : QObject(parent), ctx(context) {}

const Logger& ManagerBase::log() const {
  // The class name is known only once the most derived constructor ran.
  if (!log_) log_.emplace(QString::fromLatin1(metaObject()->className()));
  return *log_;
}

bool ManagerBase::eventFilter(QObject*, QEvent* event) { return handle_event(event); }

bool ManagerBase::handle_event(QEvent* event) {
  if (!event_map_) event_map_ = event_map();
  const auto it = event_map_->constFind(event->type());
  if (it == event_map_->constEnd()) return false;
  // Handlers run inside Qt's event dispatch, which no exception may cross.
  bool is_consumed = false;
  crash_on_exception([&] { is_consumed = it.value()(event); });
  return is_consumed;
}

QWidget* ManagerBase::window() const { return qobject_cast<QWidget*>(parent()); }
