/*
 * Turns a template into a QAction whose state comes from running commands. The constructor wraps
 * each optional spec in a callable, left empty when the template has none, and adapt runs these to
 * refresh the action. A generated submenu is rebuilt on each adapt while the action is enabled;
 * its entries are again QDynamicActions, so submenus can nest.
 */
#include "player/dynamic_action.h"

#include "main/crash_hook.h"
#include "widgets/custom_menu.h"

#include <QIcon>

#include <stdexcept>

QDynamicAction::QDynamicAction(const ActionTemplate& action, const Commands& commands, QWidget* parent)
    : QAction(action.title, parent), template_(action), commands_(commands) {
  if (action.menu_generator) {
    menu_generator_ = resolve(action.menu_generator);
  } else {
    if (!action.key.isEmpty()) setShortcut(QKeySequence(action.key, QKeySequence::PortableText));
    // A command that fails here is a programming error: it ends in the crash hook before Qt's dispatch.
    if (action.func) {
      connect(this, &QAction::triggered, this,
              [this] { crash_on_exception([this] { (*template_.func)(commands_); }); });
    }
  }
  check_if_ = resolve(action.check_if);
  enable_if_ = resolve(action.enable_if);
  show_if_ = resolve(action.show_if);
  value_getter_ = resolve(action.value_getter);
  toggle_ = resolve(action.toggle);
}

QDynamicAction::Condition QDynamicAction::resolve(const std::optional<CommandSpec>& spec) const {
  if (!spec) return {};
  return [&commands = commands_, spec = *spec] { return spec(commands); };
}

bool QDynamicAction::is_skipped() const {
  if (show_if_ && !show_if_().toBool()) return true;
  // With an enable condition, a generated submenu keeps its place in the menu even if it has no
  // entries, and the generator is not run here.
  if (enable_if_ && menu_generator_) return false;
  return menu_generator_ && generated_entries().isEmpty();
}

bool QDynamicAction::is_enabled_now() const { return !enable_if_ || enable_if_().toBool(); }

QString QDynamicAction::current_title() const {
  if (!template_.toggled_title) return template_.title;
  if (!toggle_) throw std::logic_error("Title is tuple with no toggle function");
  return toggle_().toBool() ? *template_.toggled_title : template_.title;
}

QString QDynamicAction::current_icon_name() const {
  if (!template_.toggled_icon) return template_.icon;
  if (!toggle_) throw std::logic_error("Icon ID is tuple with no toggle function");
  return toggle_().toBool() ? *template_.toggled_icon : template_.icon;
}

void QDynamicAction::adapt() {
  const bool enabled = is_enabled_now();
  setEnabled(enabled);
  const QString icon_name = current_icon_name();
  if (!icon_name.isEmpty()) setIcon(QIcon::fromTheme(icon_name));
  QString title = current_title();
  // The replacement works on a copy of the template's title, so "%v" is still there for the next
  // adapt: with the value 3, "Size: %v" shows as "Size: 3".
  if (value_getter_) title.replace(QStringLiteral("%v"), value_getter_().toString());
  setText(title);
  if (enabled && menu_generator_) {
    attach_generated_submenu();
  } else {
    // A disabled action must not keep the submenu of an earlier adapt, whose entries may be out of
    // date.
    if (menu_generator_) drop_submenu();
    if (check_if_) {
      setCheckable(true);
      setChecked(check_if_().toBool());
    }
  }
}

QVariantList QDynamicAction::generated_entries() const { return menu_generator_().toList(); }

void QDynamicAction::attach_generated_submenu() {
  drop_submenu();
  submenu_ = new CustomMenu(parentWidget());
  for (const QVariant& entry : generated_entries()) {
    // Anything that is not a template counts as a separator, not just MENU_SEPARATOR.
    if (!entry.canConvert<ActionTemplate>()) {
      submenu_->addSeparator();
      continue;
    }
    auto* action = new QDynamicAction(entry.value<ActionTemplate>(), commands_, submenu_);
    if (action->is_skipped()) {
      delete action;
      continue;
    }
    action->adapt();
    submenu_->addAction(action);
  }
  setMenu(submenu_);
}

void QDynamicAction::drop_submenu() {
  setMenu(nullptr);
  // Deletion waits for the event loop, as the menu may still be handling an event. Its entries are
  // its children and go with it.
  if (submenu_) submenu_->deleteLater();
}
