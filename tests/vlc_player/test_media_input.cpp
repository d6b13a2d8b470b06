/*
 * Checks how MediaInput decides the time at which playback starts. Each test builds an input with
 * input_for, gives it a length or marks it live where the case needs that, and then asks
 * initial_time. A start that was set or drawn earlier is returned again; otherwise the answer is
 * the video's position or a random time inside the loop. A draw needs the length first. Since
 * draws are random, the tests repeat them on fresh inputs and check the range instead of a value.
 */
#include "vlc_player/media_input.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// The length is left unset, so a test that expects a draw has to supply it before calling
// initial_time.
MediaInput input_for(qint64 position, bool random_start, std::optional<qint64> loop_start = std::nullopt,
                     std::optional<qint64> loop_end = std::nullopt) {
  Video video = Video::from_uri("https://example.com/clip.mp4");
  video.current_position = position;
  video.is_start_random = random_start;
  video.loop_start = loop_start;
  video.loop_end = loop_end;
  return MediaInput(video.uri.text(), false, false, QSize(640, 360), video);
}

}  // namespace

TEST(MediaInputInitialTime, RandomStartLiesInTheLoopAndIsKept) {
  // Each round uses a fresh input, because one input keeps its first draw. With 10001 possible
  // starts, fifty equal ones by chance are practically impossible.
  std::set<qint64> starts;
  for (int i = 0; i < 50; ++i) {
    MediaInput input = input_for(0, true, 10000, 20000);
    input.length = 60000;
    const qint64 start = input.initial_time();
    EXPECT_GE(start, 10000);
    EXPECT_LE(start, 20000);
    EXPECT_EQ(input.initial_time(), start);
    // A length that changes later must not cause a second draw.
    input.length = 90000;
    EXPECT_EQ(input.initial_time(), start);
    starts.insert(start);
  }
  EXPECT_GT(starts.size(), 1u) << "the start is drawn, not fixed";
}

// An end of 0 stands for the end of the media, not for an empty loop at the beginning. Both pairs
// must therefore draw from 0 to 1000, and forty draws that all miss the upper half are about as
// likely as one in 2^40.
TEST(MediaInputInitialTime, ZeroOrAbsentLoopBoundsMeanTheWholeMedia) {
  for (const auto& [loop_start, loop_end] :
       {std::pair<std::optional<qint64>, std::optional<qint64>>{std::nullopt, std::nullopt}, {0, 0}}) {
    bool saw_upper_half = false;
    for (int i = 0; i < 40; ++i) {
      MediaInput input = input_for(0, true, loop_start, loop_end);
      input.length = 1000;
      const qint64 start = input.initial_time();
      EXPECT_GE(start, 0);
      EXPECT_LE(start, 1000);
      saw_upper_half |= start > 500;
    }
    EXPECT_TRUE(saw_upper_half) << "the range reaches the length";
  }
}

// A loop from 3000 to 3000 leaves a single possible start. For 7 to 8, two hundred draws must give
// both values and nothing else, which shows an off-by-one at either end.
TEST(MediaInputInitialTime, BothLoopBoundsAreIncluded) {
  MediaInput input = input_for(0, true, 3000, 3000);
  input.length = 5000;
  EXPECT_EQ(input.initial_time(), 3000);
  std::set<qint64> seen;
  for (int i = 0; i < 200; ++i) {
    MediaInput pair = input_for(0, true, 7, 8);
    pair.length = 10;
    seen.insert(pair.initial_time());
  }
  EXPECT_EQ(seen, std::set<qint64>({7, 8}));
}

// With the end before the start there is no range to draw from; the loop start is used and the
// bounds are not swapped.
TEST(MediaInputInitialTime, InvertedLoopGivesItsStart) {
  MediaInput input = input_for(0, true, 9000, 4000);
  input.length = 10000;
  EXPECT_EQ(input.initial_time(), 9000);
}

// The length is required even though both loop bounds are given and would be enough for a range.
TEST(MediaInputInitialTime, RandomStartNeedsTheLength) {
  MediaInput input = input_for(0, true, 100, 200);
  try {
    input.initial_time();
    FAIL() << "no error without a length";
  } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), "Length is not set"); }
  // Nothing was stored by the failed draw.
  input.length = 1000;
  const qint64 start = input.initial_time();
  EXPECT_GE(start, 100);
  EXPECT_LE(start, 200);
}

// A position other than 0 wins over the random start. Without a random start the position counts
// even when it is 0: the second input begins at 0, not at its loop start of 5000.
TEST(MediaInputInitialTime, PositionWhenNoRandomStartIsDue) {
  MediaInput kept_position = input_for(12345, true, 0, 20000);
  EXPECT_EQ(kept_position.initial_time(), 12345);
  MediaInput no_random = input_for(0, false, 5000, 20000);
  EXPECT_EQ(no_random.initial_time(), 0);
}

// No length is set here, so an attempted draw would throw; the position 0 comes back instead.
TEST(MediaInputInitialTime, LiveInputNeverDrawsARandomStart) {
  MediaInput input = input_for(0, true, 5000, 20000);
  input.is_live = true;
  EXPECT_EQ(input.initial_time(), 0);
}

TEST(MediaInputInitialTime, SetValueWins) {
  MediaInput input = input_for(0, true, 5000, 20000);
  input.is_live = true;
  // A value set explicitly overrides the live case, and further down also a start that
  // initial_time has already returned.
  input.set_initial_time(4242);
  EXPECT_EQ(input.initial_time(), 4242);
  MediaInput decided = input_for(300, false);
  EXPECT_EQ(decided.initial_time(), 300);
  decided.set_initial_time(77);
  EXPECT_EQ(decided.initial_time(), 77);
}
