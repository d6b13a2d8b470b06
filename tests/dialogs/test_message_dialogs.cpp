/*
 * Checks the message boxes, the report dialog for unhandled exceptions and the about dialog. Boxes
 * and dialogs are mostly built directly and inspected without being shown. Only the cancellable
 * question runs modally, with a callback that answers it from inside its event loop. The texts are
 * compared literally, so a change of wording or markup in the dialogs has to be repeated here.
 */
#include "common/modal_helper.h"
#include "dialogs/about_dialog.h"
#include "dialogs/custom_message_box.h"
#include "dialogs/exception_dialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, EachKindHasItsButtonsWithoutIconsAndItsThemePicture) {
  const struct {
    QMessageBox::Icon kind;
    QMessageBox::StandardButtons buttons;
    const char* icon;
  } cases[] = {{QMessageBox::Critical, QMessageBox::Ok, "error"},
               {QMessageBox::Information, QMessageBox::Ok, "information"},
               {QMessageBox::Warning, QMessageBox::Ok, "warning"},
               {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, "question"}};
  for (const auto& c : cases) {
    QCustomMessageBox box(c.kind, "Title", "Text", c.buttons);
    EXPECT_EQ(QCustomMessageBox::theme_icon_name(c.kind), c.icon);
    EXPECT_EQ(box.iconPixmap().size(), QSize(64, 64));
    // Some desktop styles give standard buttons an icon of their own, so its absence has to be
    // checked on each button.
    for (QAbstractButton* button : box.buttons()) EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(box.standardButtons(), c.buttons);
  }
}

// Asks twice: closing the box without choosing must count as Cancel and not as No, while a click
// on No is still reported as No.
TEST(MessageBox, CancellableQuestionAnswersCancelWhenClosed) {
  const auto ask = [] { return QCustomMessageBox::cancellable_question(nullptr, "Playlist", "Save?"); };
  const auto closed = when_modal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->close();
      },
      ask);
  EXPECT_EQ(closed, QMessageBox::Cancel);
  EXPECT_EQ(when_modal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, ask),
            QMessageBox::No);
}

TEST(ExceptionDialog, ShowsTheWholeReportAndCopiesAllOfIt) {
  QString report = "Traceback (most recent call last):\n";
  // The report comes to 202 lines, far more than fit into the view's 200 pixels, so copying just
  // the visible part would fail the comparison below.
  for (int i = 0; i < 200; ++i) report += QString("  frame %1\n").arg(i);
  report += "PlayerException: boom";
  ExceptionDialog dialog(report);
  EXPECT_EQ(dialog.windowTitle(), "Unhandled Exception");
  EXPECT_EQ(dialog.report_view()->toPlainText(), report);
  EXPECT_EQ(dialog.report_view()->maximumHeight(), 200);
  EXPECT_GE(dialog.copy_button()->minimumWidth(), 150);
  // Cleared first so that text left from before cannot pass for the copied report.
  QApplication::clipboard()->clear();
  QTest::mouseClick(dialog.copy_button(), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), report);
  // The message and the link must be in the same label, which is why both conditions are tested
  // together for each one.
  bool has_bugtracker_link = false;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    has_bugtracker_link |= label->text().contains("Program terminated due to unhandled exception!") &&
                           label->text().contains("<a href=\"https://");
  EXPECT_TRUE(has_bugtracker_link);
}

TEST(AboutDialog, CreditLinesAndGroups) {
  EXPECT_EQ(credit_line({"Hack Font", "3.003", "Source Foundry", "MIT License", "https://x"}),
            "<p style=\"line-height: 130%\"><b>Hack Font 3.003</b><br><a href=\"https://x\">Source Foundry</a><br>"
            "<i>Licensed under<br>MIT License</i></p>");
  // No trailing blank after a title without version.
  EXPECT_TRUE(credit_line({"Icons", "", "me", "MIT", "https://y"}).contains("<b>Icons</b>"));
  const QString html = AboutDialog::credits_html();
  // Each group is searched for from the place of the previous one, which checks the order as well
  // as the presence. After a miss, indexOf() gives -1 and the maximum keeps the old position for
  // the next search.
  int at = 0;
  for (const char* group : {"<h3>Core</h3>", "<h3>Libraries</h3>", "<h3>Graphics</h3>", "<h3>Translations</h3>"}) {
    const int found = html.indexOf(group, at);
    EXPECT_GE(found, at) << group;
    at = std::max(at, found);
  }
  AboutDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "About");
  bool has_version = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) has_version |= label->text() == "version 0.5.2";
  EXPECT_TRUE(has_version);
}

}  // namespace
