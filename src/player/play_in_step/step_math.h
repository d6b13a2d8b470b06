#pragma once

#include <QtGlobal>

#include <optional>

// The arithmetic of cells playing in step: where each cell should be for a time of the shared
// clock, and how a cell that is off is brought back: nothing, a small change of its speed while
// it is a few frames off, or a seek when it is far off. A drift under SEEK_BEYOND_MS is never
// corrected by a jump.
namespace step_math {

inline constexpr double SEEK_BEYOND_MS = 300.0;
// The speed change closes an error over about this long.
inline constexpr double CATCH_UP_MS = 500.0;
// A nudge changes the speed by at most this fraction (25 %: a quarter second caught up per second).
inline constexpr double MAX_NUDGE = 0.25;
// Nudges come in these steps, so that a wavering estimate does not send a new speed each tick.
inline constexpr double NUDGE_STEP = 0.01;

enum class Kind { Keep, Nudge, Seek };

struct Correction {
  Kind kind = Kind::Keep;
  // The speed to play at for Keep and Nudge (the clock's own for Keep).
  double rate = 1.0;

  bool operator==(const Correction& other) const { return kind == other.kind && rate == other.rate; }
};

// error_ms: the cell's picture time minus its target (positive when ahead). A cell starts being
// nudged beyond half a frame and stops once within a fifth of one (is_nudging says which side of
// that band it was on).
Correction correct(double error_ms, double clock_rate, double ms_per_frame, bool is_nudging);

// The error of a cell that loops over a range of loop_ms: the nearest turn counts, so that a
// cell just past its loop start is not taken for one a whole loop behind.
double wrapped_error(double error_ms, std::optional<qint64> loop_ms);

// A cell's range: its effective loop, and whether it plays that loop again at its end (else it
// waits there, as it would move to another file).
struct CellRange {
  qint64 start = 0;
  qint64 end = 0;
  bool is_looping = true;
};

struct Target {
  qint64 time_ms = 0;
  // Before its start or past its end (not looping): held there, neither corrected nor holding.
  bool is_waiting = false;
};

// Where a cell of that offset and range should be at this clock time.
Target cell_target(double clock_ms, qint64 offset_ms, const CellRange& range);

}  // namespace step_math
