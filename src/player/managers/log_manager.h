#pragma once

#include "player/manager_base.h"

// Applies a log level chosen in the settings to the running process.
class LogManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

 public Q_SLOTS:
  void set_log_level(int level);
};
