/*
 * Registers each manager's commands as it is adopted, later installs the filters and runs init(),
 * and offers events to the filter managers until one consumes them.
 */
#include "player/managers_manager.h"

#include "player/manager_base.h"

ManagersManager::ManagersManager(QObject* host) : host_(host) { ctx_.set_commands(&commands_); }

void ManagersManager::adopt(const QString& name, ManagerBase* instance) {
  instances_.append(instance);
  commands_.register_commands(name, instance->commands());
}

void ManagersManager::init_managers() {
  // Qt asks the filter installed last first, so on the host this order is the reverse of the one
  // filter_event() uses.
  for (ManagerBase* manager : event_filters_) host_->installEventFilter(manager);
  for (ManagerBase* manager : instances_) manager->init();
}

bool ManagersManager::filter_event(QEvent* event) {
  for (ManagerBase* manager : event_filters_)
    if (manager->handle_event(event)) return true;
  return false;
}

bool ManagersManager::global_filter_event(QObject* watched, QEvent* event) {
  for (ManagerBase* manager : global_event_filters_)
    if (manager->eventFilter(watched, event)) return true;
  return false;
}
