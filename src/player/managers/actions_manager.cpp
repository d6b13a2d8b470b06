/*
 * Turns the table of named actions into QDynamicAction objects and stores them in the context. The
 * constructor refuses the whole table when two keys normalise to the same shortcut; after that it
 * builds an action for each entry whose commands are all known and gathers the rest into one
 * warning. The check reads the context's command set at construction, so commands have to be
 * registered before this manager is created.
 */
#include "player/managers/actions_manager.h"

#include "params/actions_table.h"
#include "player/context.h"
#include "player/dynamic_action.h"

#include <QKeySequence>
#include <QSet>
#include <QWidget>

ActionsManager::ActionsManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {
  const QVector<NamedActionTemplate> table = actions_table();
  QVector<QString> keys;
  for (const NamedActionTemplate& entry : table)
    if (!entry.action.key.isEmpty()) keys.append(entry.action.key);
  const QStringList duplicates = duplicate_shortcuts(keys);
  if (!duplicates.isEmpty())
    throw CommandError(
        QStringLiteral("Duplicate shortcuts found: %1").arg(duplicates.join(QStringLiteral(", "))).toStdString());

  DynamicActions actions;
  QStringList left_out;
  for (const NamedActionTemplate& entry : table) {
    const QStringList missing = unregistered_commands(entry.action, ctx.commands());
    if (!missing.isEmpty()) {
      left_out.append(QStringLiteral("%1 (%2)").arg(entry.name, missing.join(QStringLiteral(", "))));
      continue;
    }
    auto* action = new QDynamicAction(entry.action, ctx.commands(), window());
    // Qt fires a shortcut only for an action that has been added to a widget.
    if (!action->shortcut().isEmpty()) window()->addAction(action);
    actions.insert(entry.name, action);
  }
  if (!left_out.isEmpty())
    log().warning(
        QStringLiteral("Actions without their commands left out: %1").arg(left_out.join(QStringLiteral(", "))));
  ctx.actions = actions;
}

QStringList ActionsManager::duplicate_shortcuts(const QVector<QString>& keys) {
  QSet<QString> seen;
  QStringList duplicates;
  for (const QString& key : keys) {
    // Normalising makes different spellings of one key compare equal: "ctrl+a" and "Ctrl+A" both
    // become "Ctrl+A".
    const QString normal = QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::PortableText);
    if (seen.contains(normal) && !duplicates.contains(normal)) duplicates.append(normal);
    seen.insert(normal);
  }
  return duplicates;
}

QStringList ActionsManager::unregistered_commands(const ActionTemplate& action, const Commands& commands) {
  QStringList missing;
  for (const auto* spec : {&action.func, &action.show_if, &action.enable_if, &action.check_if, &action.toggle,
                           &action.value_getter, &action.menu_generator}) {
    // An unset spec names no commands, so it can't cause an entry to be left out.
    if (!*spec) continue;
    for (const QString& name : (*spec)->command_names())
      if (!commands.contains(name) && !missing.contains(name)) missing.append(name);
  }
  return missing;
}
