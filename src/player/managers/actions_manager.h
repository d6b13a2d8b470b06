#pragma once

#include "player/dynamic_action.h"
#include "player/context.h"
#include "player/manager_base.h"

#include <QHash>
#include <QMetaType>
#include <QString>

// The actions of every user command, built once from the actions table, with their shortcuts on
// the window. What the context's actions hold.
class ActionsManager : public ManagerBase {
  Q_OBJECT
 public:
  ActionsManager(Context& ctx, QObject* parent);

  // Repeated keys of the table, in portable text; start-up fails when there is any.
  static QStringList duplicate_shortcuts(const QVector<QString>& keys);
  // The commands an action names that nobody registered.
  static QStringList unregistered_commands(const ActionTemplate& action, const Commands& commands);
};
