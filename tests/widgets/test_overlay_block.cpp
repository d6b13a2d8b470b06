/*
 * Drives an overlay laid over a video block through its slots and checks what its controls then
 * report, show or paint. The fixture shows a block of 640 by 360 pixels with an overlay of the
 * same size, and the tests read state from the child controls or pixels from grab(), which renders
 * synchronously. Tests of caching and timing depend on whether the event loop runs between two
 * steps, so a wait added there changes what they prove. The tests of loop marks and layout
 * direction use a progress bar alone, without the fixture.
 */
#include "test_overlay_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/overlay/overlay_bars.h"
#include "widgets/overlay/overlay_block.h"
#include "widgets/overlay/overlay_border.h"
#include "widgets/overlay/overlay_buttons.h"
#include "widgets/overlay/overlay_labels.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class OverlayBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The overlay must exist before the block is shown: Qt shows existing children along with
    // their parent, but a child added later stays hidden until its own show().
    overlay = new OverlayBlock(&block);
    show_at(block, {640, 360});
    // No layout sizes the overlay, so it is given the block's rectangle by hand. The mask test
    // relies on the resulting 640 by 360.
    overlay->setGeometry(block.rect());
    settle();
  }

  RecordingBlock block;
  OverlayBlock* overlay = nullptr;
};

TEST_F(OverlayBlockTest, StartsWithOnlyTheAlwaysPresentControlsVisible) {
  EXPECT_FALSE(overlay->info_label()->isVisible());
  EXPECT_FALSE(overlay->hover_tip()->isVisible());
  EXPECT_FALSE(overlay->progress_bar()->isVisible());
  EXPECT_FALSE(overlay->border()->isVisible());
  // isVisible() is also false when a parent is hidden, so the checks above mean something only
  // because these controls are visible in the same overlay.
  EXPECT_TRUE(overlay->placeholder()->isVisible());
  EXPECT_TRUE(overlay->title_label()->isVisible());
  EXPECT_TRUE(overlay->volume_bar()->isVisible());
  EXPECT_DOUBLE_EQ(overlay->opacity(), 0.5);
}

// A black video beneath; the title label's middle shows the overlay's colour blended at half opacity.
TEST_F(OverlayBlockTest, ControlsBlendAtHalfOpacityAndAChangeShowsOnTheNextPaint) {
  // A black backdrop makes the blend predictable: half of 255 over 0 is 127.5, hence 128 with a
  // tolerance of 2, and the channels the colour lacks stay 0.
  block.setAutoFillBackground(true);
  QPalette colors = block.palette();
  colors.setColor(QPalette::Window, Qt::black);
  block.setPalette(colors);
  // The label's own point (2, 2) is translated to block coordinates, because the grabbed image is
  // of the whole block.
  const QPoint corner = overlay->title_label()->mapTo(&block, QPoint(2, 2));
  const auto at_corner = [&] { return block.grab().toImage().pixelColor(corner); };
  overlay->set_color("#ff0000");
  EXPECT_NEAR(at_corner().red(), 128, 2);
  EXPECT_EQ(at_corner().blue(), 0);
  // Pictures of the video repaint what lies beneath, and right after them the colour changes.
  for (int i = 0; i < 5; ++i) block.repaint();
  // No event loop runs between this call and the next grab, so a timed refresh cannot help: the
  // colour change itself has to discard what was drawn in red.
  overlay->set_color("#0000ff");
  const QColor blue = at_corner();
  EXPECT_NEAR(blue.blue(), 128, 2);
  EXPECT_EQ(blue.red(), 0);
}

// A control that fills itself with its colour and counts how often it was drawn.
class CountingControl : public OverlayWidget {
 public:
  using OverlayWidget::OverlayWidget;
  // Counts real drawing only; a repaint served from a kept rendering leaves it unchanged.
  int draws = 0;

 protected:
  void paint(QPainter& painter) override {
    ++draws;
    painter.fillRect(rect(), color());
  }
};

TEST_F(OverlayBlockTest, RepaintsBeneathReuseWhatAControlDrewUntilItChangesOrResizes) {
  auto* control = new CountingControl(overlay);
  control->setGeometry(100, 100, 50, 30);
  // The overlay is already on screen, so a child added now needs its own show().
  control->show();
  // Makes the control draw at least once, so that the count taken next describes a filled cache.
  block.grab();
  const int draws = control->draws;
  EXPECT_GT(draws, 0);
  // repaint() paints at once instead of queueing, so ten separate paints happen here and none may
  // reach the control's paint().
  for (int i = 0; i < 10; ++i) block.repaint();
  EXPECT_EQ(control->draws, draws);
  control->set_color(Qt::green);
  block.grab();
  // Exactly one more drawing: zero would mean a stale picture, two a change that is rendered
  // twice. The resize below adds one more to the same starting count.
  EXPECT_EQ(control->draws, draws + 1);
  control->resize(60, 30);
  block.grab();
  EXPECT_EQ(control->draws, draws + 2);
}

struct TimeCase {
  qint64 time_ms;
  qint64 length_ms;
  const char* text;
};

// Joins the fixture with a parameter, so each row runs against a freshly built overlay.
class OverlayTimeText : public OverlayBlockTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(OverlayTimeText, PositionShowsTimeOverLengthInOneFormAndMovesTheBar) {
  const TimeCase& c = GetParam();
  overlay->set_position(c.time_ms, c.length_ms);
  EXPECT_EQ(overlay->time_label()->text(), c.text);
  EXPECT_TRUE(overlay->time_label()->isVisible());
  EXPECT_TRUE(overlay->progress_bar()->isVisible());
  EXPECT_FALSE(overlay->placeholder()->isVisible());
  // The bar takes the plain fraction in milliseconds, not the rounded seconds of the text: 5999 of
  // 40000 gives 0.149975.
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->position(), static_cast<double>(c.time_ms) / c.length_ms);
}

// The length chooses the form for both times: 40 s gives minutes with one digit, 100 s two digits,
// and 6000 s adds hours. Seconds are cut, not rounded, so 5999 ms reads 0:05. The last row is the
// end of the video, where the fraction is 1.
INSTANTIATE_TEST_SUITE_P(Forms, OverlayTimeText,
                         ::testing::Values(TimeCase{5999, 40000, "0:05 / 0:40"},
                                           TimeCase{5000, 100000, "00:05 / 01:40"},
                                           TimeCase{5000, 6000000, "00:00:05 / 01:40:00"},
                                           TimeCase{40000, 40000, "0:40 / 0:40"}));

TEST_F(OverlayBlockTest, LiveShowsOnlyTheElapsedTimeWithoutProgressBarEvenWhenNarrow) {
  // A known length first brings the progress bar up, so the length of -1 that follows has to take
  // it away again. 3725000 ms is 3600 + 120 + 5 seconds, shown as 01:02:05.
  overlay->set_position(3725000, 100000);
  overlay->set_position(3725000, -1);
  EXPECT_EQ(overlay->time_label()->text(), "01:02:05");
  EXPECT_FALSE(overlay->progress_bar()->isVisible());
  EXPECT_FALSE(overlay->progress_bar()->isEnabled());
  EXPECT_TRUE(overlay->placeholder()->isVisible());
  // 200 pixels is below the width at which the time label normally hides; a live stream keeps it,
  // having no progress bar.
  resize_to(*overlay, {200, 160});
  EXPECT_TRUE(overlay->time_label()->isVisible());

  // With a known length again the narrow rule applies at once, without another resize.
  overlay->set_position(1000, 100000);
  EXPECT_TRUE(overlay->progress_bar()->isVisible());
  EXPECT_FALSE(overlay->time_label()->isVisible());
}

TEST_F(OverlayBlockTest, TimeLabelHidesAt250PixelsWideOrNarrower) {
  overlay->set_position(1000, 100000);
  // The sequence ends where it began, at 251, to show that the label also comes back after being
  // hidden.
  for (const auto& [width, visible] : {std::pair{251, true}, {250, false}, {120, false}, {251, true}}) {
    resize_to(*overlay, {width, 200});
    EXPECT_EQ(overlay->time_label()->isVisible(), visible) << width;
  }
}

TEST_F(OverlayBlockTest, SlotsReachTheirControls) {
  overlay->set_label("Title");
  EXPECT_EQ(overlay->title_label()->text(), "Title");

  overlay->set_loop_start(0.25);
  overlay->set_loop_end(0.75);
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->loop_start(), 0.25);
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->loop_end(), 0.75);

  overlay->set_volume_position(0.4);
  EXPECT_DOUBLE_EQ(overlay->volume_bar()->fraction(), 0.4);

  overlay->set_is_active(true);
  EXPECT_TRUE(overlay->border()->isVisible());
  overlay->set_is_active(false);
  EXPECT_FALSE(overlay->border()->isVisible());

  overlay->set_volume_button_visible(false);
  EXPECT_FALSE(overlay->volume_button()->isVisible());
  overlay->set_volume_button_visible(true);
  EXPECT_TRUE(overlay->volume_button()->isVisible());
}

TEST_F(OverlayBlockTest, MutingTurnsTheButtonOffAndHidesTheVolumeBar) {
  overlay->set_is_muted(true);
  // For this button, off stands for muted.
  EXPECT_TRUE(overlay->volume_button()->is_off());
  EXPECT_FALSE(overlay->volume_bar()->isVisible());
  overlay->set_is_muted(false);
  EXPECT_FALSE(overlay->volume_button()->is_off());
  EXPECT_TRUE(overlay->volume_bar()->isVisible());
}

TEST_F(OverlayBlockTest, PauseStateEndsTheSpinnerAndPicksTheGlyph) {
  auto* button = overlay->play_pause_button();
  overlay->set_is_in_progress();
  EXPECT_TRUE(button->is_busy());
  // The wait runs the event loop, which lets the spinner turn; the angle has to have left 0 by
  // then.
  QTest::qWait(50);
  EXPECT_GT(button->angle(), 0);

  // The second pause bar covers (15, 6); the play triangle does not reach it. The corner is always
  // background.
  const auto is_background = [button] {
    // Comparing with the button's own corner avoids naming a background colour.
    const QImage image = button->grab().toImage();
    return image.pixelColor(15, 6) == image.pixelColor(1, 1);
  };
  // Either pause state ends the busy state. While playing, the button is off and shows the pause
  // bars; while paused, it shows the triangle.
  overlay->set_is_paused(false);
  EXPECT_FALSE(button->is_busy());
  EXPECT_TRUE(button->is_off());
  EXPECT_FALSE(is_background());
  overlay->set_is_paused(true);
  EXPECT_FALSE(button->is_off());
  EXPECT_TRUE(is_background());
}

TEST_F(OverlayBlockTest, ColourTextReachesEveryPaintedControlAndBadTextIsIgnored) {
  overlay->set_color("#0000ff");
  for (OverlayWidget* control : overlay->painted_controls()) EXPECT_EQ(control->color(), QColor(Qt::blue));
  // Text that is no colour must leave the earlier blue in place, not fall back to a default.
  overlay->set_color("not a colour");
  for (OverlayWidget* control : overlay->painted_controls()) EXPECT_EQ(control->color(), QColor(Qt::blue));
}

TEST_F(OverlayBlockTest, InformationLineHidesTwoSecondsAfterTheLastText) {
  overlay->set_info_label("Speed: 2x");
  QTest::qWait(500);
  // The second text has to restart the two seconds. Without a restart the label would vanish about
  // 1500 ms after it, below the 1800 ms demanded at the end.
  overlay->set_info_label("Speed: 3x");
  QElapsedTimer since_last;
  since_last.start();
  EXPECT_EQ(overlay->info_label()->text(), "Speed: 3x");
  EXPECT_TRUE(overlay->info_label()->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !overlay->info_label()->isVisible(); }, 10000));
  // Timers may fire a little early, never late enough to fake a restart.
  EXPECT_GE(since_last.elapsed(), 1800);
}

TEST_F(OverlayBlockTest, BorderPaintsOnlyItsFivePixelEdge) {
  overlay->set_is_active(true);
  // Columns 0 to 4 belong to the edge, so x = 4 is inside and x = 5 outside. On the far side the
  // edge starts at 640 - 5 = 635 and 360 - 5 = 355.
  const QRegion mask = overlay->border()->mask();
  EXPECT_TRUE(mask.contains(QPoint(4, 100)));
  EXPECT_FALSE(mask.contains(QPoint(5, 100)));
  EXPECT_TRUE(mask.contains(QPoint(635, 355)));
  EXPECT_FALSE(mask.contains(QPoint(320, 180)));
  EXPECT_TRUE(overlay->border()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

struct LoopCase {
  double start;
  double end;
  bool start_mark;
  bool end_mark;
};

class OverlayLoopMarks : public ::testing::TestWithParam<LoopCase> {};

TEST_P(OverlayLoopMarks, DrawGreenLinesOnlyForSetBounds) {
  const LoopCase& c = GetParam();
  OverlayProgressBar bar;
  bar.resize(200, 23);
  bar.set_loop_start(c.start);
  bar.set_loop_end(c.end);
  const QImage image = bar.grab().toImage();
  // A mark sits at the rounded-up column: 0.25 of 200 pixels is column 50, and 0.99 is column 198.
  const auto is_mark = [&image](double fraction) {
    return image.pixelColor(static_cast<int>(std::ceil(200 * fraction)), 10) == QColor(Qt::green);
  };
  int green_columns = 0;
  // Scans one whole row, so a mark that is too wide or drawn for an unset bound also fails the
  // count.
  for (int x = 0; x < image.width(); ++x) green_columns += image.pixelColor(x, 10) == QColor(Qt::green);
  EXPECT_EQ(green_columns, int(c.start_mark) + int(c.end_mark));
  // Only drawn bounds are looked up: an end of 100.0 would ask for column 20000, far outside the
  // image.
  if (c.start_mark) { EXPECT_TRUE(is_mark(c.start)); }
  if (c.end_mark) { EXPECT_TRUE(is_mark(c.end)); }
}

// A start of 0.0 and ends of 100.0 and 150.0 count as unset here, while an end of 0.99 is still
// marked.
INSTANTIATE_TEST_SUITE_P(Bounds, OverlayLoopMarks,
                         ::testing::Values(LoopCase{0.0, 100.0, false, false}, LoopCase{0.0, 0.99, false, true},
                                           LoopCase{0.25, 100.0, true, false}, LoopCase{0.25, 0.5, true, true},
                                           LoopCase{0.0, 150.0, false, false}));

// In a right-to-left layout the bar fills from the right, and the pointer's fraction counts from there.
TEST(OverlayProgressBarDirection, FillsAndPointsFromTheStartEdgeOfTheLayout) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    OverlayProgressBar bar;
    bar.setLayoutDirection(direction);
    bar.resize(200, 23);
    // A quarter of 200 pixels is 50: columns 0 to 49 from the left, or 150 to 199 from the right.
    // The checks at 49 and 51, or 151 and 148, close in on that edge.
    bar.set_position(0.25);
    const QImage image = bar.grab().toImage();
    const bool rtl = direction == Qt::RightToLeft;
    const QColor fill = overlay_colors::progress(Qt::white);
    EXPECT_EQ(image.pixelColor(rtl ? 190 : 10, 10), fill) << direction;
    EXPECT_EQ(image.pixelColor(rtl ? 10 : 190, 10), QColor(Qt::white)) << direction;
    EXPECT_EQ(image.pixelColor(rtl ? 151 : 49, 10), fill) << direction;
    EXPECT_EQ(image.pixelColor(rtl ? 148 : 51, 10), QColor(Qt::white)) << direction;

    QSignalSpy positions(&bar, &OverlayProgressBar::position_changed);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    // Stops here if nothing was emitted, since at(0) on an empty list is invalid.
    ASSERT_EQ(positions.count(), 1);
    // A press at x = 50 is 50/200 = 0.25 from the left, but 150/200 = 0.75 from the right.
    EXPECT_DOUBLE_EQ(positions.at(0).at(0).toDouble(), rtl ? 0.75 : 0.25) << direction;
  }
}

}  // namespace
