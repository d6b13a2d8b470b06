// The staged load with real players on generated media: what is reported, in which order, and
// how every kind of failure ends.
#include "common/local_http_server.h"
#include "settings/settings.h"
#include "utils/log_capture.h"
#include "vlc_player/player_texts.h"
#include "vlc_player/vlc_test_support.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A server that sends the file without a length: the end of the body is the end of the connection.
void serve_without_length(LocalHttpServer& server, const QString& name, const QByteArray& content_type) {
  // The path is the file's name after a slash, so a test has to ask the server's url for the same
  // name.
  server.serve_file("/" + name, test_media(name), content_type, false);
}

class PlayerLoad : public RealPlayerTest {};

TEST_F(PlayerLoad, PlayingClipReportsMediaThenStateThenPosition) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("clip.mp4")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const Media media = h.loaded_media();
  EXPECT_NEAR(media.length, 6000, 100);
  // An ASSERT, because the first id is looked up and the result dereferenced right below.
  ASSERT_EQ(media.video_tracks.size(), 1);
  const VideoTrack video = *media.video_tracks.value(media.video_tracks.ids().first());
  EXPECT_EQ(video.video_dimensions, QSize(320, 180));
  EXPECT_EQ(video.fps, 25.0);
  EXPECT_EQ(media.audio_tracks.size(), 1);
  EXPECT_EQ(media.cur_video_track_id, media.video_tracks.ids().first());
  EXPECT_EQ(media.cur_audio_track_id, media.audio_tracks.ids().first());

  // Load done, then the pause state, then the position; a record at 0 is not sought.
  ASSERT_TRUE(h.wait_count(h.times, 1));
  EXPECT_EQ(h.reported_pauses().value(0), 0);
  EXPECT_EQ(h.reported_times().value(0), 0);
  // Buffering while the media is played the first time, then the tracks are read.
  const QStringList statuses = h.status_texts();
  ASSERT_TRUE(statuses.contains("Preparing video output"));
  EXPECT_EQ(statuses.first(), "Buffering");
  // Buffering reports carry a percentage as their second argument. Their number varies from run to
  // run, so it is enough that one of them reaches 100.
  bool fully_buffered = false;
  for (const QList<QVariant>& status : h.statuses)
    fully_buffered = fully_buffered || (status.at(0) == "Buffering" && status.at(1).toInt() == 100);
  EXPECT_TRUE(fully_buffered);
  EXPECT_TRUE(h.player->is_video_initialized());
  EXPECT_TRUE(h.error_texts().isEmpty());

  // Playing on, it reports its position.
  ASSERT_TRUE(h.wait_count(h.times, 3));
  EXPECT_GT(h.reported_times().last(), 0);
  EXPECT_EQ(vlc().libvlc_media_player_get_state(h.player->media_player()), libvlc_Playing);
}

TEST_F(PlayerLoad, PausedRecordStartsPausedAtItsPosition) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("clip.webm"), /*paused=*/true, /*position=*/2000}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  ASSERT_TRUE(h.wait_count(h.times, 1));
  EXPECT_EQ(h.reported_pauses(), QList<int>({1}));
  // The reported position is exactly the one in the record, while libVLC's own clock is only
  // required to be within 100 ms of it below.
  EXPECT_EQ(h.reported_times(), QList<qint64>({2000}));
  libvlc_media_player_t* player = h.player->media_player();
  EXPECT_EQ(vlc().libvlc_media_player_get_state(player), libvlc_Paused);
  EXPECT_NEAR(vlc().libvlc_media_player_get_time(player), 2000, 100);
  EXPECT_TRUE(h.player->is_paused());
}

TEST_F(PlayerLoad, PausedRecordAtTheStartStaysAtTheStart) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("clip.mp4"), /*paused=*/true}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  ASSERT_TRUE(h.wait_count(h.times, 1));
  EXPECT_EQ(h.reported_pauses(), QList<int>({1}));
  // A single report of 0: the media is played during the load to get its tracks, and the test
  // makes sure that this does not show as a moved position.
  EXPECT_EQ(h.reported_times(), QList<qint64>({0}));
  EXPECT_EQ(vlc().libvlc_media_player_get_state(h.player->media_player()), libvlc_Paused);
}

TEST_F(PlayerLoad, PlayingRecordStartsAtItsPosition) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("clip.mp4"), /*paused=*/false, /*position=*/3000}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  // The first time is the record's position as the load reports it, and the second comes from
  // playback. That one may lie slightly before 3000, hence the loose bound of 2500 below.
  ASSERT_TRUE(h.wait_count(h.times, 2));
  EXPECT_EQ(h.reported_times().first(), 3000);
  // libVLC lands on the frame at or just before the position.
  EXPECT_GT(h.reported_times().at(1), 2500);
  EXPECT_EQ(h.reported_pauses().first(), 0);
}

TEST_F(PlayerLoad, AudioFileLoadsWithoutVideo) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("audio.mp3"), /*paused=*/true, /*position=*/1000}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const Media media = h.loaded_media();
  // No video track is a valid result of a load, and the dimensions then stay at 0 x 0. A player
  // that requires a video size treats the same file as a failure, as the last test shows.
  EXPECT_TRUE(media.video_tracks.is_empty());
  EXPECT_EQ(media.audio_tracks.size(), 1);
  // The encoder's padding makes it a little longer than the tone.
  EXPECT_GT(media.length, 5900);
  ASSERT_TRUE(h.wait_count(h.times, 1));
  EXPECT_EQ(h.reported_times(), QList<qint64>({1000}));
  EXPECT_EQ(h.player->video_dimensions(), QSize(0, 0));
}

TEST_F(PlayerLoad, RecordsTrackChoicesAreApplied) {
  // A first player loads the file only to learn the id of its second audio track, so the test does
  // not depend on how the ids are numbered.
  PlayerHarness probe(instance());
  probe.load(make_input({test_media("two_audio.mkv")}));
  ASSERT_TRUE(probe.wait_loaded());
  const int second_audio = probe.loaded_media().audio_tracks.ids().at(1);

  PlayerHarness h(instance());
  MediaInput input = make_input({test_media("two_audio.mkv")});
  // The choice has to be in the record before the load. The media reported at the end then names
  // this track as the current one.
  input.video.audio_track_id = second_audio;
  h.load(input);
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  EXPECT_EQ(h.loaded_media().cur_audio_track_id, second_audio);
}

TEST_F(PlayerLoad, BadMediaEndsInItsErrorText) {
  const struct {
    QString uri;
    const char* error;
  } cases[] = {
      // libVLC reaches the end of what it could read before the load finished.
      {test_media("corrupt.mp4"), player_error::STOPPED_BEFORE_INIT},
      {test_media("garbage.mkv"), player_error::STOPPED_BEFORE_INIT},
      {test_media("missing.mp4"), player_error::PLAYER_ERROR},
  };
  for (const auto& c : cases) {
    // A new harness for each file, so that signals left from one failure cannot be taken for the
    // result of the next.
    PlayerHarness h(instance());
    h.load(make_input({c.uri}));
    EXPECT_EQ(h.wait_error().toStdString(), c.error) << c.uri.toStdString();
    EXPECT_TRUE(h.loaded.isEmpty()) << c.uri.toStdString();
    EXPECT_TRUE(h.crashes.isEmpty());
  }
}

TEST_F(PlayerLoad, PlayerThatCouldNotBeMadeFailsEveryLoad) {
  VLCVideoDriverThreaded driver;
  // Attached before the player starts, so the error cannot be missed.
  QSignalSpy errors(&driver, &VLCVideoDriver::error);
  // The null pointer takes the place of the libVLC instance, so no media player can be made. The
  // player's loop still runs and answers the load with an error, so the interface is not left
  // waiting.
  ProbePlayer player("0123456789abcdef", nullptr, driver.cmd_child_pipe(), {});
  player.start();
  driver.load_video(make_input({test_media("clip.mp4")}));
  ASSERT_TRUE(process_events_until([&] { return !errors.isEmpty(); }));
  EXPECT_EQ(errors.first().first().toString().toStdString(), player_error::FAILED_TO_LOAD_MEDIA);
  // Commands without a media player do nothing at all.
  driver.snapshot();
  driver.set_time(1000);
  driver.cmd_send("adjust_view", QSize(10, 10), VideoAspect::FIT, 2.0);
  driver.cleanup();
  EXPECT_EQ(errors.count(), 1);
}

TEST_F(PlayerLoad, StreamWithoutLengthPlays) {
  LocalHttpServer server;
  serve_without_length(server, "clip.webm", "video/webm");
  PlayerHarness h(instance());
  h.load(make_input({server.url("/clip.webm")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  // The server sent no length, but the duration of this file can still be found, so it does not
  // count as live. The next test has a file where that fails.
  EXPECT_NEAR(h.loaded_media().length, 6000, 100);
  EXPECT_FALSE(h.player->media_input()->is_live);
}

TEST_F(PlayerLoad, UrlWhoseDurationStaysUnknownCountsAsLive) {
  LocalHttpServer server;
  serve_without_length(server, "audio.mp3", "audio/mpeg");
  LogCapture capture;
  PlayerHarness h(instance());
  h.load(make_input({server.url("/audio.mp3")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  // A length of -1 marks live media, both in the reported media and in the player's own input.
  EXPECT_EQ(h.loaded_media().length, -1);
  EXPECT_TRUE(h.loaded_media().is_live());
  const std::optional<MediaInput> input = h.player->media_input();
  EXPECT_TRUE(input->is_live);
  EXPECT_EQ(input->length, -1);
  const QString log = capture.text();
  // The wait for a duration is limited to ten attempts. After the tenth the load does not fail but
  // goes on with the media treated as live.
  EXPECT_TRUE(log.contains("Video time not initialized yet, attempt 10...\n"));
  EXPECT_FALSE(log.contains("attempt 11"));
  EXPECT_TRUE(log.contains("Failed to initialize video time, probably live\n"));
  EXPECT_TRUE(log.contains("Media length is not known, probably live stream\n"));
}

TEST_F(PlayerLoad, StalledServerEndsInBufferingTimeout) {
  // Set before the load, in seconds, so that the test waits two seconds for the failure. The
  // server accepts the request but sends nothing, so buffering cannot finish.
  Settings::instance().set("player/video_init_timeout", 2);
  LocalHttpServer server;
  server.serve_silent("/clip.webm");
  PlayerHarness h(instance());
  h.load(make_input({server.url("/clip.webm")}));
  EXPECT_EQ(h.wait_error().toStdString(), player_error::BUFFERING_TIMEOUT);
  EXPECT_TRUE(h.loaded.isEmpty());
}

TEST_F(PlayerLoad, CleanupDuringALoadEndsItQuietly) {
  Settings::instance().set("player/video_init_timeout", 2);
  LocalHttpServer server;
  server.serve_silent("/clip.webm");
  auto h = std::make_unique<PlayerHarness>(instance());
  h->load(make_input({server.url("/clip.webm")}));
  // Cleanup has to hit a load in progress. Once the server has seen the request, the player is
  // waiting for data that will not come.
  ASSERT_TRUE(process_events_until([&] { return !server.requests().empty(); }));
  h->driver.cleanup();
  ASSERT_TRUE(process_events_until([&] { return h->releases > 0; }));
  EXPECT_FALSE(h->player->media_player());
  // The buffering wait was aborted: its time-out passes without a word.
  QThread::msleep(2500);
  // Signals from the player's thread are queued while this thread sleeps. Without this call a late
  // error would not have reached the spy, and the check below would pass for the wrong reason.
  QCoreApplication::processEvents();
  EXPECT_TRUE(h->errors.isEmpty()) << h->error_texts().join(", ").toStdString();
}

TEST_F(PlayerLoad, MediaThatDoesNotStayPausedFails) {
  PlayerHarness h(instance());
  // The hook runs just before the load applies the initial state. It resumes playback behind the
  // load's back, as if the media refused to stay paused.
  h.player->before_initial_state = [](libvlc_media_player_t* player) {
    vlc().libvlc_media_player_set_pause(player, 0);
    // Setting the pause state is only a request to libVLC, so the hook waits until it really
    // plays. Otherwise the load could go on while the media still looked paused.
    process_events_until([&] { return vlc().libvlc_media_player_get_state(player) == libvlc_Playing; });
  };
  h.load(make_input({test_media("clip.mp4"), /*paused=*/true}));
  EXPECT_EQ(h.wait_error().toStdString(), player_error::NOT_PAUSED);
  EXPECT_TRUE(h.loaded.isEmpty());
}

TEST_F(PlayerLoad, PausedLiveStreamIsStoppedWithASnapshot) {
  PlayerHarness h(instance());
  LoadRequest request{test_media("clip.mp4"), /*paused=*/true};
  request.live = true;
  h.load(make_input(request));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  EXPECT_EQ(h.loaded_media().length, -1);
  // The signal comes once even if libVLC refuses the picture. The path is empty then, which is why
  // the removal below is conditional.
  ASSERT_EQ(h.snapshots.count(), 1);
  ASSERT_TRUE(h.wait_count(h.pauses, 1));
  EXPECT_EQ(h.reported_pauses(), QList<int>({1}));
  // A live stream cannot be held at a position, so it is reported as paused while libVLC has in
  // fact stopped it.
  EXPECT_EQ(vlc().libvlc_media_player_get_state(h.player->media_player()), libvlc_Stopped);
  EXPECT_TRUE(h.error_texts().isEmpty());
  const QString snapshot = h.snapshots.first().first().toString();
  if (!snapshot.isEmpty()) {
    // The file goes first, since rmdir removes only an empty folder.
    QFile::remove(snapshot);
    QDir().rmdir(QFileInfo(snapshot).path());
  }
}

TEST_F(PlayerLoad, SecondLoadInThePlayerKeepsTheKnownMedia) {
  // As a back-end that restarts its load does: the media read the first time is kept.
  PlayerHarness h(instance());
  h.load(make_input({test_media("two_audio.mkv")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  h.load(make_input({test_media("clip.mp4")}));
  ASSERT_TRUE(h.wait_count(h.loaded, 2)) << h.error_texts().join(", ").toStdString();
  // The second load is of another file, yet its report still describes two_audio.mkv, while the
  // player's input already names clip.mp4.
  EXPECT_EQ(h.loaded.at(1).first().value<Media>(), h.loaded_media());
  EXPECT_EQ(h.player->media_input()->uri, test_media("clip.mp4"));
  EXPECT_TRUE(h.error_texts().isEmpty());
}

TEST_F(PlayerLoad, PreparsedMediaLoadsAfterItsParse) {
  PlayerHarness h(instance());
  // Has to be set before the load. The first status is then the parsing and not the buffering seen
  // in a plain load.
  h.player->preparse = true;
  h.load(make_input({test_media("two_audio.mkv"), /*paused=*/true, /*position=*/1500}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  EXPECT_EQ(h.status_texts().first(), "Parsing media");
  EXPECT_EQ(h.loaded_media().audio_tracks.size(), 2);
  ASSERT_TRUE(h.wait_count(h.times, 1));
  EXPECT_EQ(h.reported_times(), QList<qint64>({1500}));
}

TEST_F(PlayerLoad, PreparseOfAMissingFileFails) {
  PlayerHarness h(instance());
  h.player->preparse = true;
  h.load(make_input({test_media("missing.mp4")}));
  // Without the parse the same missing file ends in PLAYER_ERROR. Here the failure is noticed
  // earlier, before anything is played.
  EXPECT_EQ(h.wait_error().toStdString(), player_error::PARSE_FAILED);
}

TEST_F(PlayerLoad, MediaWithoutTheRequiredVideoSizeTimesOut) {
  // The wait for a video size runs for its full length here, because an audio file has none to
  // offer, so the limit is cut to one second.
  Settings::instance().set("player/video_init_timeout", 1);
  PlayerHarness h(instance());
  h.player->require_video_size = true;
  h.load(make_input({test_media("audio.mp3")}));
  EXPECT_EQ(h.wait_error().toStdString(), player_error::EXTRACT_TRACK_TIMEOUT);
  EXPECT_TRUE(h.loaded.isEmpty());
}

}  // namespace
