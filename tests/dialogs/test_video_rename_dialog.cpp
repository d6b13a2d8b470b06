/*
 * Drives the colour palette and the rename dialog with simulated clicks and keys, then checks
 * which swatch is checked and what title and colour come back. Each action on a modal dialog is a
 * callback given to when_modal together with the code that opens the dialog, because the opening
 * call does not return until the dialog is closed. The palette tests work on a bare widget; the
 * dialog tests mostly go through rename_clip, whose result is absent after Cancel. Many tests
 * address fixed swatches by index, so they depend on the order that the first test pins down.
 */
#include "dialogs/color_palette.h"
#include "dialogs/video_rename_dialog.h"
#include "common/modal_helper.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor WHITE(255, 255, 255);

// The box must hold the requested button: button() returns null for one it lacks, and the click
// would then have no target.
void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// Clicks the custom swatch and answers its colour dialog with the given colour, or cancels it
// when invalid.
void pick_custom_color(QColorPalette* palette, const QColor& color, QString* title = nullptr,
                       QColor* initial = nullptr) {
  // The lambda copies the pointers, so title and initial are filled while the picker is open,
  // before it is answered, and must outlive this call.
  when_modal<QColorDialog>(
      [=](QColorDialog* dialog) {
        if (title) *title = dialog->windowTitle();
        if (initial) *initial = dialog->currentColor();
        if (!color.isValid()) {
          dialog->reject();
          return;
        }
        dialog->setCurrentColor(color);
        dialog->accept();
      },
      [palette] { QTest::mouseClick(palette->custom_circle(), Qt::LeftButton); });
}

// Opens the rename dialog for "clip.mp4" titled "My clip" and answers it with the action.
std::optional<std::pair<QString, QString>> rename_clip(std::function<void(QVideoRenameDialog*)> action,
                                                       const QColor& color = WHITE) {
  // The action has to close the dialog itself, by a button or Return, or get_edits would not
  // return.
  return when_modal<QVideoRenameDialog>(std::move(action), [&color] {
    return QVideoRenameDialog::get_edits(nullptr, "Rename", "clip.mp4", "My clip", color);
  });
}

// Gives the lowest checked index, or -1 when no fixed swatch is checked, as when the custom one
// is.
int checked_fixed_index(const QColorPalette* palette) {
  for (int i = 0; i < palette->fixed_circles().size(); ++i)
    if (palette->fixed_circles()[i]->isChecked()) return i;
  return -1;
}

}  // namespace

TEST(ColorPalette, FixedSwatchesInOrderThenCustom) {
  const QColorPalette palette;
  const QVector<QColor> expected{{255, 255, 255}, {0, 0, 0},      {87, 36, 194},  {182, 41, 212},
                                 {252, 18, 51},   {251, 95, 44},  {229, 158, 37}, {24, 168, 65},
                                 {26, 169, 178},  {24, 133, 226}, {13, 58, 153}};
  // Stops the test on a size mismatch, since the loop indexes the swatches up to the expected
  // count.
  ASSERT_EQ(palette.fixed_circles().size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(palette.fixed_circles()[i]->color(), expected[i]) << i;
    EXPECT_FALSE(palette.fixed_circles()[i]->is_custom());
    EXPECT_EQ(palette.fixed_circles()[i]->size(), QSize(36, 36));
  }
  EXPECT_TRUE(palette.custom_circle()->is_custom());
  EXPECT_FALSE(palette.custom_circle()->color());
  EXPECT_EQ(palette.custom_circle()->size(), QSize(36, 36));
  const auto* row = palette.layout();
  EXPECT_EQ(row->count(), 12);
  EXPECT_EQ(row->indexOf(palette.custom_circle()), 11);
  EXPECT_EQ(row->spacing(), 0);
  EXPECT_EQ(row->contentsMargins(), QMargins(0, 0, 0, 0));
  EXPECT_TRUE(palette.autoFillBackground());
}

TEST(ColorPalette, SettingAFixedColourChecksItsSwatch) {
  QColorPalette palette;
  // This is the eighth entry of the fixed list, hence index 7; a match leaves the custom swatch
  // without a colour.
  palette.set_color(QColor(24, 168, 65));
  EXPECT_EQ(checked_fixed_index(&palette), 7);
  EXPECT_FALSE(palette.custom_circle()->isChecked());
  EXPECT_FALSE(palette.custom_circle()->color());
  EXPECT_EQ(palette.color(), QColor(24, 168, 65));
}

TEST(ColorPalette, SettingAnotherColourFillsTheCustomSwatch) {
  QColorPalette palette;
  palette.set_color(QColor(10, 20, 30));
  EXPECT_EQ(checked_fixed_index(&palette), -1);
  EXPECT_TRUE(palette.custom_circle()->isChecked());
  EXPECT_EQ(palette.custom_circle()->color(), QColor(10, 20, 30));
  EXPECT_EQ(palette.color(), QColor(10, 20, 30));
}

TEST(ColorPalette, PressingSwatchesKeepsOneChecked) {
  QColorPalette palette;
  palette.show();
  // Starts with the custom swatch checked, so the first click must also clear a check outside the
  // fixed row.
  palette.set_color(QColor(10, 20, 30));
  QTest::mouseClick(palette.fixed_circles()[2], Qt::LeftButton);
  EXPECT_EQ(checked_fixed_index(&palette), 2);
  EXPECT_FALSE(palette.custom_circle()->isChecked());
  QTest::mouseClick(palette.fixed_circles()[4], Qt::LeftButton);
  EXPECT_EQ(checked_fixed_index(&palette), 4);
  EXPECT_FALSE(palette.fixed_circles()[2]->isChecked());
  EXPECT_EQ(palette.color(), QColor(252, 18, 51));
}

TEST(ColorPalette, CustomSwatchAsksForAColour) {
  QColorPalette palette;
  palette.show();
  palette.set_color(QColor(0, 0, 0));
  QString title;
  QColor initial;
  pick_custom_color(&palette, QColor(1, 2, 3), &title, &initial);
  EXPECT_EQ(title, "Select color");
  // White, not the black set above: the picker starts from the custom swatch's own colour, which
  // is still absent.
  EXPECT_EQ(initial, WHITE);
  EXPECT_TRUE(palette.custom_circle()->isChecked());
  EXPECT_EQ(checked_fixed_index(&palette), -1);
  EXPECT_EQ(palette.color(), QColor(1, 2, 3));

  // Pressed again, it starts from its own colour, even though it is already checked.
  pick_custom_color(&palette, QColor(4, 5, 6), nullptr, &initial);
  EXPECT_EQ(initial, QColor(1, 2, 3));
  EXPECT_EQ(palette.color(), QColor(4, 5, 6));
}

TEST(ColorPalette, CancelledColourDialogChangesNothing) {
  QColorPalette palette;
  palette.show();
  palette.set_color(QColor(87, 36, 194));
  // An invalid colour rejects the picker; the click on the custom swatch must then leave index 2
  // checked.
  pick_custom_color(&palette, QColor());
  EXPECT_EQ(checked_fixed_index(&palette), 2);
  EXPECT_FALSE(palette.custom_circle()->isChecked());
  EXPECT_FALSE(palette.custom_circle()->color());
}

// Counts pixels whose HSL lightness, the mean of the largest and smallest channel, is below 80.
// The swatch colour (252, 18, 51) gives 135 and (251, 95, 44) gives 147, so neither fill counts
// and only something darker drawn over it does.
int dark_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).lightness() < 80;
  return count;
}

TEST(ColorPalette, SwatchesPaintTheirColour) {
  QColorPalette palette;
  palette.set_color(QColor(252, 18, 51));
  for (QColorCircle* circle : palette.fixed_circles()) {
    const QImage image = circle->grab().toImage();
    // Pixel 18 is the middle of a 36-pixel side, so it shows the fill.
    EXPECT_EQ(image.pixelColor(18, 18), *circle->color()) << circle->color()->name().toStdString();
    // The corner lies outside the circle.
    EXPECT_NE(image.pixelColor(0, 0), *circle->color()) << circle->color()->name().toStdString();
  }
  // Only the checked one of two light swatches has a dark dotted ring.
  EXPECT_GT(dark_pixels(palette.fixed_circles()[4]->grab().toImage()), 20);
  EXPECT_EQ(dark_pixels(palette.fixed_circles()[5]->grab().toImage()), 0);
}

TEST(VideoRenameDialog, StartsFromTheCurrentValues) {
  QVideoRenameDialog dialog(nullptr, "Rename", "clip.mp4", "My clip", QColor(24, 168, 65));
  EXPECT_EQ(dialog.windowTitle(), "Rename");
  EXPECT_EQ(dialog.title_edit()->text(), "My clip");
  EXPECT_EQ(dialog.reset_button()->text(), "Reset");
  EXPECT_EQ(checked_fixed_index(dialog.color_palette()), 7);
  EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  for (const QAbstractButton* button : buttons->buttons()) EXPECT_TRUE(button->icon().isNull());
  // 24, 168 and 65 are 18, a8 and 41 in hexadecimal; untouched edits give back the starting
  // values.
  EXPECT_EQ(dialog.edits(), std::make_pair(QString("My clip"), QString("#18a841")));
}

// One way of filling in the title. The label becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct TitleCase {
  const char* label;
  QString typed;
  bool press_reset;
  QString expected;
};

class RenameTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(RenameTitles, AcceptedTitle) {
  const TitleCase& c = GetParam();
  const auto edits = rename_clip([&c](QVideoRenameDialog* dialog) {
    dialog->title_edit()->clear();
    QTest::keyClicks(dialog->title_edit(), c.typed);
    // Comes after typing, so that the default name has to replace "New name".
    if (c.press_reset) QTest::mouseClick(dialog->reset_button(), Qt::LeftButton);
    press(dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(edits);
  EXPECT_EQ(edits->first, c.expected);
  EXPECT_EQ(edits->second, "#ffffff");
}

INSTANTIATE_TEST_SUITE_P(Cases, RenameTitles,
                         ::testing::Values(TitleCase{"typed", "New name", false, "New name"},
                                           TitleCase{"stripped", "  New name \t", false, "New name"},
                                           TitleCase{"cleared_keeps_current", "", false, "My clip"},
                                           TitleCase{"blank_keeps_current", "   ", false, "My clip"},
                                           TitleCase{"reset_gives_default", "New name", true, "clip.mp4"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VideoRenameDialog, EnterInTheTitleAccepts) {
  const auto edits = rename_clip([](QVideoRenameDialog* dialog) {
    dialog->title_edit()->setFocus();
    // The key goes in after the existing title, which is why the result is "My clip!".
    QTest::keyClicks(dialog->title_edit(), "!");
    QTest::keyClick(dialog->title_edit(), Qt::Key_Return);
  });
  ASSERT_TRUE(edits);
  EXPECT_EQ(edits->first, "My clip!");
}

TEST(VideoRenameDialog, CancelGivesAbsent) {
  EXPECT_FALSE(rename_clip([](QVideoRenameDialog* dialog) {
    dialog->title_edit()->setText("Changed");
    press(dialog, QDialogButtonBox::Cancel);
  }));
}

TEST(VideoRenameDialog, CustomColourThenFixedSwatchGivesTheFixedColour) {
  const auto edits = rename_clip(
      [](QVideoRenameDialog* dialog) {
        QColorPalette* palette = dialog->color_palette();
        pick_custom_color(palette, QColor(1, 2, 3));
        // Index 9 is (24, 133, 226), or #1885e2. Neither the starting colour, which the custom
        // swatch holds, nor the picked (1, 2, 3) may win over this later click.
        QTest::mouseClick(palette->fixed_circles()[9], Qt::LeftButton);
        press(dialog, QDialogButtonBox::Ok);
      },
      QColor(10, 20, 30));
  ASSERT_TRUE(edits);
  EXPECT_EQ(edits->second, "#1885e2");
}

TEST(VideoRenameDialog, CustomColourIsReturned) {
  const auto edits = rename_clip([](QVideoRenameDialog* dialog) {
    pick_custom_color(dialog->color_palette(), QColor(0xab, 0xcd, 0xef));
    press(dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(edits);
  EXPECT_EQ(edits->second, "#abcdef");
}

TEST(VideoRenameDialog, CustomSwatchCheckedFromTheKeyboardKeepsTheColour) {
  QVideoRenameDialog dialog(nullptr, "Rename", "clip.mp4", "My clip", QColor(182, 41, 212));
  dialog.show();
  QColorCircle* custom = dialog.color_palette()->custom_circle();
  custom->setFocus();
  // Space checks the swatch without opening a picker, so no when_modal is needed. It is then
  // checked but has no colour, and edits() must fall back on the starting (182, 41, 212), which is
  // #b629d4.
  QTest::keyClick(custom, Qt::Key_Space);
  ASSERT_TRUE(custom->isChecked());
  EXPECT_FALSE(custom->color());
  EXPECT_EQ(dialog.edits().second, "#b629d4");
}
