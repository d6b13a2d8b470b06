/*
 * Checks the dialog that collects URLs in a one-line or a multi-line input. Most tests share a
 * fixture that builds the dialog without running it and drives it through its own buttons and the
 * application clipboard. The last test instead runs the static get_urls() modally and acts on the
 * open dialog from a callback. The clipboard belongs to the whole application, so the fixture
 * clears it when a test ends.
 */
#include "common/modal_helper.h"
#include "dialogs/add_urls_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QList<SupportedSites> SITES{{"Live", "https://live.example/plugins"}, {"Sites", "https://sites.example/list"}};

struct AddURLsDialogTest : ::testing::Test {
  // The schemes are out of alphabetical order, which lets the info test see that the label sorts
  // them.
  QAddURLsDialog dialog{nullptr, "Add", {"udp", "http", "rtsp"}, SITES};

  ~AddURLsDialogTest() override { QApplication::clipboard()->clear(); }

  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(dialog.paste_button(), Qt::LeftButton);
  }
  void click_switch() { QTest::mouseClick(dialog.switch_button(), Qt::LeftButton); }
  // The visible input and the switch's label agree with the mode.
  void expect_mode(bool multiline) {
    // The dialog is not shown here, so isVisible() would be false for both inputs; isHidden()
    // still tells which one was hidden explicitly.
    EXPECT_EQ(dialog.is_multiline(), multiline);
    EXPECT_EQ(dialog.text_edit()->isHidden(), !multiline);
    EXPECT_EQ(dialog.line_edit()->isHidden(), multiline);
    EXPECT_EQ(dialog.switch_button()->text(), multiline ? "-" : "+");
  }
};

TEST_F(AddURLsDialogTest, PasteSwitchesToTheInputThatFitsTheText) {
  expect_mode(false);
  // The outer blanks are trimmed but the inner line break stays, so two lines remain and the
  // multi-line input is chosen.
  paste("  http://a.example/1\nhttp://b.example/2  ");
  expect_mode(true);
  EXPECT_EQ(dialog.text_edit()->toPlainText(), "http://a.example/1\nhttp://b.example/2");

  paste(" http://c.example/3 ");
  expect_mode(false);
  EXPECT_EQ(dialog.line_edit()->text(), "http://c.example/3");

  // A one-line paste into the single line replaces what was typed.
  dialog.line_edit()->setText("typed");
  paste("http://d.example/4");
  expect_mode(false);
  EXPECT_EQ(dialog.urls(), QStringList{"http://d.example/4"});
}

TEST_F(AddURLsDialogTest, SwitchingCarriesTheFirstUrlOver) {
  dialog.line_edit()->setText("  http://a.example/1 ");
  click_switch();
  expect_mode(true);
  EXPECT_EQ(dialog.text_edit()->toPlainText(), "http://a.example/1");

  dialog.text_edit()->setPlainText("\n  \n http://b.example/2 \nhttp://c.example/3\n");
  // The empty line and the blank one are skipped, which makes b.example the first URL. Switching
  // back to one line keeps that one and drops c.example.
  EXPECT_EQ(dialog.urls(), (QStringList{"http://b.example/2", "http://c.example/3"}));
  click_switch();
  expect_mode(false);
  EXPECT_EQ(dialog.line_edit()->text(), "http://b.example/2");
}

TEST_F(AddURLsDialogTest, PasteIsEnabledWhileTheClipboardHoldsText) {
  QApplication::clipboard()->clear();
  EXPECT_FALSE(dialog.paste_button()->isEnabled());
  QApplication::clipboard()->setText("http://a.example/1");
  EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.paste_button()->isEnabled(); }, 5000));
  // Blanks and line breaks alone count as no text. The state is waited for because a clipboard
  // change can be reported through the event loop.
  QApplication::clipboard()->setText(" \n ");
  EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog.paste_button()->isEnabled(); }, 5000));
}

TEST_F(AddURLsDialogTest, InfoListsSortedSchemesAndSiteLinks) {
  EXPECT_EQ(dialog.info_label()->text(),
            "Supported URL schemas: http, rtsp, udp<br>Supported sites: "
            "<a href='https://live.example/plugins'>Live</a>, <a href='https://sites.example/list'>Sites</a>");
  EXPECT_TRUE(dialog.info_label()->openExternalLinks());
}

// Runs get_urls() with the action applied to its open dialog and gives back the list it returned.
// The action has to close the dialog, or the modal call would not end.
QStringList answer(std::function<void(QAddURLsDialog*)> action) {
  return when_modal<QAddURLsDialog>(std::move(action),
                                    [] { return QAddURLsDialog::get_urls(nullptr, "Add", {"http"}, SITES); });
}

TEST(AddURLsDialog, OkGivesTheEnteredUrlsAndCancelNone) {
  EXPECT_EQ(answer([](QAddURLsDialog* d) {
              d->line_edit()->setText("  http://a.example/1  ");
              d->accept();
            }),
            QStringList{"http://a.example/1"});
  EXPECT_EQ(answer([](QAddURLsDialog* d) {
              QTest::mouseClick(d->switch_button(), Qt::LeftButton);
              d->text_edit()->setPlainText(" http://a.example/1\n\n  \nhttp://b.example/2 ");
              QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            }),
            (QStringList{"http://a.example/1", "http://b.example/2"}));
  // The typed URL is valid, so the empty result comes from Cancel alone.
  EXPECT_EQ(answer([](QAddURLsDialog* d) {
              d->line_edit()->setText("http://a.example/1");
              QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            }),
            QStringList());
}

}  // namespace
