/*
 * Checks the arithmetic that keeps a cell in step with a shared clock, with plain numbers and no
 * player. cell_target() gives the time a cell should show, wrapped_error() reduces an error to the
 * nearest turn of a loop, and correct() chooses between keeping, nudging the rate and seeking.
 * Errors are in milliseconds, negative when the cell is behind.
 */
#include "player/play_in_step/step_math.h"

#include <gtest/gtest.h>

namespace {

using step_math::Kind;

TEST(StepMathTest, ACellIsNudgedWithinAFewFramesSeekedFarOffAndLeftAloneInsideItsBand) {
  const struct {
    double error_ms;
    bool is_nudging;
    Kind kind;
    double rate;
  } cases[] = {
      {0, false, Kind::Keep, 1.0},      {19, false, Kind::Keep, 1.0},  // under half a frame of 40 ms
      {-25, false, Kind::Nudge, 1.05},                                 // behind: a little faster
      {25, false, Kind::Nudge, 0.95},                                  // ahead: a little slower
      {10, true, Kind::Nudge, 0.98},                                   // still outside a fifth of a frame once nudging
      {7, true, Kind::Keep, 1.0},       {99, false, Kind::Nudge, 0.80},  // under 100 ms never jumps
      {-299, false, Kind::Nudge, 1.25},                                  // the nudge is bounded
      {301, false, Kind::Seek, 1.0},    {-5000, true, Kind::Seek, 1.0},
  };
  for (const auto& c : cases) {
    // The expected rates fit error / 500 rounded to hundredths: 25 gives 0.05, 99 gives 0.198 and
    // so 0.20, and 299 is held at 0.25. The 1.0 is the clock's speed, which scales the result: 1.5
    // × 1.05 = 1.575.
    const step_math::Correction fix = step_math::correct(c.error_ms, 1.0, 40, c.is_nudging);
    EXPECT_EQ(fix.kind, c.kind) << c.error_ms;
    EXPECT_NEAR(fix.rate, c.rate, 1e-9) << c.error_ms;
  }
  // A nudge is relative to the clock's own speed.
  EXPECT_NEAR(step_math::correct(-25, 1.5, 40, false).rate, 1.575, 1e-9);
}

TEST(StepMathTest, ALoopingCellCountsTheNearestTurn) {
  EXPECT_EQ(step_math::wrapped_error(120, std::nullopt), 120);
  EXPECT_EQ(step_math::wrapped_error(9'900, 10'000), -100);
  EXPECT_EQ(step_math::wrapped_error(-9'950, 10'000), 50);
  // Whole turns drop out: 20030 is two turns of 10000 and 30 more.
  EXPECT_EQ(step_math::wrapped_error(20'030, 10'000), 30);
}

TEST(StepMathTest, ACellWaitsBeforeItsStartAndPastItsEndUnlessItLoops) {
  // The range is 10000 long and starts at 1000, so a clock at 12000 is 11000 past the start, wraps
  // to 1000 and lands on 2000. Landing exactly on the end, as 10000 + 1000 does without looping,
  // is not yet waiting.
  const step_math::CellRange looping{1'000, 11'000, true};
  const step_math::CellRange once{1'000, 11'000, false};
  const struct {
    double clock_ms;
    qint64 offset_ms;
    step_math::CellRange range;
    qint64 time_ms;
    bool is_waiting;
  } cases[] = {
      {5'000, 0, looping, 5'000, false},    {5'000, 1'500, looping, 6'500, false},
      {500, -200, looping, 1'000, true},    {12'000, 0, looping, 2'000, false},
      {12'000, 0, once, 11'000, true},      {25'000, -1'000, looping, 4'000, false},
      {10'000, 1'000, once, 11'000, false},
  };
  for (const auto& c : cases) {
    const step_math::Target target = step_math::cell_target(c.clock_ms, c.offset_ms, c.range);
    EXPECT_EQ(target.time_ms, c.time_ms) << c.clock_ms << " " << c.offset_ms;
    EXPECT_EQ(target.is_waiting, c.is_waiting) << c.clock_ms << " " << c.offset_ms;
  }
}

}  // namespace
