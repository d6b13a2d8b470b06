#pragma once

#include "player/commands.h"
#include "player/context.h"

#include <QEvent>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class ManagerBase;
class QObject;

// Hosts the window's managers: creates them in order with one shared context, registers their
// commands, wires them, installs the event-filter managers and calls their init.
class ManagersManager {
 public:
  using Factory = std::function<ManagerBase*(Context&, QObject* parent)>;

  ManagersManager();
  virtual ~ManagersManager() = default;

  Context& context() { return ctx_; }
  ManagerBase* manager(const QString& name) const;
  template <class T>
  T* manager_as(const QString& name) const {
    return static_cast<T*>(manager(name));
  }

  // Offers an event to the window's own filter managers in list order; true when one consumed it.
  bool filter_event(QEvent* event);
  // Offers an application-wide event to the global filter managers in list order.
  bool global_filter_event(QObject* watched, QEvent* event);

 protected:
  void add_manager(const QString& name, Factory factory) { managers_.append({name, std::move(factory)}); }
  void set_event_filters(QStringList names) { event_filters_ = std::move(names); }
  void append_global_event_filter(const QString& name) { global_event_filters_.append(name); }

  // Creation, wiring, event filters, init — in this order.
  void init_managers(QObject* host);
  // The wiring table, written out with typed connects in table order.
  virtual void connect_managers() = 0;

 private:
  QVector<std::pair<QString, Factory>> managers_;
  QStringList event_filters_;
  QStringList global_event_filters_;
  QVector<std::pair<QString, ManagerBase*>> instances_;
  Commands commands_;
  Context ctx_;
};
