/*
 * Checks the list of interface languages: its rows, their rich text and the check mark on the
 * chosen one. Rows follow the order of LANGUAGES(), and each stores its language code as item
 * data. The tests find rows by that code and look for the mark on all rows, so a mark left behind
 * on an old row shows up.
 */
#include "dialogs/language_list.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives -1 when no row holds the code.
int row_of(const LanguageList& list, const QString& code) {
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->data(Qt::UserRole).toString() == code) return row;
  return -1;
}

// Uses isHidden() because the list is not shown, which would make isVisible() false for marks that
// are switched on too.
QList<int> rows_with_checkmark(const LanguageList& list) {
  QList<int> rows;
  for (int row = 0; row < list.count(); ++row)
    if (!list.checkmark(row)->isHidden()) rows.append(row);
  return rows;
}

}  // namespace

TEST(LanguageListTest, OneRowPerLanguageWithItsCodeAndLabel) {
  LanguageList list;
  ASSERT_EQ(list.count(), LANGUAGES().size());
  for (int row = 0; row < list.count(); ++row) {
    const Language& language = LANGUAGES().at(row);
    EXPECT_EQ(list.item(row)->data(Qt::UserRole).toString(), language.code);
    const QLabel* label = list.itemWidget(list.item(row))->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), language_row_text(language));
  }
}

TEST(LanguageListTest, CompletionShowsOnlyWhenIncomplete) {
  EXPECT_EQ(language_row_text({"hu_HU", 52}), "<p><b>Magyar</b> (Magyarország) [52 %]</p>");
  EXPECT_EQ(language_row_text({"de_DE", 100}), "<p><b>Deutsch</b> (Deutschland)</p>");
  // Every word of a native name starts upper case.
  EXPECT_EQ(language_row_text({"pt_BR", 100}), "<p><b>Português</b> (Brasil)</p>");
  EXPECT_EQ(language_row_text({"en_US", 100}), "<p><b>American English</b> (United States)</p>");
}

TEST(LanguageListTest, CheckMarkFollowsTheCurrentRow) {
  LanguageList list;
  // A new list has no choice at all, rather than its first row.
  EXPECT_EQ(list.value(), std::nullopt);
  EXPECT_TRUE(rows_with_checkmark(list).isEmpty());

  list.setValue("ja_JP");
  EXPECT_EQ(list.value(), QString("ja_JP"));
  EXPECT_EQ(rows_with_checkmark(list), QList<int>{row_of(list, "ja_JP")});

  list.setValue("fr_CA");  // not offered: nothing changes
  EXPECT_EQ(list.value(), QString("ja_JP"));

  // Choosing a row directly, as a click would, must move the value and the mark just as setValue()
  // does.
  list.setCurrentRow(row_of(list, "ar_SA"));
  EXPECT_EQ(list.value(), QString("ar_SA"));
  EXPECT_EQ(rows_with_checkmark(list), QList<int>{row_of(list, "ar_SA")});
}
