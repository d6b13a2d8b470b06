#pragma once

#include "player/manager_base.h"

#include <QStringList>

class Listener;

// Opens in this window what later launches of the program hand over.
class InstanceListenerManager : public ManagerBase {
  Q_OBJECT
 public:
  InstanceListenerManager(Context& ctx, QObject* parent);

 public Q_SLOTS:
  void cleanup();

 Q_SIGNALS:
  void files_opened(const QStringList& files);

 private:
  Listener* listener_;
};
