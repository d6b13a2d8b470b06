#pragma once

#include "player/commands.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <optional>

// One entry of a generated menu: what an action shows and runs. Menus read these from the menu
// generator commands, as a list in which the text MENU_SEPARATOR stands for a separator.
struct ActionTemplate {
  QString title;
  // A name in the icon theme; empty for none.
  QString icon;
  std::optional<CommandSpec> func;
  std::optional<CommandSpec> check_if;
  std::optional<CommandSpec> show_if;
};

inline const QString MENU_SEPARATOR = QStringLiteral("---");

Q_DECLARE_METATYPE(ActionTemplate)
