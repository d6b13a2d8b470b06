/*
 * Builds the managers in the order of managers_, registers their commands by name and passes
 * events to those listed as filters.
 */
#include "player/managers_manager.h"

#include "player/manager_base.h"

ManagersManager::ManagersManager() { ctx_.set_commands(&commands_); }

ManagerBase* ManagersManager::manager(const QString& name) const {
  for (const auto& [manager_name, instance] : instances_)
    if (manager_name == name) return instance;
  throw CommandError(QStringLiteral("Unknown manager: %1").arg(name).toStdString());
}

void ManagersManager::init_managers(QObject* host) {
  for (const auto& [name, factory] : managers_) {
    ManagerBase* instance = factory(ctx_, host);
    instances_.append({name, instance});
    commands_.register_commands(name, instance->commands());
  }
  // Connecting waits until all instances exist, since it may need any of them; init() comes last,
  // when commands and connections are ready.
  connect_managers();
  for (const QString& name : event_filters_) host->installEventFilter(manager(name));
  for (const auto& entry : instances_) entry.second->init();
}

bool ManagersManager::filter_event(QEvent* event) {
  // Filters are asked in list order, and the first to return true keeps the event from the rest.
  for (const QString& name : event_filters_)
    if (manager(name)->handle_event(event)) return true;
  return false;
}

bool ManagersManager::global_filter_event(QObject* watched, QEvent* event) {
  for (const QString& name : global_event_filters_)
    if (manager(name)->eventFilter(watched, event)) return true;
  return false;
}
