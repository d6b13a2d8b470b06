#pragma once

#include "player/manager_base.h"

// Shows the about dialog and error and warning boxes on behalf of the other managers.
class DialogsManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  CommandMap commands() override;

 public Q_SLOTS:
  void error(const QString& message);
  void warning(const QString& message);
  void about();

 private:
};
