#pragma once

#include "player/managers_manager.h"

#include <QStringList>
#include <QWidget>

// The main window: a host of managers that meet through the wiring table, the context and commands.
class Player : public QWidget, public ManagersManager {
  Q_OBJECT
 public:
  explicit Player(QWidget* parent = nullptr);

  void process_arguments(const QStringList& arguments);
  // Installed on the whole application: relays every event to the global filter managers.
  bool eventFilter(QObject* watched, QEvent* event) override;

 Q_SIGNALS:
  void arguments_received(const QStringList& arguments);
};
