/*
 * Checks the editable table of resolver patterns, whose rows consist of a text cell and two
 * drop-downs. The fixture selects rows, clicks the list's buttons and compares what the widgets
 * show with rows picked from a fixed set of five. The drop-downs are separate widgets laid over
 * the table, so moves and removals must carry them along with the text. What is shown and what
 * rows_data() returns differ on purpose: a regex that does not compile stays visible but is left
 * out of the data.
 */
#include "dialogs/resolver_patterns_list.h"
#include "dialogs/table_widget_drag_rows.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ResolverPattern row(const QString& pattern, ResolverPatternType type, URLResolver resolver) {
  return {pattern, type, resolver};
}

// Five rows, each with its own drop-down values, so a row that lost its drop-downs shows.
const ResolverPatterns FIVE{{
    row("r0", ResolverPatternType::WILDCARD_HOST, URLResolver::LIVE_EXTRACTOR),
    row("r1", ResolverPatternType::WILDCARD_URL, URLResolver::SITE_EXTRACTOR),
    row("r2", ResolverPatternType::REGEX, URLResolver::DIRECT),
    row("r3", ResolverPatternType::DISABLED, URLResolver::LIVE_EXTRACTOR),
    row("r4", ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT),
}};

struct ResolverPatternsListTest : ::testing::Test {
  ResolverPatternsList list;

  // A fixed size keeps the viewport that the drop test measures independent of the widget's
  // default size.
  ResolverPatternsListTest() { list.resize(600, 400); }

  TableWidgetDragRows* table() { return list.table(); }
  // Selects exactly these rows and makes the first one current. The list must not be empty.
  void select_rows(const QList<int>& rows) {
    table()->clearSelection();
    // NoUpdate moves the current cell without touching the selection; the default would select
    // that cell as well.
    table()->setCurrentCell(rows.first(), 0, QItemSelectionModel::NoUpdate);
    for (int r : rows)
      table()->selectionModel()->select(table()->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // The table's rows as records, read from the cells and drop-downs shown.
  QList<ResolverPattern> shown() {
    QList<ResolverPattern> rows;
    for (int r = 0; r < table()->rowCount(); ++r)
      rows.append({table()->item(r, 0)->text(),
                   static_cast<ResolverPatternType>(list.type_box(r)->currentData().toInt()),
                   static_cast<URLResolver>(list.resolver_box(r)->currentData().toInt())});
    return rows;
  }
  // Builds the expected rows from indexes into FIVE: {1, 0} means r1 followed by r0.
  QList<ResolverPattern> five_in(const QList<int>& order) {
    QList<ResolverPattern> rows;
    for (int i : order) rows.append(FIVE.rows.at(i));
    return rows;
  }
};

}  // namespace

TEST_F(ResolverPatternsListTest, LoadsRowsAndReadsThemBackUnchanged) {
  ResolverPatterns stored = FIVE;
  // A row with an empty pattern in the middle must survive loading and reading like the others.
  stored.rows[2] = row("", ResolverPatternType::WILDCARD_URL, URLResolver::DIRECT);
  list.setDataRows(stored);
  EXPECT_EQ(shown(), stored.rows);
  EXPECT_EQ(list.rows_data(), stored);
  // Loading leaves the last of the five rows current.
  EXPECT_EQ(table()->currentRow(), 4);
  EXPECT_EQ(list.type_box(0)->itemText(2), "URL Regex");
  EXPECT_EQ(list.resolver_box(0)->itemText(2), "Direct");
}

TEST_F(ResolverPatternsListTest, MovesCarryTheDropDownsAlong) {
  list.setDataRows(FIVE);
  struct Case {
    const char* name;
    QList<int> selected;
    bool up;
    QList<int> order;
    QList<int> selected_after;
  };
  // Selected rows that lie apart are gathered into one block. Moving 1 and 3 up puts them before
  // row 0, one above the topmost of them, which gives 1, 3, 0, 2, 4. Moving them down puts them
  // after row 4, one below the lowest, which gives 0, 2, 4, 1, 3. At the table's edge the order
  // stays as it is.
  const Case cases[] = {
      {"apart rows up", {1, 3}, true, {1, 3, 0, 2, 4}, {0, 1}},
      {"apart rows down", {1, 3}, false, {0, 2, 4, 1, 3}, {3, 4}},
      {"top row up", {0}, true, {0, 1, 2, 3, 4}, {0}},
      {"bottom row down", {4}, false, {0, 1, 2, 3, 4}, {4}},
      {"block down", {2, 3}, false, {0, 1, 4, 2, 3}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is emptied first so that no selection or drop-down of the previous case carries
    // over.
    table()->setRowCount(0);
    list.setDataRows(FIVE);
    select_rows(c.selected);
    click(c.up ? list.up_button() : list.down_button());
    EXPECT_EQ(shown(), five_in(c.order));
    EXPECT_EQ(table()->selected_rows(), c.selected_after);
    // The first row of the moved block becomes current, so pressing the button again moves the
    // same block on.
    EXPECT_EQ(table()->currentRow(), c.selected_after.first());
  }
}

TEST_F(ResolverPatternsListTest, OnlyRowMovesNowhere) {
  list.setDataRows({{FIVE.rows[1]}});
  select_rows({0});
  click(list.down_button());
  click(list.up_button());
  EXPECT_EQ(shown(), QList<ResolverPattern>{FIVE.rows[1]});
}

TEST_F(ResolverPatternsListTest, DropInLowerHalfPutsTheRowsAfterThatRow) {
  list.setDataRows(FIVE);
  // The positions below come from the laid-out rows, so the list is shown first.
  list.show();
  const QRect target = table()->visualRect(table()->model()->index(2, 0));
  // drop_row() gives the index to insert before. On row 2, three quarters down gives 3 and one
  // quarter down gives 2; the bottom of the viewport gives 5, the end of the table.
  EXPECT_EQ(table()->drop_row(QPoint(target.center().x(), target.top() + target.height() * 3 / 4)), 3);
  EXPECT_EQ(table()->drop_row(QPoint(target.center().x(), target.top() + target.height() / 4)), 2);
  EXPECT_EQ(table()->drop_row(QPoint(target.center().x(), target.bottom())), 3);
  EXPECT_EQ(table()->drop_row(QPoint(target.center().x(), table()->viewport()->height() - 1)), 5);

  select_rows({0});
  // The target counts rows as they are before the move. Row r0 goes in before r3, and since its
  // old place above closes up, it ends at index 2 and not 3.
  table()->move_selected_rows(3);
  EXPECT_EQ(shown(), five_in({1, 2, 0, 3, 4}));
  EXPECT_EQ(table()->selected_rows(), QList<int>{2});
}

TEST_F(ResolverPatternsListTest, AddAndRemove) {
  EXPECT_TRUE(list.add_button()->isEnabled());
  EXPECT_FALSE(list.remove_button()->isEnabled());

  list.setDataRows(FIVE);
  click(list.add_button());
  click(list.add_button());  // the empty row exists: it is made current instead
  ASSERT_EQ(table()->rowCount(), 6);
  EXPECT_EQ(shown().last(), ResolverPattern{});
  EXPECT_EQ(table()->currentRow(), 5);
  // With the current row moved away, another click on add must lead back to the empty row at index
  // 5 without creating a second one.
  table()->setCurrentCell(0, 0);
  click(list.add_button());
  EXPECT_EQ(table()->currentRow(), 5);

  // Row 5 is the empty one just added, so removing 1, 3 and 5 leaves r0, r2 and r4. Nothing is
  // selected after that, which turns the buttons off again.
  select_rows({1, 3, 5});
  EXPECT_TRUE(list.remove_button()->isEnabled());
  EXPECT_TRUE(list.up_button()->isEnabled());
  click(list.remove_button());
  EXPECT_EQ(shown(), five_in({0, 2, 4}));
  EXPECT_FALSE(list.remove_button()->isEnabled());
  EXPECT_FALSE(list.down_button()->isEnabled());
}

TEST_F(ResolverPatternsListTest, RegexThatDoesNotCompileIsMarkedAndNeverSaved) {
  list.setDataRows({{row("https://ok\\.example/", ResolverPatternType::REGEX, URLResolver::DIRECT),
                     row("https://(bad", ResolverPatternType::REGEX, URLResolver::SITE_EXTRACTOR)}});
  // The pointer is kept for the rest of the test, as the later steps change this same cell.
  QTableWidgetItem* bad = table()->item(1, 0);
  EXPECT_EQ(bad->background().color(), ResolverPatternsList::INVALID_COLOR);
  EXPECT_FALSE(bad->toolTip().isEmpty());
  // An unset background role, rather than some normal colour, is what marks a valid row.
  EXPECT_EQ(table()->item(0, 0)->data(Qt::BackgroundRole), QVariant());
  ASSERT_EQ(list.rows_data().rows.size(), 1);
  EXPECT_EQ(list.rows_data().rows.first().pattern, "https://ok\\.example/");

  // The same text as a wildcard is fine; as a regex again it is refused again.
  list.type_box(1)->setCurrentIndex(1);
  EXPECT_EQ(bad->data(Qt::BackgroundRole), QVariant());
  EXPECT_EQ(list.rows_data().rows.size(), 2);
  list.type_box(1)->setCurrentIndex(2);
  EXPECT_EQ(list.rows_data().rows.size(), 1);

  // Mending the text lifts the mark.
  bad->setText("https://(good)");
  // Editing the cell is enough to have the pattern checked again; the drop-down was not touched
  // since.
  EXPECT_EQ(bad->data(Qt::BackgroundRole), QVariant());
  EXPECT_EQ(list.rows_data().rows.size(), 2);

  // A moved invalid row keeps its mark.
  bad->setText("[");
  select_rows({1});
  click(list.up_button());
  // The invalid row was at index 1 and is now at index 0, so the mark is looked for there.
  EXPECT_EQ(table()->item(0, 0)->background().color(), ResolverPatternsList::INVALID_COLOR);
}
