// The single-process hardware back-end: every video has a libVLC instance of its own, made and
// released on the player's own thread while the interface waits.
#include "test_video_frame_hw_support.h"

#include "../utils/log_capture.h"
#include "player/context.h"
#include "player/managers/video_driver_manager.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "vlc_player/player_process_single_vlc_hw_sp.h"
#include "vlc_player/player_texts.h"
#include "vlc_player/video_driver_vlc_hw_sp.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_vlc_hw_sp.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh window, which is the parent of the frames it makes and deletes them with
// itself.
class HwSpFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // Here libVLC runs in the test process itself, so it has to be loaded before the first frame
    // is built.
    hw_test::load_libvlc();
    Settings::instance().set("player/video_init_timeout", 10);
    window.resize(400, 300);
  }
  void TearDown() override { Settings::instance().reset("player/video_init_timeout"); }

  VideoFrameVLCHWSP* make_frame(const QStringList& options = hw_test::DUMMY_OUTPUTS) {
    auto* frame = VideoFrameVLC::create<VideoFrameVLCHWSP>(options, &window);
    frame->resize(window.size());
    return frame;
  }
  // The cast is unchecked: pass only frames of the VLC_HW_SP back-end, since another driver type
  // would be undefined behaviour. The parameter has the base type because blocks hand out their
  // frames that way.
  static PlayerProcessSingleVLCHWSP* player(VideoFrameVLC* frame) {
    return static_cast<VideoDriverVLCHWSP*>(frame->video_driver())->player();
  }

  QWidget window;
};

TEST_F(HwSpFrame, ConstructionAndCleanupWaitForThePlayersThread) {
  LogCapture log;
  VideoFrameVLCHWSP* frame = make_frame();
  // Nothing was handled in between: the instance was made while the interface waited.
  EXPECT_TRUE(log.text().contains("| PlayerProcessSingleVLCHWSP | DEBUG | Player initialized"));
  // A started thread that still runs shows that the player stays on after making its instance,
  // ready for commands.
  EXPECT_TRUE(player(frame)->isRunning());
  EXPECT_EQ(frame->is_opengl(), std::optional<bool>(true));

  frame->cleanup();
  // Asked right after cleanup() with no wait in between, so cleanup() itself must have waited for
  // the thread. The player object remains and can still be queried.
  EXPECT_TRUE(player(frame)->isFinished());
  const QString text = log.text();
  // The expected order is command, player released, instance terminated, thread ended. indexOf()
  // gives -1 for a missing record, and the chain catches that at any place: with released_at at
  // -1, for example, cleanup_at < released_at is false.
  const int cleanup_at = text.indexOf("| DEBUG | cmd_cleanup called");
  const int released_at = text.indexOf("| DEBUG | Player released");
  const int terminating_at = text.indexOf("| DEBUG | VLC instance terminating");
  const int ended_at = text.indexOf("| DEBUG | Terminating player thread");
  EXPECT_TRUE(cleanup_at >= 0 && cleanup_at < released_at && released_at < terminating_at && terminating_at < ended_at)
      << text.toStdString();
}

TEST_F(HwSpFrame, PlaysPausesAndSeeksAClipInsideTheInterfaceProcess) {
  VideoFrameVLCHWSP* frame = make_frame();
  window.show();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy times(frame, &VideoFrameVLC::time_changed);
  QSignalSpy statuses(frame, &VideoFrameVLC::playback_status_changed);
  QSignalSpy errors(frame, &VideoFrameVLC::error);

  frame->load_video(hw_test::input("clip.webm", false, frame->size()));
  ASSERT_TRUE(hw_test::wait_count(ready, 1));
  EXPECT_NEAR(double(frame->length()), 6000, 200);
  // Waits for a time above zero, since a first report of 0 would not show that the clock runs.
  ASSERT_TRUE(hw_test::wait_until([&] { return !times.isEmpty() && times.last().first().toLongLong() > 0; }));
  frame->set_pause(true);
  // The seek below is sent only once the pause is confirmed, so it reaches a player that stands
  // still.
  ASSERT_TRUE(hw_test::wait_until([&] { return !statuses.isEmpty() && statuses.last().first().toBool(); }));
  frame->set_time(3000);
  frame->set_pause(false);
  // last() needs no check for an empty list here, because the wait for the first time report has
  // already filled it. The comparison is >= because the clock runs on after the seek and need not
  // report exactly 3000.
  ASSERT_TRUE(hw_test::wait_until([&] { return times.last().first().toLongLong() >= 3000; }));
  EXPECT_EQ(errors.count(), 0);
  frame->cleanup();
  EXPECT_TRUE(player(frame)->isFinished());
}

TEST_F(HwSpFrame, APausedRecordLoadsPausedAtItsPosition) {
  VideoFrameVLCHWSP* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy times(frame, &VideoFrameVLC::time_changed);
  QSignalSpy statuses(frame, &VideoFrameVLC::playback_status_changed);
  MediaInput input = hw_test::input("clip.mp4", true, frame->size());
  // The position counts because hw_test::input() turns the random start off.
  input.video.current_position = 2000;
  frame->load_video(input);
  ASSERT_TRUE(hw_test::wait_count(ready, 1));
  ASSERT_TRUE(hw_test::wait_count(times, 1));
  // The first reports are checked, not the last: a clip that played briefly and was then paused
  // and moved back would end in the same state but fail here.
  EXPECT_EQ(statuses.first().first().toBool(), true);
  EXPECT_EQ(times.first().first().toLongLong(), 2000);
  frame->cleanup();
}

// A bad option makes libVLC refuse the instance: the block gets a load error, and the interface
// never waits for an instance that will not come.
TEST_F(HwSpFrame, AnInstanceThatCannotBeMadeEndsInALoadError) {
  LogCapture log;
  QStringList options = hw_test::DUMMY_OUTPUTS;
  options << "--no-such-option-anywhere";
  // make_frame() must return although the instance is refused, otherwise the test would hang at
  // this line. The failure surfaces only later, as the answer to load_video().
  VideoFrameVLCHWSP* frame = make_frame(options);
  QSignalSpy errors(frame, &VideoFrameVLC::error);
  QSignalSpy crashes(frame, &VideoFrameVLC::crash);
  frame->load_video(hw_test::input("clip.mp4"));
  ASSERT_TRUE(hw_test::wait_count(errors, 1));
  EXPECT_EQ(errors.first().first().toString(), QString::fromLatin1(player_error::FAILED_TO_LOAD_MEDIA));
  EXPECT_TRUE(log.text().contains("| PlayerProcessSingleVLCHWSP | ERROR | VLC failed to initialize"));
  // The error cleaned the frame up, which ended the player's thread.
  EXPECT_TRUE(player(frame)->isFinished());
  // Gives a crash signal that is still queued the chance to arrive before the count is taken; the
  // end of the thread after a load error must not be taken for a crash.
  QCoreApplication::processEvents();
  EXPECT_EQ(crashes.count(), 0);
}

TEST_F(HwSpFrame, TheVideoDriverManagerPassesALibVLCLogLevelToEveryBlock) {
  Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::VLC_HW_SP));
  Context ctx;
  QObject owner;
  VideoBlocks blocks;
  // The manager is given no blocks directly. It shares this list through the context, so only what
  // is appended to it can be reached.
  ctx.video_blocks = &blocks;
  VideoDriverManager manager(ctx, &owner);
  for (int i = 0; i < 3; ++i) blocks.append(new VideoBlock(ctx, &window));
  // A closed block is no longer in the grid and is left alone.
  auto* closed = new VideoBlock(ctx, &window);
  // The block left out of the list is compared with its own earlier level, so the test does not
  // depend on what the default is.
  const int before = player(closed->video_driver())->log_level_vlc();

  manager.set_log_level_vlc(log_level::DEBUG);
  // Read without any wait, so the level must be in place in each player when set_log_level_vlc()
  // returns.
  for (VideoBlock* block : blocks) EXPECT_EQ(player(block->video_driver())->log_level_vlc(), log_level::DEBUG);
  EXPECT_EQ(player(closed->video_driver())->log_level_vlc(), before);
  EXPECT_EQ(manager.process_manager(), nullptr);
  Settings::instance().reset("player/video_driver");
}

}  // namespace
