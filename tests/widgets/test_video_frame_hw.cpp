// The hardware back-end: a frame whose player runs in a worker process and draws into the
// frame's native window, and the video driver manager that builds the frames of every back-end.
#include "test_video_frame_hw_support.h"

#include "../utils/log_capture.h"
#include "player/context.h"
#include "player/managers/video_blocks_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "settings/settings.h"
#include "vlc_player/instance_process_vlc_hw.h"
#include "vlc_player/process_manager_vlc.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_vlc_hw.h"
#include "widgets/video_frame_vlc_hw_sp.h"
#include "widgets/video_frame_vlc_hw_surface.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Settings outlive a single test, so every key set here is reset in TearDown. A test that changes
// further keys has to reset those itself, as the reload test does with the driver and the libVLC
// options.
struct HwFrameTest : ::testing::Test {
  void SetUp() override {
    Settings::instance().set("player/video_init_timeout", 10);
    // Workers forward their debug records into this process's log.
    Settings::instance().set("logging/log_level", log_level::DEBUG);
  }
  void TearDown() override {
    Settings::instance().reset("player/video_init_timeout");
    Settings::instance().reset("logging/log_level");
  }
};

// Takes one clip through the whole life of a worker: load, running clock, pause, release of the
// player and end of the process. The log is judged only after both cleanups, when the worker's
// last records have had their chance to arrive.
TEST_F(HwFrameTest, PlaysAClipFromAWorkerThatEndsWithItsLastPlayer) {
  LogCapture log;
  ProcessManagerVLC manager(InstanceProcessVLCHW::WORKER_CLASS);
  QWidget window;
  window.resize(400, 300);
  // The window becomes the frame's parent. Being declared after the manager it is destroyed first,
  // so the frame never outlives the process manager it points to.
  auto* frame = VideoFrameVLC::create<VideoFrameVLCHW>(hw_test::DUMMY_OUTPUTS, &manager, &window);
  frame->resize(400, 300);
  window.show();
  EXPECT_EQ(frame->is_opengl(), std::optional<bool>(true));
  // The spies are connected before the load, so no report can slip past them.
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy times(frame, &VideoFrameVLC::time_changed);
  QSignalSpy statuses(frame, &VideoFrameVLC::playback_status_changed);
  QSignalSpy errors(frame, &VideoFrameVLC::error);

  frame->load_video(hw_test::input("clip.mp4", false, frame->size()));
  ASSERT_TRUE(hw_test::wait_count(ready, 1)) << log.text().toStdString();
  // Any length from 5800 to 6200 passes.
  EXPECT_NEAR(double(frame->length()), 6000, 200);
  ASSERT_EQ(frame->video_tracks().size(), 1);
  // These are the dimensions of the clip itself, not the 400 by 300 of the frame it is drawn into.
  EXPECT_EQ(frame->video_tracks().begin()->second.video_dimensions, QSize(320, 180));
  // The clock runs in the worker and its reports arrive here.
  ASSERT_TRUE(hw_test::wait_until([&] { return !times.isEmpty() && times.last().first().toLongLong() > 0; }));
  // The pause is a request to another process, so its effect is known only when a status report
  // comes back. The last report counts, since earlier ones may still say that the clip plays.
  frame->set_pause(true);
  ASSERT_TRUE(hw_test::wait_until([&] { return !statuses.isEmpty() && statuses.last().first().toBool(); }));
  EXPECT_EQ(errors.count(), 0);

  // The frame goes before the manager: releasing the only player is what makes the worker end by
  // itself, and the manager then has nothing to kill.
  frame->cleanup();
  manager.cleanup();
  EXPECT_TRUE(manager.active_instances().empty());
  const QString text = log.text();
  // Acquired and released must both be there: a player that kept the semaphore would block the
  // next one in the same worker.
  EXPECT_TRUE(text.contains("| PlayerProcessSingleVLCHW | DEBUG | Semaphore acquired")) << text.toStdString();
  EXPECT_TRUE(text.contains("| PlayerProcessSingleVLCHW | DEBUG | Semaphore released"));
  // The worker ended on its own once its only player was released.
  EXPECT_FALSE(text.contains("Force terminating child processes...")) << text.toStdString();
}

// Both hardware frames: the native window reaches 2 pixels past every edge of the frame, also
// before anything is loaded.
TEST_F(HwFrameTest, TheVideoSurfaceOverlapsTheFrameByTwoPixels) {
  hw_test::load_libvlc();
  ProcessManagerVLC manager(InstanceProcessVLCHW::WORKER_CLASS);
  QWidget window;
  // The second back-end plays inside this process, so its frame is made without a process manager.
  const QList<VideoFrameVLC*> frames{VideoFrameVLC::create<VideoFrameVLCHW>(hw_test::DUMMY_OUTPUTS, &manager, &window),
                                     VideoFrameVLC::create<VideoFrameVLCHWSP>(hw_test::DUMMY_OUTPUTS, &window)};
  window.show();
  for (VideoFrameVLC* frame : frames) {
    frame->resize(400, 300);
    QCoreApplication::processEvents();
    // The frame is 400 by 300, so 2 pixels on each side give 400 + 2 + 2 = 404 and 300 + 2 + 2 =
    // 304, starting at -2, -2.
    EXPECT_EQ(frame->video_surface()->geometry(), QRect(-2, -2, 404, 304)) << frame->metaObject()->className();
    EXPECT_TRUE(frame->video_surface()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // internalWinId() only reports a window that exists already, whereas winId() would create one
    // and make this check pass by itself.
    EXPECT_TRUE(frame->video_surface()->internalWinId() != 0) << "the surface is a native window";
    frame->cleanup();
  }
}

TEST(HwSurface, OnlyX11WindowsAreHandedToLibVLC) {
  QWidget frame;
  QWidget* surface = hw_surface::make(&frame);
  // Tests run offscreen; under X11 the id would be the surface's window.
  const std::optional<quint64> id = hw_surface::native_id(surface);
  // Both branches compare the whole optional: the window's id under xcb, and no value at all on
  // other platforms, even though the surface has a native window there too, as the last check
  // shows.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) EXPECT_EQ(id, std::optional<quint64>(surface->winId()));
  else EXPECT_EQ(id, std::nullopt);
  EXPECT_NE(surface->internalWinId(), 0u);
}

struct DriverCase {
  VideoDriver driver;
  const char* frame_class;
  // True for VLC_HW alone, the one back-end here whose players live in worker processes.
  bool makes_process_manager;
};

class VideoDriverFactory : public ::testing::TestWithParam<DriverCase> {};

TEST_P(VideoDriverFactory, BuildsTheFrameOfTheChosenBackEnd) {
  hw_test::load_libvlc();
  Settings::instance().set("player/video_driver", QVariant::fromValue(GetParam().driver));
  Context ctx;
  QObject owner;
  QWidget parent;
  {
    // The inner scope ends the manager before the driver setting is reset, so it lives under one
    // driver from start to finish.
    VideoDriverManager manager(ctx, &owner);
    // The first call yields the builder for the driver that is set, the second one builds the
    // frame with its options and parent.
    VideoFrameVLC* frame = ctx.video_driver()(hw_test::DUMMY_OUTPUTS, &parent);
    EXPECT_STREQ(frame->metaObject()->className(), GetParam().frame_class);
    EXPECT_EQ(frame->parentWidget(), &parent);
    EXPECT_EQ(manager.process_manager() != nullptr, GetParam().makes_process_manager);
    // A worker-based frame has to use the very process manager that the driver manager owns,
    // because that is the one whose workers manager.cleanup() ends.
    if (auto* hw = qobject_cast<VideoFrameVLCHW*>(frame)) {
      EXPECT_EQ(hw->process_manager(), manager.process_manager());
    }
    frame->cleanup();
    manager.cleanup();
  }
  Settings::instance().reset("player/video_driver");
}

INSTANTIATE_TEST_SUITE_P(Backends, VideoDriverFactory,
                         ::testing::Values(DriverCase{VideoDriver::DUMMY, "VideoFrameDummy", false},
                                           DriverCase{VideoDriver::VLC_HW, "VideoFrameVLCHW", true},
                                           DriverCase{VideoDriver::VLC_HW_SP, "VideoFrameVLCHWSP", false}),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // Names each case after the stored form of its driver. gtest wants
                           // these names unique and made of letters, digits and underscores, which
                           // a new driver's stored form must respect.
                           return enum_stored(info.param.driver).toStdString();
                         });

// A change of "player/video_driver" takes effect through a reload of every video: the blocks
// close, the process manager goes with its workers, and the blocks come back on the new back-end.
TEST_F(HwFrameTest, AReloadMovesEveryVideoToTheBackEndNowChosen) {
  hw_test::load_libvlc();
  LogCapture log;
  Settings& settings = Settings::instance();
  // Without a native window (offscreen) libVLC takes the output it is told.
  settings.set("misc/vlc_options", QStringLiteral("--vout=dummy --aout=dummy"));
  settings.set("player/video_driver", QVariant::fromValue(VideoDriver::VLC_HW));
  auto player = std::make_unique<Player>();
  player->show();
  auto* blocks_manager = player->manager<VideoBlocksManager>();
  auto* driver_manager = player->manager<VideoDriverManager>();
  // A block that is not initialized yet counts as "loading", so its frame is not touched too
  // early. The waits compare the whole list: {"VideoFrameVLCHW", "loading"} is not enough, and
  // neither is a missing or an additional block.
  const auto backends = [&] {
    QStringList names;
    for (VideoBlock* block : blocks_manager->blocks())
      names << (block->is_video_initialized() ? block->video_driver()->metaObject()->className() : "loading");
    return names;
  };
  blocks_manager->add_videos(
      {Video::from_uri(hw_test::media("clip.mp4")), Video::from_uri(hw_test::media("clip.webm"))});
  ASSERT_TRUE(hw_test::wait_until([&] {
    return backends() == QStringList({"VideoFrameVLCHW", "VideoFrameVLCHW"});
  })) << backends().join(' ').toStdString();
  ProcessManagerVLC* workers = driver_manager->process_manager();
  ASSERT_NE(workers, nullptr);
  // Two videos, yet one instance: both players share a single worker.
  ASSERT_EQ(workers->active_instances().size(), 1u);
  // The raw pointer dangles once the reload has deleted the manager. QPointer turns null at that
  // moment, which is how the deletion is checked below.
  const QPointer<QObject> old_workers(workers);

  settings.set("player/video_driver", QVariant::fromValue(VideoDriver::VLC_HW_SP));
  blocks_manager->reload_videos();
  ASSERT_TRUE(hw_test::wait_until([&] {
    return backends() == QStringList({"VideoFrameVLCHWSP", "VideoFrameVLCHWSP"});
  })) << backends().join(' ').toStdString();
  // The new back-end needs no workers, so no process manager may take the old one's place.
  EXPECT_EQ(driver_manager->process_manager(), nullptr);
  EXPECT_TRUE(old_workers.isNull());
  // The workers ended with their last players; none had to be killed.
  EXPECT_TRUE(log.text().contains("Waiting for processes to shut down..."));
  // The record checked just above shows that the shutdown was reached; without it, the absence of
  // this one would say nothing.
  EXPECT_FALSE(log.text().contains("Force terminating child processes...")) << log.text().toStdString();

  settings.set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
  blocks_manager->reload_videos();
  ASSERT_TRUE(hw_test::wait_until([&] {
    return backends() == QStringList({"VideoFrameDummy", "VideoFrameDummy"});
  })) << backends().join(' ').toStdString();
  // The blocks close while their manager still exists. After player.reset() both manager pointers
  // dangle, and only then are the settings put back, so the player never sees them change.
  blocks_manager->close_all();
  player.reset();
  settings.reset("misc/vlc_options");
  settings.reset("player/video_driver");
}

}  // namespace
