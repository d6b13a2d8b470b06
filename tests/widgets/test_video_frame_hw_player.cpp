// The players of one hardware worker start one at a time: each holds the worker's start-up
// semaphore from its set-up until its load is done or it is cleaned up, and gives it back once.
#include "test_video_frame_hw_support.h"

#include "settings/settings.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/player_process_single_vlc_hw.h"
#include "vlc_player/video_driver_threaded.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A player as a hardware worker places it, with a driver at the other end of its channel.
struct WorkerPlayer {
  WorkerPlayer(InstanceVLC& instance, const InitSemaphore& semaphore)
      : semaphore(semaphore),
        player(std::make_unique<PlayerProcessSingleVLCHW>(
            QStringLiteral("0123456789abcdef"), [this](const QString&) { ++releases; },
            QVariantMap{{PlayerProcessSingleVLCHW::INIT_SEMAPHORE, QVariant::fromValue(semaphore)}},
            instance.vlc_instance(), [this](const QString&) { ++crashes; }, driver.cmd_child_pipe())) {}

  ~WorkerPlayer() {
    if (releases == 0) cleanup();
  }

  // As a frame does; returns once the player has released itself.
  void cleanup() {
    driver.cleanup();
    if (hw_test::wait_until([this] { return releases > 0; })) return;
    ADD_FAILURE() << "the player never released itself";
    // Still waiting for its turn: let it go, so that a failing test ends instead of hanging.
    semaphore->release();
  }

  InitSemaphore semaphore;
  VLCVideoDriverThreaded driver;
  QSignalSpy loaded{&driver, &VLCVideoDriver::load_finished};
  QSignalSpy errors{&driver, &VLCVideoDriver::error};
  std::atomic<int> releases{0};
  std::atomic<int> crashes{0};
  std::unique_ptr<PlayerProcessSingleVLCHW> player;
};

class HwWorkerPlayers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hw_test::load_libvlc();
    instance_ = new InstanceVLC(log_level::DISABLED, hw_test::DUMMY_OUTPUTS);
    instance_->init_instance();
  }
  static void TearDownTestSuite() {
    delete instance_;
    instance_ = nullptr;
  }

  // A load that hangs ends long before the test's own limits.
  void SetUp() override { Settings::instance().set("player/video_init_timeout", 10); }
  void TearDown() override { Settings::instance().reset("player/video_init_timeout"); }

  std::unique_ptr<WorkerPlayer> make_player() { return std::make_unique<WorkerPlayer>(*instance_, semaphore); }
  // The holder has it once nobody else can take it.
  bool wait_held() {
    return hw_test::wait_until([this] { return semaphore->available() == 0; });
  }

  InitSemaphore semaphore = std::make_shared<QSemaphore>(1);

 private:
  inline static InstanceVLC* instance_ = nullptr;
};

TEST_F(HwWorkerPlayers, TheSecondPlayerLoadsOnlyAfterTheFirstLoadIsDone) {
  auto first = make_player();
  ASSERT_TRUE(wait_held());
  auto second = make_player();
  QStringList order;
  QObject::connect(&first->driver, &VLCVideoDriver::load_finished, [&] { order << "first"; });
  QObject::connect(&second->driver, &VLCVideoDriver::load_finished, [&] { order << "second"; });
  // Asked first, yet it waits in its set-up until the first player's load is done.
  second->driver.load_video(hw_test::input("clip.webm"));
  first->driver.load_video(hw_test::input("clip.mp4"));
  ASSERT_TRUE(hw_test::wait_count(second->loaded, 1));
  ASSERT_EQ(first->loaded.count(), 1);
  EXPECT_EQ(order, QStringList({"first", "second"}));
  // Both loads are done: nobody holds it, and nobody gave it back twice.
  EXPECT_EQ(semaphore->available(), 1);
  first->cleanup();
  second->cleanup();
  EXPECT_EQ(semaphore->available(), 1);
  EXPECT_EQ(first->crashes + second->crashes, 0);
}

TEST_F(HwWorkerPlayers, ACleanupBeforeTheLoadEndsLetsTheNextPlayerStart) {
  auto first = make_player();
  ASSERT_TRUE(wait_held());
  auto second = make_player();
  second->driver.load_video(hw_test::input("clip.mp4"));
  first->cleanup();
  ASSERT_TRUE(hw_test::wait_count(second->loaded, 1));
  EXPECT_EQ(semaphore->available(), 1);
}

TEST_F(HwWorkerPlayers, AFailedLoadLetsTheNextPlayerStart) {
  auto failing = make_player();
  ASSERT_TRUE(wait_held());
  auto next = make_player();
  next->driver.load_video(hw_test::input("clip.mp4"));
  failing->driver.load_video(hw_test::input("garbage.mkv"));
  ASSERT_TRUE(hw_test::wait_count(failing->errors, 1));
  // The interface answers every error with a cleanup.
  failing->cleanup();
  ASSERT_TRUE(hw_test::wait_count(next->loaded, 1));
  EXPECT_EQ(next->errors.count(), 0);
  EXPECT_EQ(semaphore->available(), 1);
}

TEST_F(HwWorkerPlayers, AfterManyPlayersCameAndWentTheyStillStartOneAtATime) {
  for (int i = 0; i < 4; ++i) {
    auto player = make_player();
    player->driver.load_video(hw_test::input(i % 2 ? "clip.webm" : "clip.mp4"));
    ASSERT_TRUE(hw_test::wait_count(player->loaded, 1)) << "load " << i;
    player->cleanup();
  }
  EXPECT_EQ(semaphore->available(), 1);
  auto holder = make_player();
  ASSERT_TRUE(wait_held());
  auto waiting = make_player();
  waiting->driver.load_video(hw_test::input("clip.mp4"));
  holder->driver.load_video(hw_test::input("clip.webm"));
  ASSERT_TRUE(hw_test::wait_count(waiting->loaded, 1));
  EXPECT_EQ(holder->loaded.count(), 1);
}

}  // namespace
