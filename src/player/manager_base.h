#pragma once

#include "player/commands.h"
#include "utils/logging.h"

#include <QEvent>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class Context;
class QWidget;

// Base of every manager of the window: holds the shared context and a logger named after the
// class. A manager may offer commands, an event map (when installed as an event filter) and init.
class ManagerBase : public QObject {
  Q_OBJECT
 public:
  // A handler consumes the event only by returning true.
  using EventHandler = std::function<bool(QEvent*)>;
  using EventMap = QHash<QEvent::Type, EventHandler>;

  ManagerBase(Context& ctx, QObject* parent);

  virtual CommandMap commands() { return {}; }
  virtual EventMap event_map() { return {}; }
  virtual void init() {}

  bool eventFilter(QObject* watched, QEvent* event) override;
  // The dispatch of eventFilter, for events the host offers directly.
  bool handle_event(QEvent* event);

 protected:
  Context& ctx;
  const Logger& log() const;
  // The main window, every manager's parent.
  QWidget* window() const;

 private:
  mutable std::optional<Logger> log_;
  std::optional<EventMap> event_map_;
};
