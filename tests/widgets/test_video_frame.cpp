/*
 * Tests a frame widget that passes requests on to its VLC driver, with that driver replaced by one
 * that just writes down what it was asked. Requests are compared as a list of calls, while the
 * answers come back as driver signals that the tests emit by hand. A test thus decides when a load
 * ends or a pause is confirmed, and can look at the frame in between. The order matters: a status
 * that arrives before the load has finished is dropped.
 */
#include "vlc_player/video_driver.h"
#include "widgets/pause_snapshot.h"
#include "widgets/video_frame_vlc.h"
#include "widgets/video_status.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records every operation the frame asks of its driver.
class RecordingDriver : public VLCVideoDriver {
 public:
  using VLCVideoDriver::VLCVideoDriver;
  // Kept in call order. The overrides do not call the base class, so playback never starts and no
  // answer comes until a test emits one.
  QStringList calls;

  void cleanup() override { calls << "cleanup"; }
  void load_video(const MediaInput&) override { calls << "load_video"; }
  void snapshot() override { calls << "snapshot"; }
  void play() override { calls << "play"; }
  // arg() writes a bool as 1 or 0, hence "set_pause 1" in the expected lists.
  void set_pause(bool p) override { calls << QString("set_pause %1").arg(p); }
  void set_time(qint64 ms) override { calls << QString("set_time %1").arg(ms); }
  void set_playback_rate(double) override { calls << "rate"; }
  void audio_set_mute(bool) override { calls << "mute"; }
  void audio_set_volume(double) override { calls << "volume"; }
  void set_audio_track(int id) override { calls << QString("audio_track %1").arg(id); }
  void set_video_track(int id) override { calls << QString("video_track %1").arg(id); }
  void set_subtitle_track(int id) override { calls << QString("subtitle_track %1").arg(id); }
  void set_audio_channel_mode(AudioChannelMode) override { calls << "channel"; }
};

class TestFrame : public VideoFrameVLC {
 public:
  using VideoFrameVLC::VideoFrameVLC;
  // The cast holds because driver_setup() below creates a RecordingDriver and nothing else.
  RecordingDriver* driver() const { return static_cast<RecordingDriver*>(video_driver()); }

 protected:
  VLCVideoDriver* driver_setup(const QStringList&) override { return new RecordingDriver(this); }
  QWidget* ui_video_surface() override { return new QWidget(this); }
};

// Describes loaded media with video track 0 and audio track 1. A length of -1 makes it live, and
// an empty fps gives a track whose rate is unknown.
Media media_with(qint64 length, std::optional<double> fps, bool with_video = true) {
  Media media;
  media.length = length;
  if (with_video) {
    VideoTrack track;
    track.codec = "h264";
    track.fps = fps;
    media.video_tracks.insert(0, track);
    media.cur_video_track_id = 0;
  }
  AudioTrack audio;
  audio.codec = "aac";
  media.audio_tracks.insert(1, audio);
  media.cur_audio_track_id = 1;
  return media;
}

struct FrameTest : ::testing::Test {
  QWidget window;
  // The window is declared first because its address is needed here; as the parent it also deletes
  // the frame. The frame comes from create(), as a base class constructor could not reach the
  // overrides in TestFrame.
  TestFrame* frame = VideoFrameVLC::create<TestFrame>({}, &window);

  FrameTest() {
    window.resize(320, 180);
    frame->resize(320, 180);
    // isVisible() needs visible ancestors too, so the visibility checks below depend on this.
    window.show();
  }
  void loaded(const Media& media) { Q_EMIT frame->driver()->load_finished(media); }
  void status(int paused) { Q_EMIT frame->driver()->playback_status_changed(paused); }
};

// A play or pause request stays pending until the driver confirms it with a status, and further
// requests are dropped meanwhile. The last set_pause(false) leaves no call for that reason: the
// pause before it was not confirmed.
TEST_F(FrameTest, PlayAndPauseRequestsDoNotOverlapAndEarlyStatusIsDropped) {
  QSignalSpy statuses(frame, &VideoFrameVLC::playback_status_changed);
  frame->play();
  frame->play();
  EXPECT_EQ(frame->driver()->calls, QStringList({"play"}));
  status(0);  // before video_ready: dropped, the request stays pending
  EXPECT_EQ(statuses.count(), 0);
  frame->play();
  EXPECT_EQ(frame->driver()->calls.count("play"), 1);

  QSignalSpy ready(frame, &VideoFrameVLC::video_ready);
  loaded(media_with(10000, 25.0));
  EXPECT_EQ(ready.count(), 1);
  status(0);
  ASSERT_EQ(statuses.count(), 1);
  EXPECT_FALSE(statuses.at(0).at(0).toBool());
  frame->set_pause(true);
  frame->set_pause(false);
  EXPECT_EQ(frame->driver()->calls, QStringList({"play", "set_pause 1"}));
}

// Pausing live media takes two steps. set_pause() first asks for a snapshot, and the driver is
// told to pause once snapshot_taken arrives.
TEST_F(FrameTest, PausingALiveVideoTakesASnapshotFirstAndResumingRemovesIt) {
  loaded(media_with(-1, 30.0));
  frame->set_pause(true);
  EXPECT_EQ(frame->driver()->calls, QStringList({"snapshot"}));

  QTemporaryDir dir;
  // The frame deletes the image and the folder around it, so the image gets a folder of its own
  // inside the temporary one.
  const QString folder = QDir(dir.path()).filePath("snap");
  QDir().mkpath(folder);
  const QString file = QDir(folder).filePath("snapshot.png");
  QImage image(64, 36, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(file));
  Q_EMIT frame->driver()->snapshot_taken(file);
  EXPECT_EQ(frame->driver()->calls.last(), "set_pause 1");
  EXPECT_TRUE(frame->pause_snapshot()->isVisible());
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_FALSE(QFileInfo::exists(folder));

  // Confirms the pause, without which the resume request would be dropped as overlapping.
  status(1);
  frame->set_pause(false);
  status(0);
  EXPECT_FALSE(frame->pause_snapshot()->isVisible());
  EXPECT_FALSE(frame->pause_snapshot()->has_snapshot());
}

TEST_F(FrameTest, AFailedSnapshotStillShowsABlackPictureAndPauses) {
  loaded(media_with(-1, 30.0));
  frame->set_pause(true);
  // An empty path reports that no snapshot could be made. The pause still follows, with a black
  // picture in its place.
  Q_EMIT frame->driver()->snapshot_taken(QString());
  EXPECT_TRUE(frame->pause_snapshot()->isVisible());
  ASSERT_FALSE(frame->pause_snapshot()->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(frame->pause_snapshot()->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(frame->driver()->calls.last(), "set_pause 1");
}

// Switching the track off swaps the video surface for the placeholder and passes -1 to the driver;
// choosing track 0 swaps them back.
TEST_F(FrameTest, VideoTrackOffShowsThePlaceholderAndAudioOnlyMediaToo) {
  loaded(media_with(5000, 25.0));
  frame->set_video_track(DISABLED_TRACK);
  EXPECT_TRUE(frame->audio_only_placeholder()->isVisible());
  EXPECT_FALSE(frame->video_surface()->isVisible());
  EXPECT_EQ(frame->cur_video_track_id(), DISABLED_TRACK);
  frame->set_video_track(0);
  EXPECT_FALSE(frame->audio_only_placeholder()->isVisible());
  EXPECT_TRUE(frame->video_surface()->isVisible());
  EXPECT_EQ(frame->driver()->calls, QStringList({"video_track -1", "video_track 0"}));

  TestFrame* audio_frame = VideoFrameVLC::create<TestFrame>({}, &window);
  // Created after its window was shown, so Qt does not show it along with the parent.
  audio_frame->show();
  Q_EMIT audio_frame->driver()->load_finished(media_with(5000, std::nullopt, false));
  EXPECT_TRUE(audio_frame->audio_only_placeholder()->isVisible());
}

// The result of 1000 / fps is cut off, not rounded: 60 gives 16.67 and so 16, and 29.97 gives 33.
// With nothing loaded or no known rate it is 40, the same as for 25 fps.
TEST_F(FrameTest, MillisecondsPerFrameFollowTheCurrentTrack) {
  EXPECT_EQ(frame->get_ms_per_frame(), 40);
  const struct {
    std::optional<double> fps;
    int ms;
  } cases[] = {{60.0, 16}, {29.97, 33}, {25.0, 40}, {std::nullopt, 40}};
  for (const auto& c : cases) {
    loaded(media_with(1000, c.fps));
    EXPECT_EQ(frame->get_ms_per_frame(), c.ms);
  }
}

// The one cleanup call is the frame's own answer to the error. After it the frame is no longer
// initialised, so the explicit cleanup() and set_pause() do not reach the driver.
TEST_F(FrameTest, AnErrorCleansUpOnceAndLaterCallsAreIgnored) {
  QSignalSpy errors(frame, &VideoFrameVLC::error);
  loaded(media_with(1000, 25.0));
  Q_EMIT frame->driver()->error("Failed to load media");
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.at(0).at(0).toString(), "Failed to load media");
  EXPECT_FALSE(frame->is_video_initialized());
  frame->cleanup();
  frame->set_pause(true);
  EXPECT_EQ(frame->driver()->calls, QStringList({"cleanup"}));
}

TEST_F(FrameTest, LoadTakesAspectAndScaleFromTheRecord) {
  MediaInput input;
  input.video.aspect_mode = VideoAspect::STRETCH;
  input.video.scale = 2.5;
  frame->load_video(input);
  // Both values can be read before the driver has answered the load.
  EXPECT_EQ(frame->aspect(), VideoAspect::STRETCH);
  EXPECT_DOUBLE_EQ(frame->scale(), 2.5);
  EXPECT_EQ(frame->driver()->calls, QStringList({"load_video"}));
}

}  // namespace
