/*
 * Gives menus their look from a proxy style that enlarges icons and a style sheet filled from a
 * light or dark colour set. The sheet keeps padding free at the right of an item, and the paint
 * handler draws the check mark over the finished base menu. Style and sheet are set once, in the
 * constructor, so a later change of colour scheme does not reach an existing menu.
 */
#include "widgets/custom_menu.h"

#include "main/app_init.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleFactory>

namespace {

constexpr int MENU_ICON_SIZE = 24;
// The check mark of a checked entry sits at the entry's far end, in room kept free for it.
constexpr int CHECK_MARK_SIZE = 16;
// The 10 extra pixels are split evenly, 5 on each side of the mark.
constexpr int CHECK_MARK_ROOM = CHECK_MARK_SIZE + 10;

struct MenuColours {
  const char* background;
  const char* background_selected;
  const char* background_checked;
  const char* text;
  const char* text_disabled;
  const char* border;
};

constexpr MenuColours LIGHT{"#eee", "#aaa", "#888", "#000", "#888", "#aaa"};
constexpr MenuColours DARK{"#444", "#888", "#666", "#eee", "#888", "#888"};

}  // namespace

// With a null base QProxyStyle falls back to the application's style; a style made by key is owned
// by the proxy.
BigMenuIcons::BigMenuIcons(const QString& base_key)
    : QProxyStyle(base_key.isEmpty() ? nullptr : QStyleFactory::create(base_key)) {}

int BigMenuIcons::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_SmallIconSize) return MENU_ICON_SIZE;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QString custom_menu_style_sheet(bool is_dark) {
  const MenuColours& c = is_dark ? DARK : LIGHT;
  // The six-string arg() fills %1 to %6 in one go; each later arg() replaces the lowest marker
  // left, so the icon size has to come before the check mark room.
  return QStringLiteral(
             "QMenu { background-color: %1; color: %4; border: 1px solid %6; margin: 0; menu-scrollable: 1; }\n"
             "QMenu::icon { margin-left: 5px; }\n"
             "QMenu::item { height: %7px; margin: 0; padding: 1px %8px 1px 5px; background: transparent; "
             "border: 0 solid transparent; }\n"
             "QMenu::separator { height: 1px; margin: 2px 3px; background: %6; }\n"
             "QMenu::item:selected { background-color: %2; }\n"
             "QMenu::item:checked { background-color: %3; }\n"
             "QMenu::item:checked:selected { background-color: %2; }\n"
             "QMenu::item:disabled { color: %5; }\n")
      .arg(c.background, c.background_selected, c.background_checked, c.text, c.text_disabled, c.border)
      .arg(MENU_ICON_SIZE)
      .arg(CHECK_MARK_ROOM);
}

CustomMenu::CustomMenu(QWidget* parent) : QMenu(parent) {
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  auto* style = new BigMenuIcons();
  // QWidget::setStyle() does not take ownership, so the menu is made the parent that deletes the
  // style.
  style->setParent(this);
  setStyle(style);
  setStyleSheet(custom_menu_style_sheet(is_dark_mode()));
}

QRect CustomMenu::check_mark_rect(QAction* action) const {
  const QRect item = actionGeometry(action);
  // QRect::right() is the last pixel inside, hence the + 1. An item 200 wide from x = 0 gives 199
  // + 1 - 26 + 5 = 179, so the mark covers 179 to 194.
  const int left = isRightToLeft() ? item.left() + (CHECK_MARK_ROOM - CHECK_MARK_SIZE) / 2
                                   : item.right() + 1 - CHECK_MARK_ROOM + (CHECK_MARK_ROOM - CHECK_MARK_SIZE) / 2;
  return {left, item.center().y() - CHECK_MARK_SIZE / 2, CHECK_MARK_SIZE, CHECK_MARK_SIZE};
}

void CustomMenu::paintEvent(QPaintEvent* event) {
  QMenu::paintEvent(event);
  // The style sheet marks a checked entry only by its background, which hovering also changes.
  const QIcon mark = QIcon::fromTheme(QStringLiteral("checkmark"));
  QPainter painter(this);
  for (QAction* action : actions()) {
    if (!action->isCheckable() || !action->isChecked() || !action->isVisible()) continue;
    const QRect rect = check_mark_rect(action);
    if (event->rect().intersects(rect)) mark.paint(&painter, rect);
  }
}
