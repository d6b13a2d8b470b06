/*
 * Answers a context-menu event with a menu that lives only while it is open. The event handler
 * takes a fresh menu from build_menu, which joins the sections for the active block, for all
 * videos and for the program into one item list. add_items then walks that list recursively and
 * resolves action names through the context, leaving out what would show nothing.
 */
#include "player/managers/menu_manager.h"

#include "player/context.h"
#include "player/dynamic_action.h"
#include "player/managers/actions_manager.h"
#include "widgets/custom_menu.h"

#include <QContextMenuEvent>
#include <QIcon>

#include <memory>

ManagerBase::EventMap MenuManager::event_map() {
  return {{QEvent::ContextMenu, [this](QEvent* event) {
             event->accept();
             // The window is the menu's parent, yet the menu is deleted once exec returns;
             // otherwise each right click would leave another child on the window.
             const std::unique_ptr<CustomMenu> menu(build_menu());
             menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
             return true;
           }}};
}

CustomMenu* MenuManager::build_menu() const {
  QVector<MenuItem> items;
  const QVector<MenuItem> separator{{MenuItem::Kind::Separator, {}, {}}};
  if (ctx.active_block()) items += video_active_section() + separator;
  if (ctx.commands().call(QStringLiteral("is_videos")).toBool()) items += video_all_section() + separator;
  items += program_section();
  auto* menu = new CustomMenu(window());
  add_items(menu, items);
  return menu;
}

void MenuManager::add_items(QMenu* menu, const QVector<MenuItem>& items) const {
  const DynamicActions actions = ctx.actions;
  for (int i = 0; i < items.size(); ++i) {
    const MenuItem& item = items.at(i);
    switch (item.kind) {
      case MenuItem::Kind::Submenu: {
        const SubmenuLook look = submenu_look(item.name);
        // A menu of our own, so that its checked entries carry their check marks.
        auto* submenu = new CustomMenu(menu);
        submenu->setTitle(look.title);
        if (!look.icon.isEmpty()) submenu->setIcon(QIcon::fromTheme(look.icon));
        menu->addMenu(submenu);
        add_items(submenu, item.items);
        // Judged after filling, since unknown and skipped actions add nothing: a submenu whose two
        // actions are both skipped is taken out again.
        if (submenu->actions().isEmpty()) {
          menu->removeAction(submenu->menuAction());
          delete submenu;
        }
        break;
      }
      case MenuItem::Kind::Separator:
        // With A, separator, B, separator, C and B skipped, the second separator finds the first
        // at the end of the menu and is dropped.
        if (!menu->actions().isEmpty() && !menu->actions().constLast()->isSeparator() && i != items.size() - 1)
          menu->addSeparator();
        break;
      case MenuItem::Kind::Action: {
        QDynamicAction* action = actions.value(item.name);
        if (!action || action->is_skipped()) break;
        action->adapt();
        menu->addAction(action);
        break;
      }
    }
  }
}
