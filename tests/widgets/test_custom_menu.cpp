#include "widget_test_helpers.h"

#include "widgets/custom_menu.h"

#include <QAction>
#include <QImage>

namespace {

// How many pixels of the rectangle are clearly darker than the menu's light background.
int dark_pixels(const QImage& image, const QRect& rect) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (qGray(image.pixel(x, y)) < 120) ++count;
  return count;
}

class CustomMenuTest : public LightThemeTest {};

// Hovering also changes an entry's background, so only a mark tells a checked entry apart.
TEST_F(CustomMenuTest, ACheckedEntryCarriesACheckMarkAndOthersDoNot) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    CustomMenu menu;
    menu.setLayoutDirection(direction);
    QAction* checked = menu.addAction(QIcon::fromTheme("grid-rows-first"), "Rows First");
    QAction* unchecked = menu.addAction(QIcon::fromTheme("grid-columns-first"), "Columns First");
    QAction* plain = menu.addAction(QIcon::fromTheme("grid-fit"), "Fit Cells");
    for (QAction* action : {checked, unchecked}) action->setCheckable(true);
    checked->setChecked(true);
    show_at(menu, menu.sizeHint());
    const QImage shot = menu.grab().toImage();
    const QRect mark = menu.check_mark_rect(checked);
    ASSERT_TRUE(menu.actionGeometry(checked).contains(mark)) << direction;
    // The mark lies in the room kept at the entry's far end, clear of the text.
    EXPECT_EQ(direction == Qt::LeftToRight, mark.center().x() > menu.width() / 2) << direction;
    EXPECT_GT(dark_pixels(shot, mark), 20) << "no check mark, direction " << direction;
    EXPECT_EQ(dark_pixels(shot, menu.check_mark_rect(unchecked)), 0) << direction;
    EXPECT_EQ(dark_pixels(shot, menu.check_mark_rect(plain)), 0) << direction;
  }
}

}  // namespace
