#pragma once

#include "player/commands.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <optional>

// What an action shows and runs, and the conditions that adapt it each time a menu is built. Menu
// generator commands return lists of these, in which the text MENU_SEPARATOR stands for a separator.
struct ActionTemplate {
  QString title;
  // With a toggle, the title shown while the toggle yields true.
  std::optional<QString> toggled_title;
  // A name in the icon theme; empty for none.
  QString icon;
  std::optional<QString> toggled_icon;
  // Portable key sequence text; empty for none.
  QString key;
  std::optional<CommandSpec> func;
  std::optional<CommandSpec> show_if;
  std::optional<CommandSpec> enable_if;
  std::optional<CommandSpec> check_if;
  std::optional<CommandSpec> toggle;
  // Replaces "%v" in the title.
  std::optional<CommandSpec> value_getter;
  // Yields the entries of the action's submenu; such an action runs nothing itself.
  std::optional<CommandSpec> menu_generator;
};

inline const QString MENU_SEPARATOR = QStringLiteral("---");

Q_DECLARE_METATYPE(ActionTemplate)
