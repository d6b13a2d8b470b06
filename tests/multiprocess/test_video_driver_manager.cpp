// The video driver manager owns the process manager of the multi-process back-ends and makes a
// crash in a worker the program's fatal error.
#include "common/crash_death_test.h"
#include "player/context.h"
#include "player/managers/video_driver_manager.h"
#include "settings/settings.h"
#include "vlc_player/process_manager_vlc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct DriverManagerFixture {
  explicit DriverManagerFixture(VideoDriver driver) {
    Settings::instance().set("player/video_driver", QVariant::fromValue(driver));
    manager = std::make_unique<VideoDriverManager>(ctx, &owner);
  }
  ~DriverManagerFixture() {
    manager.reset();
    Settings::instance().reset("player/video_driver");
  }
  // What a video block reads for each new frame (building the frame itself is the back-end's
  // business).
  VideoFrameFactory factory() { return ctx.video_driver(); }

  Context ctx;
  QObject owner;
  std::unique_ptr<VideoDriverManager> manager;
};

class MultiProcessDrivers : public ::testing::TestWithParam<std::pair<VideoDriver, const char*>> {};

TEST_P(MultiProcessDrivers, EveryFactoryReadSharesOneProcessManagerUntilCleanup) {
  DriverManagerFixture fixture(GetParam().first);
  EXPECT_EQ(fixture.manager->process_manager(), nullptr);
  ASSERT_TRUE(fixture.factory());
  ProcessManagerVLC* first = fixture.manager->process_manager();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->worker_class(), GetParam().second);
  for (int i = 0; i < 9; ++i) fixture.factory();
  EXPECT_EQ(fixture.manager->process_manager(), first);
  // No worker runs yet: the levels have nowhere to go, and nothing breaks.
  fixture.manager->set_log_level(10);
  fixture.manager->set_log_level_vlc(10);

  fixture.manager->cleanup();
  EXPECT_EQ(fixture.manager->process_manager(), nullptr);
  fixture.factory();
  EXPECT_NE(fixture.manager->process_manager(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Drivers, MultiProcessDrivers,
                         ::testing::Values(std::make_pair(VideoDriver::VLC_SW, "InstanceProcessVLCSW"),
                                           std::make_pair(VideoDriver::VLC_HW, "InstanceProcessVLCHW")));

TEST(VideoDriverManagerProcesses, SingleProcessDriversNeverMakeAProcessManager) {
  for (const VideoDriver driver : {VideoDriver::DUMMY, VideoDriver::VLC_HW_SP}) {
    DriverManagerFixture fixture(driver);
    fixture.factory();
    fixture.manager->set_log_level(10);
    fixture.manager->cleanup();
    EXPECT_EQ(fixture.manager->process_manager(), nullptr) << enum_stored(driver).toStdString();
  }
}

TEST(VideoDriverManagerDeathTest, AWorkerCrashEndsTheProgramThroughTheExceptionDialog) {
  const QString report =
      QStringLiteral("Exception in thread\nTestPlayer-1\nstd::runtime_error: the decoder went wrong");
  std::unique_ptr<DriverManagerFixture> fixture;
  const QString text = crash_log_of([&] {
    fixture = std::make_unique<DriverManagerFixture>(VideoDriver::VLC_SW);
    fixture->factory();
    // What a worker's crash writes into the manager's inbox.
    fixture->manager->process_manager()->cmd_send_self(QStringLiteral("crash_all"), report);
  });
  EXPECT_TRUE(text.contains("| UNHANDLED | CRITICAL | Traceback (most recent call last):")) << text.toStdString();
  EXPECT_TRUE(text.contains("PlayerException: " + report));
  EXPECT_TRUE(text.contains("| Test | INFO | Dialog shows: ")) << text.toStdString();
  EXPECT_EQ(text.count(report), 2);
}

}  // namespace
