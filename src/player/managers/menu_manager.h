#pragma once

#include "params/menu_tree.h"
#include "player/manager_base.h"

class QMenu;
class CustomMenu;

// Builds the context menu afresh on every right click on the window, from the tree of sections
// and submenus, with each action adapted to the state of that moment.
class MenuManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  EventMap event_map() override;

  // The context menu for the current state; the caller owns it.
  CustomMenu* build_menu() const;

 private:
  void add_items(QMenu* menu, const QVector<MenuItem>& items) const;
};
