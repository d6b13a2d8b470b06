/*
 * Drives a video block through the states a user can meet and saves a picture of each, with a few
 * checks that the state was really reached. A block is made and shown, pushed into its state by
 * driver or resolver signals, then grabbed, written to disk and deleted. The script object
 * outlives the blocks, so a change to it is undone or replaced before a later state that needs
 * something else.
 */
#include "video_block_fixture.h"

namespace {

// One picture of a block in each state, for a person to look at: /tmp/block-<state>.png.
class VideoBlockScreens : public VideoBlockTest {
 protected:
  void SetUp() override {
    VideoBlockTest::SetUp();
    show_at(host, {640, 360});
  }

  VideoBlock* shown_block() {
    VideoBlock* block = make_block();
    block->show();
    settle();
    return block;
  }

  // Takes over the block and deletes it at the end, so the caller must assign a new one before
  // going on.
  static void save(VideoBlock* block, const char* state) {
    settle();
    const QImage image = block->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The grabbed image counts device pixels while size() is logical: at a ratio of 2, a 640x360
    // block gives 1280x720.
    ASSERT_EQ(image.size(), block->size() * image.devicePixelRatio());
    EXPECT_TRUE(image.save(QStringLiteral("/tmp/block-%1.png").arg(state))) << state;
    delete block;
  }
};

TEST_F(VideoBlockScreens, EveryState) {
  VideoBlock* block = shown_block();
  EXPECT_EQ(block->video_status()->status_text(), "Initializing");
  save(block, "initializing");

  block = shown_block();
  block->set_video(url_video("https://example.com/watch?v=7"));
  Q_EMIT resolvers.last()->update_status("Picking URL resolvers");
  EXPECT_TRUE(block->video_status()->isVisible());
  save(block, "resolving");

  // A held load does not finish by itself, which keeps the block loading while the 45 percent
  // report comes in.
  script.hold_load = true;
  block = shown_block();
  block->set_video(local_video());
  Q_EMIT block->video_driver()->update_status("Buffering", 45);
  EXPECT_EQ(block->video_status()->percent(), 45);
  save(block, "loading");
  script.hold_load = false;

  set_setting("player/show_overlay_border", true);
  script.media = media_with(LENGTH, 1);
  Video video = local_video("Holiday at the lake.mp4");
  video.color = QColor(24, 133, 226);
  video.loop_start = 20000;
  video.loop_end = 80000;
  video.volume = 0.6;
  video.is_paused = false;
  block = shown_block();
  block->set_video(video);
  // 42000 lies inside the 20000 to 80000 loop, so the seek is kept and not sent to the loop start.
  block->seek(42000);
  block->rate_increase();
  block->set_is_active(true);
  EXPECT_TRUE(block->overlay()->isVisible());
  EXPECT_TRUE(block->overlay()->border()->isVisible());
  save(block, "ready");

  // A length of -1 makes the media live. The 3725000 ms reported below are 1 h 2 min 5 s.
  script.media = media_with(-1, 1);
  Video live = url_video("rtsp://example.com/live/camera-1");
  live.color = QColor(229, 158, 37);
  block = shown_block();
  block->set_video(live);
  Q_EMIT block->video_driver()->time_changed(3725000);
  EXPECT_FALSE(block->overlay()->progress_bar()->isVisible());
  save(block, "ready-live");
  script.media.reset();

  block = shown_block();
  block->set_video(local_video());
  Q_EMIT block->video_driver()->error("Failed to load media");
  EXPECT_EQ(block->video_status()->icon(), "error");
  save(block, "error");

  block = shown_block();
  block->set_video(url_video("https://example.com/watch?v=8"));
  // The icon depends on who fails: the driver's error above gives "error", the resolver's gives
  // "network-error".
  Q_EMIT resolvers.last()->update_status("Stream is offline");
  Q_EMIT resolvers.last()->error();
  EXPECT_EQ(block->video_status()->icon(), "network-error");
  save(block, "network-error");

  script.hold_load = true;
  block = shown_block();
  block->set_video(local_video());
  // Completes the held load by hand, so that reset() acts on a loaded block.
  frame(block)->finish_load();
  block->reset();
  EXPECT_EQ(block->video_status()->icon(), "processing");
  EXPECT_FALSE(block->overlay()->player_controls()->isVisible());
  save(block, "processing");
}

}  // namespace
