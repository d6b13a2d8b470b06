/*
 * Checks get_time_txt, which turns a count of seconds into clock text, against rows of inputs and
 * exact strings. One parameterised body runs for the rows of both suites, so another rule needs
 * only another row. The first suite holds plain uses; the second shows how maximum, days and strip
 * affect each other.
 */
#include "utils/time_text.h"

#include <gtest/gtest.h>

namespace {

struct TimeTextCase {
  qint64 seconds;
  // std::nullopt means no maximum. A larger one can widen the form: 5 with a maximum of 3725 gives
  // "00:00:05", since 3725 seconds reach into the hours.
  std::optional<qint64> max_seconds;
  bool strip;
  const char* expected;
};

class TimeText : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeText, FormatsWholeSeconds) {
  const TimeTextCase& c = GetParam();
  // A missing maximum shows up as -1 in the failure message.
  EXPECT_EQ(get_time_txt(c.seconds, c.max_seconds, c.strip), QString::fromUtf8(c.expected))
      << c.seconds << " max " << c.max_seconds.value_or(-1) << " strip " << c.strip;
}

// 90061 is 86400 + 3600 + 60 + 1, hence "1d 01:01:01"; 86405 leaves 5 seconds after the day, which
// take the short form "0:05".
INSTANTIATE_TEST_SUITE_P(
    Examples, TimeText,
    ::testing::Values(TimeTextCase{5, std::nullopt, false, "0:05"}, TimeTextCase{65, std::nullopt, false, "01:05"},
                      TimeTextCase{3725, std::nullopt, false, "01:02:05"}, TimeTextCase{5, 3725, false, "00:00:05"},
                      TimeTextCase{65, std::nullopt, true, "1:05"}, TimeTextCase{600, std::nullopt, true, "10:00"},
                      TimeTextCase{90061, std::nullopt, false, "1d 01:01:01"},
                      TimeTextCase{86405, std::nullopt, false, "1d 0:05"},
                      TimeTextCase{0, std::nullopt, false, "0:00"}));

// A position takes the form of its length and a maximum below the seconds is ignored; days
// replace the magnitude; strip only touches forms with minutes; negative seconds count as zero.
INSTANTIATE_TEST_SUITE_P(Rules, TimeText,
                         ::testing::Values(TimeTextCase{5, 100, false, "00:05"}, TimeTextCase{100, 5, false, "01:40"},
                                           TimeTextCase{3725, 100, false, "01:02:05"},
                                           TimeTextCase{5, std::nullopt, true, "0:05"},
                                           TimeTextCase{3725, std::nullopt, true, "1:02:05"},
                                           TimeTextCase{36000, std::nullopt, true, "10:00:00"},
                                           TimeTextCase{86400 + 65, std::nullopt, true, "1d 1:05"},
                                           TimeTextCase{2 * 86400 + 3725, 10, false, "2d 01:02:05"},
                                           TimeTextCase{86400, std::nullopt, false, "1d 0:00"},
                                           TimeTextCase{-7, std::nullopt, false, "0:00"},
                                           TimeTextCase{-7, 3725, false, "00:00:00"}));

}  // namespace
