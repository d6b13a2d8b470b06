/*
 * Checks how a status text is fitted to its box: the font size chosen, the lines it breaks into,
 * where an ellipsis appears and the height the box asks its layout for. The fixture tests show a
 * StatusInfo held at its minimum height, the size hint tests only resize one, and the last tests
 * call the text_fitting functions with no widget at all. Where a test needs an exact fit, it
 * measures the font in use instead of assuming a pixel count.
 */
#include "widget_test_helpers.h"

#include "widgets/status_info.h"
#include "widgets/text_fitting.h"

#include <QFontMetrics>

namespace {

const QChar ELLIPSIS(0x2026);
// The limits a display 300 px high gives its box: one line of the smallest font at most.
constexpr int MIN_HEIGHT = 30;
constexpr int MAX_HEIGHT = 45;

QFont sized(const QFont& font, int pixel_size) {
  QFont result = font;
  result.setPixelSize(pixel_size);
  return result;
}

// A box held at its minimum height, as the layout leaves it when the text reads as well there.
class MinimumHeightBox : public LightThemeTest {
 protected:
  void SetUp() override {
    LightThemeTest::SetUp();
    info_.setMinimumHeight(MIN_HEIGHT);
    info_.setMaximumHeight(MAX_HEIGHT);
  }
  // Shows the text in a box whose text area is that wide.
  void show_text(const QString& text, int text_width) {
    info_.set_text(text);
    // Adds the 20 px the box keeps out of its text area: a text width of 150 gives a widget 170
    // wide.
    show_at(info_, {text_width + 20, MIN_HEIGHT});
    // A fatal failure leaves only this helper, so the expectations of the calling test still run.
    ASSERT_EQ(info_.height(), MIN_HEIGHT);
  }
  StatusInfo info_;
};

TEST_F(MinimumHeightBox, DrawsOneLineWithTheLargestFontThatAvoidsEliding) {
  const QString text = "Connection refused";
  const int width_at_13 = QFontMetrics(sized(info_.font(), 13)).horizontalAdvance(text);
  ASSERT_LT(width_at_13, QFontMetrics(sized(info_.font(), 14)).horizontalAdvance(text));
  // One pixel more than the text needs at 13. If it took 120 px at 13 and 129 at 14, an area of
  // 121 would admit 13 and refuse 14.
  show_text(text, width_at_13 + 1);
  EXPECT_EQ(info_.font_size(), 13);
  EXPECT_EQ(info_.lines(), QStringList{text});
}

TEST_F(MinimumHeightBox, ElidesOneLineAtTheSmallestFontWhenNothingFits) {
  show_text("A message far too long to be read on a single line of this narrow box", 150);
  EXPECT_EQ(info_.font_size(), 10);
  const QStringList lines = info_.lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].endsWith(ELLIPSIS));
}

TEST_F(MinimumHeightBox, NewTextRefitsTheFont) {
  show_text("A message far too long to be read on a single line of this narrow box", 150);
  info_.set_text("Done");
  // The size has to grow back from 10 to 16 without a resize; a fit that could only shrink would
  // stay at 10.
  EXPECT_EQ(info_.font_size(), 16);
  EXPECT_EQ(info_.lines(), QStringList{"Done"});
}

// Minimum and maximum heights, and the one a short text asks for.
struct HintCase {
  int min_height;
  int max_height;
  int expected;
};

class StatusInfoSizeHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(StatusInfoSizeHint, ShortTextAsksForTheMaximumOnlyWhenItAllowsALargerFont) {
  const HintCase& c = GetParam();
  StatusInfo info;
  info.resize(300, c.min_height);
  info.setMinimumHeight(c.min_height);
  info.setMaximumHeight(c.max_height);
  info.set_text("Loading");
  EXPECT_EQ(info.sizeHint().height(), c.expected);
}

// With a minimum of 40 the short text gains nothing from 60, so the hint stays at 40. At 15, 21
// and 25 the maximum allows a larger font and is asked for.
INSTANTIATE_TEST_SUITE_P(Heights, StatusInfoSizeHint,
                         ::testing::Values(HintCase{15, 22, 22}, HintCase{21, 31, 31}, HintCase{25, 37, 37},
                                           HintCase{40, 60, 40}));

TEST(StatusInfo, TextReadableOnlyAtTheSmallestFontAsksForTheMaximumHeight) {
  StatusInfo info;
  info.resize(200, 40);
  info.setMinimumHeight(40);
  info.setMaximumHeight(60);
  info.set_text(QString("Too long for any trial. ").repeated(20));
  EXPECT_EQ(info.sizeHint().height(), 60);
}

TEST(StatusInfo, PercentIsClamped) {
  StatusInfo info;
  for (auto [given, kept] : {std::pair{150, 100}, {100, 100}, {40, 40}, {0, 0}, {-5, 0}}) {
    info.set_percent(given);
    EXPECT_EQ(info.percent(), kept) << given;
  }
}

// Line fitting against boxes measured in lines of the font.
struct FitCase {
  const char* name;
  double height_in_lines;
  int expected_lines;
  bool elided;
};

class FitLines : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitLines, TakesWholeLinesWhileAnotherFitsBelowThenElidesTheRest) {
  const FitCase& c = GetParam();
  const QFont font = sized(QFont(), 12);
  const int spacing = QFontMetrics(font).lineSpacing();
  const QString text = QString("word ").repeated(200).trimmed();
  // The cast rounds down: with a line spacing of 15, 1.9 lines give 28 px, too little for the 30
  // that two lines take.
  const QSize box(200, static_cast<int>(spacing * c.height_in_lines));
  const QStringList lines = text_fitting::fit_lines(text, font, box);
  ASSERT_EQ(lines.size(), c.expected_lines);
  EXPECT_EQ(lines.last().endsWith(ELLIPSIS), c.elided);
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_FALSE(lines[i].endsWith(ELLIPSIS));
  // Joining with no separator gives a prefix of the text only if each line keeps the space it was
  // broken at and no word is lost or repeated. The last line is left out because it may end in an
  // ellipsis.
  EXPECT_TRUE(text.startsWith(lines.mid(0, lines.size() - 1).join("")));
}

// Room for ten lines still gives three, so the height is not the only limit on the line count.
INSTANTIATE_TEST_SUITE_P(Boxes, FitLines,
                         ::testing::Values(FitCase{"below_two_lines", 1.9, 1, true}, FitCase{"two_lines", 2, 2, true},
                                           FitCase{"three_lines", 3, 3, true}, FitCase{"ten_lines", 10, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitLines, ShortTextIsOneLineUntouchedWhateverTheBox) {
  const QFont font = sized(QFont(), 12);
  for (int height : {0, 5, 100})
    EXPECT_EQ(text_fitting::fit_lines("Loading", font, {300, height}), QStringList{"Loading"});
}

TEST(LargestSize, SmallestSizeIsWhatRemainsWhenTheLinesAreTallerThanTheBox) {
  EXPECT_EQ(text_fitting::largest_size("Loading", QFont(), {300, 1}, true), 10);
  EXPECT_EQ(text_fitting::largest_size("Loading", QFont(), {300, 1000}, true), 16);
  // Negative sides count as a box too small for any size and give the smallest one.
  EXPECT_EQ(text_fitting::largest_size("Loading", QFont(), {-20, -10}, false), 10);
}

}  // namespace
