// The software back-end end to end inside the test: real software workers started from this
// executable, real frames on the offscreen platform, and the generated clips. What the frames
// show is read from their pixmap items and views.
#include "multiprocess/instance_process.h"
#include "multiprocess/shared_block.h"
#include "settings/settings.h"
#include "vlc_player/instance_process_vlc_sw.h"
#include "vlc_player/process_manager_vlc.h"
#include "vlc_player/video_driver_vlc_sw.h"
#include "vlc_player/vlc_test_support.h"
#include "widgets/video_frame_vlc_sw.h"
#include "widgets/video_status.h"
#include "widgets/video_surface_sw.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/mman.h>

namespace {

MediaInput input(const QString& file, bool paused = false) {
  Video video = Video::from_uri(test_media(file));
  video.is_paused = paused;
  video.is_start_random = false;
  video.aspect_mode = VideoAspect::FIT;
  return MediaInput(video.uri.text(), false, false, QSize(320, 180), video);
}

bool is_black(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  return true;
}

// Shared-memory names in /dev/shm that contain the text (blocks, and locks as "sem.").
QStringList shared_names_with(const QString& text) {
  return QDir("/dev/shm").entryList(QDir::Files | QDir::System | QDir::Hidden).filter(text);
}

class SoftwareBackend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { load_libvlc_once(); }

  void SetUp() override {
    Settings& settings = Settings::instance();
    settings.set("player/video_driver_players", 2);
    settings.set("player/video_init_timeout", 20);
    settings.set("misc/vlc_options", "--aout=dummy");
    // Workers read the file.
    settings.sync();
    // Workers start from this test's file by name: also when the test runs under a checker such
    // as valgrind, whose own file the running process otherwise is.
    manager = std::make_unique<ProcessManagerVLC>(InstanceProcessVLCSW::WORKER_CLASS,
                                                  QCoreApplication::applicationFilePath());
  }

  void TearDown() override {
    for (VideoFrameVLCSW* frame : frames) {
      frame->cleanup();
      delete frame;
    }
    frames.clear();
    manager->cleanup();
    manager.reset();
    for (const char* key : {"player/video_driver_players", "player/video_init_timeout", "misc/vlc_options"})
      Settings::instance().reset(key);
    Settings::instance().sync();
  }

  VideoFrameVLCSW* make_frame(QSize size = {320, 180}) {
    auto* frame = VideoFrameVLC::create<VideoFrameVLCSW>({}, manager.get(), nullptr);
    frame->resize(size);
    frame->show();
    frames.push_back(frame);
    return frame;
  }

  static VideoDriverVLCSW* driver_of(VideoFrameVLCSW* frame) {
    return static_cast<VideoDriverVLCSW*>(frame->video_driver());
  }
  static QImage picture_of(VideoFrameVLCSW* frame) { return frame->surface()->picture(); }
  // The surface as the screen shows it.
  static QImage painted(VideoFrameVLCSW* frame) {
    return frame->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Handles events for a while, so that pictures keep arriving: a window in which something
  // must not happen. Pictures that must come are waited for with process_events_until.
  static void play_for(int ms) {
    process_events_until([] { return false; }, ms);
  }

  std::unique_ptr<ProcessManagerVLC> manager;
  std::vector<VideoFrameVLCSW*> frames;
};

TEST_F(SoftwareBackend, ABlackFrameOfTheVideoSizeComesFirstThenTheMovingPicture) {
  VideoFrameVLCSW* frame = make_frame();
  VideoDriverVLCSW* driver = driver_of(frame);
  QList<QImage> first_shown;
  // Queued after the driver's own handler of the same signal: runs right after it.
  QObject::connect(
      driver, &VideoDriverVLCSW::set_dummy_frame_sig, frame, [&] { first_shown.append(picture_of(frame)); },
      Qt::QueuedConnection);
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy errors(frame, &VideoFrameVLC::error);
  frame->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() + errors.count() > 0; }));
  ASSERT_EQ(errors.count(), 0) << errors.first().first().toString().toStdString();
  ASSERT_EQ(first_shown.size(), 1);
  EXPECT_EQ(first_shown.first().size(), QSize(320, 180));
  EXPECT_TRUE(is_black(first_shown.first()));
  EXPECT_EQ(driver->frame_size(), QSize(320, 180));

  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(frame)); })) << "no picture came";
  const QImage early = picture_of(frame);
  EXPECT_TRUE(process_events_until([&] { return picture_of(frame) != early; })) << "the picture does not move";
  EXPECT_NEAR(frame->media()->length, 6000, 100);
}

TEST_F(SoftwareBackend, PausingFreezesThePictureAndPlayingMovesItAgain) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy status(frame, &VideoFrameVLC::playback_status_changed);
  frame->load_video(input("clip.webm"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0; }));
  ASSERT_TRUE(process_events_until([&] { return status.count() > 0 && !is_black(picture_of(frame)); }));
  status.clear();

  frame->set_pause(true);
  ASSERT_TRUE(process_events_until([&] { return status.count() > 0; }));
  EXPECT_TRUE(status.first().first().toBool());
  play_for(500);
  const QImage paused = picture_of(frame);
  play_for(1000);
  EXPECT_EQ(picture_of(frame), paused);
  EXPECT_FALSE(is_black(paused));

  status.clear();
  frame->play();
  ASSERT_TRUE(process_events_until([&] { return status.count() > 0; }));
  EXPECT_TRUE(process_events_until([&] { return picture_of(frame) != paused; })) << "the picture does not move";
}

TEST_F(SoftwareBackend, AVideoLoadedPausedShowsItsFirstPicture) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  frame->load_video(input("clip.mp4", true));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0; }));
  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(frame)); }));
  const QImage shown = picture_of(frame);
  play_for(1000);
  EXPECT_EQ(picture_of(frame), shown);
}

// Without a video track there is no size to wait for: the media loads once, without a decoder.
TEST_F(SoftwareBackend, AudioOnlyMediaLoadsWithoutADecoderAndShowsThePlaceholder) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy errors(frame, &VideoFrameVLC::error);
  QSignalSpy frames(frame->video_driver(), SIGNAL(set_dummy_frame_sig()));
  frame->load_video(input("audio.mp3"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() + errors.count() > 0; }));
  ASSERT_EQ(errors.count(), 0) << errors.first().first().toString().toStdString();
  EXPECT_TRUE(frame->media()->is_audio_only());
  EXPECT_FALSE(frame->audio_only_placeholder()->isHidden());
  EXPECT_TRUE(frame->video_surface()->isHidden());
  EXPECT_EQ(frames.count(), 0);
}

// Videos of one worker use different slots; a released slot is the next video's.
TEST_F(SoftwareBackend, PlayersOfOneWorkerUseTheirOwnSlotsAndAFreedSlotIsReused) {
  VideoFrameVLCSW* first = make_frame();
  VideoFrameVLCSW* second = make_frame();
  ASSERT_EQ(manager->active_instances().size(), 1u);
  const std::shared_ptr<InstanceProcess> worker = manager->active_instances().front();
  const auto memory_of = [](VideoFrameVLCSW* frame) {
    return InstanceProcessVLCSW::player_shared_memory(driver_of(frame)->player());
  };
  ASSERT_TRUE(memory_of(first) && memory_of(second));
  EXPECT_EQ(memory_of(first)->name(), driver_of(first)->player().player_id());
  const QString first_slot = memory_of(first)->shared_lock().name();
  EXPECT_NE(first_slot, memory_of(second)->shared_lock().name());
  EXPECT_TRUE(first_slot.startsWith(worker->id()));

  QSignalSpy first_ready(first, &VideoFrameVLC::video_ready);
  QSignalSpy second_ready(second, &VideoFrameVLC::video_ready);
  first->load_video(input("clip.mp4"));
  second->load_video(input("clip.webm"));
  ASSERT_TRUE(process_events_until([&] { return first_ready.count() > 0 && second_ready.count() > 0; }));
  EXPECT_TRUE(process_events_until([&] { return !is_black(picture_of(first)) && !is_black(picture_of(second)); }));

  first->cleanup();
  ASSERT_TRUE(process_events_until([&] { return worker->player_count() == 1; }));
  VideoFrameVLCSW* third = make_frame();
  ASSERT_EQ(driver_of(third)->player().instance(), worker);
  EXPECT_EQ(memory_of(third)->shared_lock().name(), first_slot);
  QSignalSpy third_ready(third, &VideoFrameVLC::video_ready);
  third->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return third_ready.count() > 0; }));
  EXPECT_TRUE(process_events_until([&] { return !is_black(picture_of(third)); }));
}

TEST_F(SoftwareBackend, AfterEveryCleanupNoWorkerAndNoSharedNameRemain) {
  VideoFrameVLCSW* playing = make_frame();
  VideoFrameVLCSW* failing = make_frame();
  const std::shared_ptr<InstanceProcess> worker = manager->active_instances().front();
  const QStringList ids{worker->id(), driver_of(playing)->player().player_id(),
                        driver_of(failing)->player().player_id()};
  QSignalSpy ready(playing, &VideoFrameVLC::video_ready);
  QSignalSpy errors(failing, &VideoFrameVLC::error);
  playing->load_video(input("clip.mp4"));
  failing->load_video(input("garbage.mkv"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0 && errors.count() > 0; }));
  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(playing)); }));

  // An error cleans its frame up at once (the frame does it); the other is closed as a block would.
  EXPECT_FALSE(failing->is_video_initialized());
  playing->cleanup();
  EXPECT_FALSE(playing->is_video_initialized());
  ASSERT_TRUE(process_events_until([&] { return worker->process()->has_ended(); }));
  for (const QString& id : ids) EXPECT_EQ(shared_names_with(id), QStringList()) << id.toStdString();
}

// A worker that dies holding the frame lock never gives it back: the interface skips pictures
// and closes the frame anyway instead of waiting for ever.
TEST_F(SoftwareBackend, AFrameLockNeverGivenBackHangsNeitherPicturesNorCleanup) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  frame->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0 && !is_black(picture_of(frame)); }));
  const std::shared_ptr<SafeSharedMemory> memory =
      InstanceProcessVLCSW::player_shared_memory(driver_of(frame)->player());
  ASSERT_TRUE(memory);
  ASSERT_TRUE(memory->shared_lock().try_acquire_for(std::chrono::seconds(5)));

  play_for(300);
  const QImage held = picture_of(frame);
  play_for(int(2 * VideoDriverVLCSW::FRAME_LOCK_TIMEOUT.count()));
  EXPECT_EQ(picture_of(frame), held);

  QElapsedTimer cleanup_time;
  cleanup_time.start();
  frame->cleanup();
  // Bounded by the lock's time-out, not by the holder.
  EXPECT_LT(cleanup_time.elapsed(), 10 * VideoDriverVLCSW::FRAME_LOCK_TIMEOUT.count());
  EXPECT_FALSE(frame->is_video_initialized());
}

// A frame memory that cannot be had (here its name is taken; on a full /dev/shm its pages) fails
// that video's load only: the worker and its other video play on, and nothing crashes.
TEST_F(SoftwareBackend, AFrameMemoryThatCannotBeHadFailsThatLoadOnly) {
  VideoFrameVLCSW* failing = make_frame();
  VideoFrameVLCSW* playing = make_frame();
  const QString taken = driver_of(failing)->player().player_id();
  void* squatter = shared_block::create(taken, 1);
  QStringList crashes;
  QObject receiver;
  QObject::connect(manager.get(), &ProcessManager::crash, &receiver,
                   [&](const QString& text) { crashes.append(text); });
  QSignalSpy errors(failing, &VideoFrameVLC::error);
  QSignalSpy ready(playing, &VideoFrameVLC::video_ready);
  failing->load_video(input("clip.mp4"));
  playing->load_video(input("clip.webm"));
  const bool done = process_events_until([&] { return errors.count() > 0 && ready.count() > 0; });
  shared_block::remove_name(taken);
  ::munmap(squatter, 1);
  ASSERT_TRUE(done) << crashes.join("\n").toStdString();
  EXPECT_EQ(errors.first().first().toString(), "Memory not allocated");
  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(playing)); }));
  const QImage early = picture_of(playing);
  play_for(500);
  EXPECT_NE(picture_of(playing), early) << "the other video does not move";
  EXPECT_TRUE(crashes.isEmpty()) << crashes.join("\n").toStdString();
}

// A worker killed from outside fails its videos at once with the reason; the next video goes
// into a new worker and plays.
TEST_F(SoftwareBackend, AKilledWorkerFailsItsVideosAtOnceAndTheNextOneGetsANewWorker) {
  VideoFrameVLCSW* first = make_frame();
  VideoFrameVLCSW* second = make_frame();
  QSignalSpy first_ready(first, &VideoFrameVLC::video_ready);
  QSignalSpy second_ready(second, &VideoFrameVLC::video_ready);
  first->load_video(input("clip.mp4"));
  second->load_video(input("clip.webm"));
  ASSERT_TRUE(process_events_until([&] { return first_ready.count() > 0 && second_ready.count() > 0; }));
  const std::shared_ptr<InstanceProcess> worker = driver_of(first)->player().instance();
  QSignalSpy first_errors(first, &VideoFrameVLC::error);
  QSignalSpy second_errors(second, &VideoFrameVLC::error);

  ::kill(worker->process()->pid(), SIGKILL);
  ASSERT_TRUE(process_events_until([&] { return first_errors.count() > 0 && second_errors.count() > 0; }));
  EXPECT_EQ(first_errors.first().first().toString(), "Player process ended unexpectedly");
  EXPECT_EQ(second_errors.first().first().toString(), "Player process ended unexpectedly");
  EXPECT_FALSE(first->is_video_initialized());

  VideoFrameVLCSW* next = make_frame();
  EXPECT_NE(driver_of(next)->player().instance(), worker);
  QSignalSpy next_ready(next, &VideoFrameVLC::video_ready);
  next->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return next_ready.count() > 0; }));
  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(next)); }));
}

// The bounding box of what is not black.
QRect lit_rect(const QImage& image) {
  QRect lit;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 40) lit |= QRect(x, y, 1, 1);
  return lit;
}

// The picture fills the cell as the aspect mode says, enlarged by the zoom plus 5 %, cut at the
// cell's edges: judged by the pixels of a solid red clip on the painted surface.
struct ViewCase {
  VideoAspect aspect;
  double zoom;
  QSize frame;
  // The picture's size in the cell as a multiple of the frame's size, before the zoom.
  double width_factor;
  double height_factor;
};

TEST_F(SoftwareBackend, ThePictureIsPlacedByAspectAndZoomAndArrivesAtTheCellSize) {
  const ViewCase cases[] = {
      {VideoAspect::FIT, 1.0, {320, 180}, 1, 1},
      {VideoAspect::FIT, 1.0, {320, 320}, 16 / 9.0, 1},      // fills the square: the sides are cut
      {VideoAspect::NONE, 1.0, {320, 320}, 1, 9 / 16.0},     // the whole picture: bars above and below
      {VideoAspect::STRETCH, 1.0, {320, 320}, 1, 1},         // stretched to the square
      {VideoAspect::NONE, 1.0, {480, 180}, 320 / 480.0, 1},  // bars at the sides
      {VideoAspect::NONE, 0.5, {400, 300}, 1, 0.75},         // zoomed out: black all round
      {VideoAspect::FIT, 2.0, {640, 360}, 1, 1},             // larger than the video, zoomed in
  };
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  frame->load_video(input("red.mp4"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0; }));
  for (const ViewCase& view_case : cases) {
    frame->resize(view_case.frame);
    frame->set_aspect_ratio(view_case.aspect);
    frame->set_scale(view_case.zoom);
    const QString where = QString("%1 x%2 in %3x%4")
                              .arg(enum_stored(view_case.aspect))
                              .arg(view_case.zoom)
                              .arg(view_case.frame.width())
                              .arg(view_case.frame.height());
    const QSize cell = frame->surface()->size();
    ASSERT_EQ(cell, view_case.frame);
    const double zoom = view_case.zoom + VideoFrameVLCSW::ZOOM_MARGIN;
    const QSizeF shown(cell.width() * view_case.width_factor * zoom, cell.height() * view_case.height_factor * zoom);
    const QSize expected =
        QSizeF(std::min<double>(shown.width(), cell.width()), std::min<double>(shown.height(), cell.height())).toSize();
    // The worker makes the picture at the size it fills in the cell, nothing larger.
    ASSERT_TRUE(process_events_until([&] {
      const QSize size = picture_of(frame).size();
      return !is_black(picture_of(frame)) && std::abs(size.width() - expected.width()) <= 2 &&
             std::abs(size.height() - expected.height()) <= 2;
    })) << where.toStdString()
        << ": " << picture_of(frame).width() << "x" << picture_of(frame).height();
    const QImage screen = painted(frame);
    const QRect lit = lit_rect(screen);
    EXPECT_NEAR(lit.width(), expected.width(), 3) << where.toStdString();
    EXPECT_NEAR(lit.height(), expected.height(), 3) << where.toStdString();
    EXPECT_NEAR(lit.center().x(), cell.width() / 2.0, 2) << where.toStdString();
    EXPECT_NEAR(lit.center().y(), cell.height() / 2.0, 2) << where.toStdString();
    const QRgb middle = screen.pixel(cell.width() / 2, cell.height() / 2);
    EXPECT_GT(qRed(middle), 200) << where.toStdString();
    EXPECT_LT(qGreen(middle), 60) << where.toStdString();
  }
}

// A cell that is not seen costs no picture; seen again, it moves on.
TEST_F(SoftwareBackend, AHiddenFrameGetsNoNewPictures) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  frame->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0 && !is_black(picture_of(frame)); }));
  frame->hide();
  // What may still be under way when it hid.
  play_for(500);
  const QImage hidden = picture_of(frame);
  play_for(1500);
  EXPECT_EQ(picture_of(frame).cacheKey(), hidden.cacheKey()) << "a hidden frame got pictures";
  frame->show();
  EXPECT_TRUE(process_events_until([&] { return picture_of(frame) != hidden; })) << "the picture does not move";
}

// A live stream is paused by stopping it: the frame asks for the pause itself instead of a
// snapshot, and the last picture stays.
TEST_F(SoftwareBackend, TakingASnapshotPausesAndKeepsTheLastPicture) {
  VideoFrameVLCSW* frame = make_frame();
  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  QSignalSpy status(frame, &VideoFrameVLC::playback_status_changed);
  QSignalSpy snapshots(frame->video_driver(), &VLCVideoDriver::snapshot_taken);
  frame->load_video(input("clip.mp4"));
  ASSERT_TRUE(process_events_until([&] { return ready.count() > 0 && status.count() > 0; }));
  ASSERT_TRUE(process_events_until([&] { return !is_black(picture_of(frame)); }));
  status.clear();
  frame->take_snapshot();
  ASSERT_TRUE(process_events_until([&] { return status.count() > 0; }));
  EXPECT_TRUE(status.first().first().toBool());
  play_for(300);
  EXPECT_EQ(snapshots.count(), 0);
  EXPECT_FALSE(is_black(picture_of(frame)));
}

}  // namespace
