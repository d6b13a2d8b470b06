// How many threads decode one software-decoded video.
#include "vlc_player/decoder_threads.h"

#include <gtest/gtest.h>

namespace {

TEST(DecoderThreads, OneThreadPerTwentyMillionPixelsASecondUpToLibVlcsOwnCount) {
  struct Case {
    QSize size;
    std::optional<double> fps;
    int cores;
    int threads;
  };
  const Case cases[] = {
      {{320, 180}, 25.0, 6, 1},
      {{640, 360}, 25.0, 2, 1},
      {{1280, 720}, 25.0, 15, 2},
      {{1920, 1080}, 30.0, 15, 4},
      {{1920, 1080}, 60.0, 2, 3},
      {{3840, 2160}, 60.0, 15, 16},
      // Unknown: libVLC's own count.
      {{1920, 1080}, std::nullopt, 15, 0},
      {{0, 1080}, 25.0, 15, 0},
      {{640, 360}, 0.0, 15, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(decoder_threads::for_picture(c.size, c.fps, c.cores), c.threads)
        << c.size.width() << "x" << c.size.height() << " at " << c.fps.value_or(-1) << " fps on " << c.cores;
}

// A count in the user's own options wins over ours; other options that merely begin alike do not.
TEST(DecoderThreads, TheUsersOwnCountWins) {
  EXPECT_TRUE(decoder_threads::set_by_user({"--network-caching=3000", "--avcodec-threads=8"}));
  EXPECT_TRUE(decoder_threads::set_by_user({"--avcodec-threads"}));
  EXPECT_FALSE(decoder_threads::set_by_user({"--avcodec-threads-extra=1", "--avcodec-hw=none"}));
  EXPECT_FALSE(decoder_threads::set_by_user({}));
}

}  // namespace
