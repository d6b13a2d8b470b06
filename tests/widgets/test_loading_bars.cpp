/*
 * Checks when the bars of the loading display run, where in its loop each one starts and how the
 * row is laid out. The helpers read state, loop time and height of all bars in row order, so one
 * comparison covers the whole row. Loop times are set by hand or read before the event loop gets a
 * turn, which keeps the expected values free of real time.
 */
#include "widget_test_helpers.h"

#include "widgets/jumping_bar.h"
#include "widgets/loading_bars.h"
#include "widgets/video_status.h"

#include <QSequentialAnimationGroup>

namespace {

QSequentialAnimationGroup* animation_of(JumpingBar* bar) { return bar->findChild<QSequentialAnimationGroup*>(); }

QVector<int> animation_times(const LoadingBars* bars) {
  QVector<int> times;
  for (JumpingBar* bar : bars->bars()) times.append(bar->animation_time());
  return times;
}

QVector<qreal> percents(const LoadingBars* bars) {
  QVector<qreal> values;
  for (JumpingBar* bar : bars->bars()) values.append(bar->percent());
  return values;
}

// With `running` false this asks that no bar runs, whether paused or stopped; it is not the
// negation of the call with true, as a mixed row fails both.
bool all_running(const LoadingBars* bars, bool running) {
  for (JumpingBar* bar : bars->bars())
    if ((animation_of(bar)->state() == QAbstractAnimation::Running) != running) return false;
  return true;
}

class LoadingBarsTest : public LightThemeTest {};

TEST_F(LoadingBarsTest, BarsStartStillAtTheirHeightsAndFirstRunFromTheirPhases) {
  VideoStatus status;
  const LoadingBars* bars = status.loading_bars();
  ASSERT_EQ(bars->bars().size(), 5);
  EXPECT_EQ(percents(bars), (QVector<qreal>{100, 70, 50, 70, 100}));
  EXPECT_TRUE(all_running(bars, false));
  // Read before the event loop runs, so no time has passed since the start.
  status.show();
  EXPECT_TRUE(all_running(bars, true));
  // The times fit the still heights on the falling part of the loop, 1000 * (100 - percent) / 70
  // cut to whole milliseconds: 70 gives 428, 50 gives 714 and 100 gives 0.
  EXPECT_EQ(animation_times(bars), (QVector<int>{0, 428, 714, 428, 0}));
  // Loop time 0 is the low point, so the outer bars drop from 100 to 30 as they start.
  EXPECT_DOUBLE_EQ(bars->bars()[0]->percent(), 30);
}

struct CurvePoint {
  int time;
  qreal percent;
};

TEST_F(LoadingBarsTest, LoopGrowsTo100PercentIn100MsAndWanesTo30In900Ms) {
  JumpingBar bar(100);
  bar.show();
  QSequentialAnimationGroup* animation = animation_of(&bar);
  EXPECT_EQ(animation->duration(), 1000);
  EXPECT_EQ(animation->loopCount(), -1);
  // 1000 is already the start of the second loop and 1100 its peak. The tolerance leaves room for
  // 999, one millisecond before the fall ends.
  for (CurvePoint point : {CurvePoint{0, 30}, {100, 100}, {999, 30}, {1000, 30}, {1100, 100}}) {
    animation->setCurrentTime(point.time);
    EXPECT_NEAR(bar.percent(), point.percent, 0.2) << point.time;
  }
  // Halfway up and halfway down only the range is checked, which leaves the easing curve open.
  animation->setCurrentTime(50);
  EXPECT_GT(bar.percent(), 30);
  EXPECT_LT(bar.percent(), 100);
  animation->setCurrentTime(550);
  EXPECT_GT(bar.percent(), 30);
  EXPECT_LT(bar.percent(), 100);
}

TEST_F(LoadingBarsTest, HidingAndShowingTheDisplayResumesTheBarsWhereTheyWere) {
  VideoStatus status;
  show_at(status, {300, 300});
  const LoadingBars* bars = status.loading_bars();
  int time = 130;
  // Gives the bars 300, 470, 640, 810 and 980: all different, so a restart or a shared time would
  // show, and all within the first loop.
  for (JumpingBar* bar : bars->bars()) animation_of(bar)->setCurrentTime(time += 170);
  const QVector<int> times = animation_times(bars);
  const QVector<qreal> heights = percents(bars);

  status.hide();
  EXPECT_TRUE(all_running(bars, false));
  EXPECT_EQ(animation_times(bars), times);
  status.show();
  EXPECT_TRUE(all_running(bars, true));
  EXPECT_EQ(animation_times(bars), times);
  EXPECT_EQ(percents(bars), heights);
}

TEST_F(LoadingBarsTest, SwitchingToAnIconStopsTheBarsAndBackResumesThem) {
  VideoStatus status;
  show_at(status, {300, 300});
  const LoadingBars* bars = status.loading_bars();
  animation_of(bars->bars()[2])->setCurrentTime(321);
  const QVector<int> times = animation_times(bars);

  status.set_icon("error");
  EXPECT_TRUE(all_running(bars, false));
  status.set_icon("network-error");
  EXPECT_TRUE(all_running(bars, false));
  status.set_icon("processing");
  EXPECT_TRUE(all_running(bars, true));
  EXPECT_EQ(animation_times(bars), times);
}

TEST_F(LoadingBarsTest, HiddenDisplayNeverRunsItsBars) {
  VideoStatus status(nullptr, "audio-only");
  status.set_icon("processing");
  EXPECT_TRUE(all_running(status.loading_bars(), false));
}

TEST_F(LoadingBarsTest, BarsFillACentredSquare) {
  LoadingBars bars;
  show_at(bars, {400, 200});
  const QVector<JumpingBar*>& row = bars.bars();
  EXPECT_EQ(row.first()->geometry().left(), 100);
  // QRect::right() is left + width - 1, so a square of side 200 starting at 100 ends at 299.
  EXPECT_EQ(row.last()->geometry().right(), 299);
  EXPECT_EQ(row.first()->height(), 200);
  resize_to(bars, {200, 400});
  EXPECT_EQ(row.first()->geometry().left(), 0);
  EXPECT_EQ(row.last()->geometry().right(), 199);
}

}  // namespace
