/*
 * Wraps playback positions within a loop and rounds and bounds stepped settings, keeping no state
 * between calls.
 */
#include "widgets/video_block_math.h"

#include <algorithm>
#include <cmath>

namespace video_block_math {

namespace {

// Far beyond any media, and far enough from the type's limits that sums cannot overflow.
constexpr qint64 MS_LIMIT = qint64(1) << 60;

// The result lies in 0..divisor-1 even for a negative value: -3 and 10 give 7. The divisor must be
// positive.
qint64 floor_mod(qint64 value, qint64 divisor) { return ((value % divisor) + divisor) % divisor; }

}  // namespace

qint64 shift_in_loop(qint64 time_ms, qint64 shift_ms, qint64 loop_start, qint64 loop_end) {
  const qint64 span = loop_end - loop_start;
  if (span <= 0) return loop_start;
  const qint64 shift = std::clamp(shift_ms, -MS_LIMIT, MS_LIMIT);
  // In a loop of 1000..5000, shifting 4000 by 2000 overshoots by 1000 and lands on 2000.
  if (shift > 0 && time_ms + shift > loop_end) return loop_start + floor_mod(shift - (loop_end - time_ms), span);
  // In the same loop, shifting 1500 by -1000 undershoots by 500 and lands on 4500.
  if (shift < 0 && time_ms + shift < loop_start) return loop_end - floor_mod(-shift - (time_ms - loop_start), span);
  return time_ms + shift;
}

double round_to(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

double stepped(double value, double step, int decimals, double lowest, double highest) {
  return std::clamp(round_to(value + step, decimals), lowest, highest);
}

std::optional<qint64> to_ms(double value) {
  if (std::isnan(value)) return std::nullopt;
  // The clamp comes before the cast because converting an out-of-range real to an integer is
  // undefined.
  return static_cast<qint64>(std::clamp(value, -double(MS_LIMIT), double(MS_LIMIT)));
}

}  // namespace video_block_math
