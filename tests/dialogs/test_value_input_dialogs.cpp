/*
 * Drives two modal input dialogs, one for an integer and one for a time of day, and checks what
 * their static getters return. Each getter runs inside when_modal, which takes an action to
 * perform on the open dialog and a call that opens it. The action sets or types a value and clicks
 * a button, and the getter's result comes back through when_modal. What the action reads from the
 * dialog is copied to locals and checked after the call. Cancel gives back the initial number for
 * the integer dialog, but an empty optional for the time dialog.
 */
#include "dialogs/spinbox_input.h"
#include "dialogs/time_input.h"
#include "common/modal_helper.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// Looks the button up through the dialog's button box, so one helper serves both dialog types. The
// ASSERT returns from this function only, and the calling action carries on.
void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(which);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Asks for a time titled "Seek" and answers with the action.
std::optional<int> seek_answered(std::function<void(QCustomSpinboxTimeInput*)> action) {
  return when_modal<QCustomSpinboxTimeInput>(std::move(action),
                                             [] { return QCustomSpinboxTimeInput::get_time_ms_int(nullptr, "Seek"); });
}

}  // namespace

TEST(SpinboxInput, AcceptReturnsTheEnteredValueWithTheGivenSetup) {
  QString title, special_text;
  int minimum = 0, maximum = 0, step = 0;
  const int value = when_modal<QCustomSpinboxInput>(
      [&](QCustomSpinboxInput* dialog) {
        QSpinBox* spin = dialog->spin_box();
        title = dialog->windowTitle();
        // A QSpinBox shows its special text in place of the number while it stands at its minimum.
        // Value and minimum are both 0 here, so this must be read before the keys below raise the
        // value.
        special_text = spin->text();
        minimum = spin->minimum();
        maximum = spin->maximum();
        step = spin->singleStep();
        spin->setFocus();
        // Each Up adds one step of 5, so two presses go from 0 to 5 to 10.
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_Up);
        press(dialog, QDialogButtonBox::Ok);
      },
      [] { return QCustomSpinboxInput::get_int(nullptr, "Auto reload", QString("Disabled"), 0, 0, 1000, 5); });
  EXPECT_EQ(title, "Auto reload");
  EXPECT_EQ(special_text, "Disabled");
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 1000);
  EXPECT_EQ(step, 5);
  EXPECT_EQ(value, 10);
}

TEST(SpinboxInput, CancelReturnsTheInitialValueAfterAChange) {
  const int value = when_modal<QCustomSpinboxInput>(
      [](QCustomSpinboxInput* dialog) {
        // Moves the value away from the initial 7, so that getting 7 back proves the edit was
        // dropped.
        dialog->spin_box()->setValue(42);
        press(dialog, QDialogButtonBox::Cancel);
      },
      [] { return QCustomSpinboxInput::get_int(nullptr, "Grid size", std::nullopt, 7, 0, 100); });
  EXPECT_EQ(value, 7);
}

TEST(SpinboxInput, DefaultsCoverTheWholeRangeWithoutSpecialText) {
  // Starting at -1 keeps an initial value of 0 from being mistaken for a variable that was never
  // set.
  int minimum = 0, maximum = 0, initial = -1;
  QString shown;
  const int value = when_modal<QCustomSpinboxInput>(
      [&](QCustomSpinboxInput* dialog) {
        minimum = dialog->spin_box()->minimum();
        maximum = dialog->spin_box()->maximum();
        initial = dialog->spin_box()->value();
        // A special text would replace the number exactly at the minimum, so seeing the digits
        // here shows that none is set.
        dialog->spin_box()->setValue(-2147483647);
        shown = dialog->spin_box()->text();
        press(dialog, QDialogButtonBox::Ok);
      },
      [] { return QCustomSpinboxInput::get_int(nullptr, "Number"); });
  EXPECT_EQ(value, -2147483647);
  EXPECT_EQ(minimum, -2147483647);
  EXPECT_EQ(maximum, 2147483647);
  EXPECT_EQ(initial, 0);
  EXPECT_EQ(shown, "-2147483647");
}

TEST(SpinboxInput, LayoutAndButtons) {
  QCustomSpinboxInput dialog;
  EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetMinAndMaxSize);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  for (const QAbstractButton* button : buttons->buttons()) EXPECT_TRUE(button->icon().isNull());
}

struct TimeCase {
  QTime entered;
  int expected_ms;
};

class TimeInputValues : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeInputValues, AcceptReturnsMillisecondsFromMidnight) {
  QString format, title;
  const std::optional<int> time_ms = when_modal<QCustomSpinboxTimeInput>(
      [&](QCustomSpinboxTimeInput* dialog) {
        format = dialog->time_edit()->displayFormat();
        title = dialog->windowTitle();
        dialog->time_edit()->setTime(GetParam().entered);
        press(dialog, QDialogButtonBox::Ok);
      },
      [] { return QCustomSpinboxTimeInput::get_time_ms_int(nullptr, "Seek to time"); });
  // An empty optional is unequal to every int, so an unexpected cancel fails here even when 0 is
  // expected.
  EXPECT_EQ(time_ms, GetParam().expected_ms);
  EXPECT_EQ(format, "hh:mm:ss");
  EXPECT_EQ(title, "Seek to time");
}

// 01:02:03 is 3600 + 120 + 3 = 3723 seconds, or 3723000 ms. Midnight must give a present 0,
// distinct from the empty result of Cancel.
INSTANTIATE_TEST_SUITE_P(Cases, TimeInputValues,
                         ::testing::Values(TimeCase{QTime(1, 2, 3), 3723000}, TimeCase{QTime(0, 0, 0), 0},
                                           TimeCase{QTime(23, 59, 59), 86399000}));

TEST(TimeInput, TypedTimeIsRead) {
  EXPECT_EQ(seek_answered([](QCustomSpinboxTimeInput* dialog) {
              QTimeEdit* edit = dialog->time_edit();
              edit->setFocus();
              // Typing starts in the hours, and the editor moves on after each full two-digit
              // section, so "010203" becomes 01:02:03.
              edit->setSelectedSection(QDateTimeEdit::HourSection);
              QTest::keyClicks(edit, "010203");
              press(dialog, QDialogButtonBox::Ok);
            }),
            3723000);
}

TEST(TimeInput, CancelReturnsAbsent) {
  EXPECT_EQ(seek_answered([](QCustomSpinboxTimeInput* dialog) {
              dialog->time_edit()->setTime(QTime(1, 0, 0));
              press(dialog, QDialogButtonBox::Cancel);
            }),
            std::nullopt);
}
