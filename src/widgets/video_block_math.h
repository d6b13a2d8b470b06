#pragma once

#include <QtGlobal>

#include <optional>

// Arithmetic of the block's commands, kept free of widgets.
namespace video_block_math {

// Where a shift of the position lands in the loop range: past either end it wraps around,
// dropping whole turns. An empty or inverted range leaves only its start.
qint64 shift_in_loop(qint64 time_ms, qint64 shift_ms, qint64 loop_start, qint64 loop_end);

// A stepped setting: add, round to the decimals, clamp to the bounds.
double stepped(double value, double step, int decimals, double lowest, double highest);

double round_to(double value, int decimals);

// Milliseconds from a computed real, saturated far beyond any media; absent for NaN.
std::optional<qint64> to_ms(double value);

}  // namespace video_block_math
