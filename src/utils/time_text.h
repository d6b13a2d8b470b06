#pragma once

#include <QString>

#include <optional>

// Clock text of a number of whole seconds: "0:05", "01:05", "01:02:05", "1d 01:01:01".
// The form follows the maximum when one is given (and not below the seconds), so that a
// position and a length look alike; strip drops the leading zeros of forms with minutes.
// Negative seconds count as zero.
QString get_time_txt(qint64 seconds, std::optional<qint64> max_seconds = std::nullopt, bool strip = false);
