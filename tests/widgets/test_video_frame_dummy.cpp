/*
 * Exercises the dummy frame, which plays no media but runs a clock in steps of 100 ms over a fixed
 * length of 100000 ms, and the manager that picks it from the settings. Loading emits its first
 * signals before load_video() returns. Later time reports need a running event loop, which the
 * tests provide by waiting.
 */
#include "player/context.h"
#include "player/managers/video_driver_manager.h"
#include "settings/settings.h"
#include "widgets/video_frame_dummy.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One journal of every frame signal, in emission order.
struct Journal {
  QStringList events;
  // The lambdas hold this pointer, so a journal must not be moved and has to be alive whenever the
  // frame emits.
  explicit Journal(VideoFrameVLC* frame) {
    QObject::connect(frame, &VideoFrameVLC::video_ready, [this] { events << "ready"; });
    QObject::connect(frame, &VideoFrameVLC::time_changed, [this](qint64 t) { events << QString("time %1").arg(t); });
    QObject::connect(frame, &VideoFrameVLC::playback_status_changed,
                     [this](bool p) { events << QString("paused %1").arg(p); });
  }
};

MediaInput input(bool paused) {
  MediaInput in;
  in.video.is_paused = paused;
  return in;
}

TEST(DummyFrame, PlayingLoadReportsReadyTimeStatusThenTicks) {
  QWidget parent;
  auto* frame = VideoFrameVLC::create<VideoFrameDummy>({}, &parent);
  Journal journal(frame);
  frame->load_video(input(false));
  // No event loop has run yet, so these signals came from inside load_video(). A playing load
  // reports its status twice, a paused one once.
  EXPECT_EQ(journal.events, QStringList({"ready", "time 0", "paused 0", "paused 0"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return journal.events.contains("time 100"); }, 2000));
  EXPECT_EQ(frame->length(), 100000);
  EXPECT_FALSE(frame->is_live());
  EXPECT_EQ(frame->video_tracks().size(), 1);
  EXPECT_EQ(frame->video_tracks().value(0)->video_dimensions, QSize(640, 480));
  EXPECT_TRUE(frame->audio_tracks().is_empty());
  EXPECT_EQ(frame->get_ms_per_frame(), 100);
  EXPECT_EQ(frame->is_opengl(), false);
  EXPECT_TRUE(QColor::colorNames().contains(frame->color().name()) || frame->color().isValid());
}

TEST(DummyFrame, PausedLoadDoesNotTickUntilResumed) {
  QWidget parent;
  auto* frame = VideoFrameVLC::create<VideoFrameDummy>({}, &parent);
  Journal journal(frame);
  frame->load_video(input(true));
  EXPECT_EQ(journal.events, QStringList({"ready", "time 0", "paused 1"}));
  // Longer than two frames of 100 ms, which gives a clock that wrongly runs time to show itself.
  QTest::qWait(250);
  EXPECT_EQ(journal.events.size(), 3);
  frame->set_pause(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return journal.events.contains("time 100"); }, 2000));
}

// The clock adds 100 and wraps when it is past the length: 99950 becomes 100050 and so 0, while
// 99900 becomes exactly 100000 and is kept.
TEST(DummyFrame, SeeksAreReportedByTheNextTickAndTheClockWrapsPastTheLength) {
  QWidget parent;
  auto* frame = VideoFrameVLC::create<VideoFrameDummy>({}, &parent);
  frame->load_video(input(false));
  QSignalSpy times(frame, &VideoFrameVLC::time_changed);
  const struct {
    qint64 seek;
    qint64 next;
  } cases[] = {{50000, 50100}, {99950, 0}, {99900, 100000}};
  for (const auto& c : cases) {
    frame->set_time(c.seek);
    // Drops reports made before or during the seek, so that the first entry belongs to the next
    // tick.
    times.clear();
    ASSERT_TRUE(times.wait(2000));
    EXPECT_EQ(times.at(0).at(0).toLongLong(), c.next) << c.seek;
  }
}

// Both loads get a fresh record that does not mention the track, so the choice must be kept in the
// frame itself.
TEST(DummyFrame, TrackChangesSurviveAReload) {
  QWidget parent;
  auto* frame = VideoFrameVLC::create<VideoFrameDummy>({}, &parent);
  frame->load_video(input(true));
  frame->set_video_track(DISABLED_TRACK);
  frame->load_video(input(true));
  EXPECT_EQ(frame->cur_video_track_id(), DISABLED_TRACK);
}

TEST(VideoDriverManager, DummySettingGivesDummyFramesThroughTheLiveContextEntry) {
  // Settings are one shared instance, so the reset at the end keeps this choice from leaking into
  // other tests.
  Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
  Context ctx;
  QObject owner;
  VideoDriverManager manager(ctx, &owner);
  QWidget parent;
  // The context entry returns a factory, and the frame it makes belongs to the parent passed in.
  VideoFrameVLC* frame = ctx.video_driver()({}, &parent);
  EXPECT_NE(qobject_cast<VideoFrameDummy*>(frame), nullptr);
  EXPECT_EQ(frame->parentWidget(), &parent);
  Settings::instance().reset("player/video_driver");
}

}  // namespace
