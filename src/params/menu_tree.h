#pragma once

#include <QString>
#include <QVector>

// One entry of the context-menu tree: an action by name, a separator, or a submenu by its key.
struct MenuItem {
  enum class Kind { Action, Separator, Submenu };
  Kind kind = Kind::Action;
  QString name;
  QVector<MenuItem> items;
};

struct SubmenuLook {
  QString title;
  // Empty for none.
  QString icon;
};

// The translated title and the icon of a submenu key.
SubmenuLook submenu_look(const QString& key);

// The sections of the context menu: on the active video, on all videos, and on the program.
QVector<MenuItem> video_active_section();
QVector<MenuItem> video_all_section();
QVector<MenuItem> program_section();
