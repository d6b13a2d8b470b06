/*
 * Works out where a cell should be for a clock time, and turns its distance from there into an
 * answer: keep, nudge or seek. The functions hold no state, so the caller has to remember whether
 * a cell is being nudged and pass that back in.
 */
#include "player/play_in_step/step_math.h"

#include <algorithm>
#include <cmath>

namespace step_math {

namespace {

constexpr double START_NUDGE_FRAMES = 0.5;
constexpr double STOP_NUDGE_FRAMES = 0.2;

}  // namespace

Correction correct(double error_ms, double clock_rate, double ms_per_frame, bool is_nudging) {
  const double size = std::abs(error_ms);
  // A NaN fails both size tests below and would come out as a one-step nudge.
  if (std::isnan(error_ms) || ms_per_frame <= 0) return {Kind::Keep, clock_rate};
  if (size > SEEK_BEYOND_MS) return {Kind::Seek, clock_rate};
  // At 40 ms a frame, nudging starts above 20 ms and goes on until the error is 8 ms or less.
  const double band = (is_nudging ? STOP_NUDGE_FRAMES : START_NUDGE_FRAMES) * ms_per_frame;
  if (size <= band) return {Kind::Keep, clock_rate};
  // Ahead plays slower, behind faster; the step keeps at least one step of change.
  const double wanted = std::clamp(error_ms / CATCH_UP_MS, -MAX_NUDGE, MAX_NUDGE);
  // An error of 100 ms gives 0.2, so 20 steps and 0.8 of the clock's speed; 2 ms rounds to no step
  // and is raised to one.
  const double steps = std::max(1.0, std::round(std::abs(wanted) / NUDGE_STEP));
  const double nudge = std::copysign(steps * NUDGE_STEP, wanted);
  return {Kind::Nudge, clock_rate * (1.0 - nudge)};
}

double wrapped_error(double error_ms, std::optional<qint64> loop_ms) {
  if (!loop_ms || *loop_ms <= 0) return error_ms;
  const double turn = static_cast<double>(*loop_ms);
  double wrapped = std::fmod(error_ms, turn);
  // fmod keeps the sign: in a 10000 ms loop, -9900 stays -9900 here and becomes 100 below.
  if (wrapped > turn / 2) wrapped -= turn;
  if (wrapped < -turn / 2) wrapped += turn;
  return wrapped;
}

Target cell_target(double clock_ms, qint64 offset_ms, const CellRange& range) {
  const qint64 wanted = static_cast<qint64>(std::llround(clock_ms)) + offset_ms;
  if (wanted < range.start) return {range.start, true};
  if (wanted <= range.end) return {wanted, false};
  // The end itself was accepted above, so only later times wrap: in 1000 to 5000, 5500 gives 1500.
  // An empty range would divide by zero.
  if (range.is_looping && range.end > range.start)
    return {range.start + (wanted - range.start) % (range.end - range.start), false};
  return {range.end, true};
}

}  // namespace step_math
