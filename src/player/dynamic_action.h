#pragma once

#include "player/action_template.h"

#include <QAction>
#include <QPointer>

#include <functional>
#include <optional>

class CustomMenu;

// An action built from a template; its conditions are asked afresh each time a menu is built.
class QDynamicAction : public QAction {
  Q_OBJECT
 public:
  // The commands must outlive the action. The parent widget also parents generated submenus.
  QDynamicAction(const ActionTemplate& action, const Commands& commands, QWidget* parent);

  // Left out of a menu: hidden by its show condition, or a submenu with nothing in it.
  bool is_skipped() const;
  bool is_enabled_now() const;
  QString current_title() const;
  QString current_icon_name() const;
  // Brings enabled state, icon, text, submenu and checked state up to date, just before the
  // action goes into a menu.
  void adapt();

 private:
  using Condition = std::function<QVariant()>;
  Condition resolve(const std::optional<CommandSpec>& spec) const;
  QVariantList generated_entries() const;
  void attach_generated_submenu();
  void drop_submenu();

  ActionTemplate template_;
  const Commands& commands_;
  Condition enable_if_, check_if_, show_if_, value_getter_, toggle_, menu_generator_;
  QPointer<CustomMenu> submenu_;
};
