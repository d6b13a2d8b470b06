#pragma once

#include "player/commands.h"
#include "player/context.h"

#include <QEvent>
#include <QString>
#include <QVector>

#include <typeinfo>
#include <utility>

class ManagerBase;
class QObject;

// Hosts the window's managers, on the interface thread. The host makes them one by one with
// add_manager, each with the one shared context and registered with its commands as it is made;
// then it wires them (its wiring table) and calls init_managers, which installs the event-filter
// managers and runs every manager's init, in creation order. The host owns them as their Qt parent.
class ManagersManager {
 public:
  explicit ManagersManager(QObject* host);
  virtual ~ManagersManager() = default;

  Context& context() { return ctx_; }
  // The manager of class T; a CommandError when there is none.
  template <class T>
  T* manager() const {
    for (ManagerBase* instance : instances_)
      if (auto* found = dynamic_cast<T*>(instance)) return found;
    throw CommandError(QStringLiteral("Unknown manager: %1").arg(QLatin1String(typeid(T).name())).toStdString());
  }

  // Offers an event to the window's own filter managers in list order; true when one consumed it.
  bool filter_event(QEvent* event);
  // Offers an application-wide event to the global filter managers in list order.
  bool global_filter_event(QObject* watched, QEvent* event);

 protected:
  // Makes a T from the context, the host and `args`, after the managers made before it (whose
  // context values it may read), and registers its commands under `name`.
  template <class T, class... Args>
  T* add_manager(const QString& name, Args&&... args) {
    auto* instance = new T(ctx_, host_, std::forward<Args>(args)...);
    adopt(name, instance);
    return instance;
  }
  void set_event_filters(QVector<ManagerBase*> managers) { event_filters_ = std::move(managers); }
  void append_global_event_filter(ManagerBase* manager) { global_event_filters_.append(manager); }

  // Once the managers are wired: the event filters, then every init.
  void init_managers();

 private:
  void adopt(const QString& name, ManagerBase* instance);

  QObject* const host_;
  QVector<ManagerBase*> instances_;
  QVector<ManagerBase*> event_filters_;
  QVector<ManagerBase*> global_event_filters_;
  Commands commands_;
  Context ctx_;
};
