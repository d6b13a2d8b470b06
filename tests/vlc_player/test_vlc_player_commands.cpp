// Commands of a loaded player and its reactions to libVLC's events afterwards.
#include "utils/log_capture.h"
#include "vlc_player/player_texts.h"
#include "vlc_player/vlc_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PlayerCommands : public RealPlayerTest {
 protected:
  // A loaded player whose load reports (media, pause state, position) were seen already.
  std::unique_ptr<PlayerHarness> loaded_player(LoadRequest request) {
    auto h = std::make_unique<PlayerHarness>(instance());
    h->load(make_input(request));
    EXPECT_TRUE(h->wait_loaded()) << h->error_texts().join(", ").toStdString();
    EXPECT_TRUE(h->wait_count(h->times, 1));
    return h;
  }

  static qint64 player_time(PlayerHarness& h) { return vlc().libvlc_media_player_get_time(h.player->media_player()); }
};

TEST(PlayerValues, VolumeIsTruncatedAndChannelModesMapInOrder) {
  EXPECT_EQ(volume_percent(0.5), 50);
  EXPECT_EQ(volume_percent(0.57), 56);
  EXPECT_EQ(volume_percent(0.999), 99);
  EXPECT_EQ(volume_percent(1.0), 100);
  EXPECT_EQ(volume_percent(0.0), 0);
  int expected = 0;
  for (const auto& entry : EnumInfo<AudioChannelMode>::entries())
    EXPECT_EQ(audio_channel_value(entry.value), expected++);
}

TEST_F(PlayerCommands, SeeksAreRefusedNearTheEnd) {
  auto h = loaded_player({test_media("clip.mp4"), /*paused=*/true, /*position=*/1000});
  const qint64 length = h->loaded_media().length;
  ASSERT_GT(length, 3000);
  const qint64 refused = length - 400;
  // Playing on from where it stood: a seek that went through would show as a time near the end.
  const int before = h->times.count();
  h->driver.set_time(refused);
  h->driver.set_pause(false);
  const auto played_on = [&] {
    const QList<qint64> times = h->reported_times().mid(before);
    return !times.isEmpty() && times.last() >= 1500;
  };
  ASSERT_TRUE(process_events_until(played_on)) << player_time(*h);
  for (const qint64 time : h->reported_times().mid(before)) EXPECT_LT(time, length - 500) << "the player moved";

  // Just before the margin a seek is done.
  h->driver.set_pause(true);
  ASSERT_TRUE(process_events_until([&] { return h->player->is_paused(); }));
  // The frame step that shows a paused seek's picture leaves libVLC's time near the target, not on
  // it; the player stood seconds before.
  h->driver.set_time(length - 600);
  ASSERT_TRUE(process_events_until([&] { return std::abs(player_time(*h) - (length - 600)) < 500; }))
      << player_time(*h);
}

TEST_F(PlayerCommands, PauseAndResumeAreReportedFromLibVlc) {
  auto h = loaded_player({test_media("clip.mp4")});
  ASSERT_EQ(h->reported_pauses(), QList<int>({0}));
  h->driver.set_pause(true);
  ASSERT_TRUE(h->wait_count(h->pauses, 2));
  EXPECT_EQ(h->reported_pauses().last(), 1);
  EXPECT_TRUE(h->player->is_paused());
  // Playing again shows in the next time change: first the state, then the time.
  const int times_before = h->times.count();
  h->driver.set_pause(false);
  ASSERT_TRUE(h->wait_count(h->pauses, 3));
  EXPECT_EQ(h->reported_pauses().last(), 0);
  ASSERT_TRUE(h->wait_count(h->times, times_before + 1));
  EXPECT_TRUE(h->error_texts().isEmpty());
}

TEST_F(PlayerCommands, AudioCommandsReachLibVlc) {
  auto h = loaded_player({test_media("clip.mp4")});
  // libVLC resets the stereo mode when its audio output starts.
  ASSERT_TRUE(h->wait_count(h->times, 3));
  libvlc_media_player_t* player = h->player->media_player();
  h->driver.set_audio_channel_mode(AudioChannelMode::MONO);
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_audio_get_channel(player) == 7; }));
  h->driver.set_audio_channel_mode(AudioChannelMode::RSTEREO);
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_audio_get_channel(player) == 2; }));
  h->driver.set_playback_rate(2.0);
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_media_player_get_rate(player) == 2.0f; }));
}

TEST_F(PlayerCommands, ViewFollowsAspectAndZoom) {
  // A size given while the media is not known yet is kept for the initial adjustment.
  auto h = std::make_unique<PlayerHarness>(instance());
  h->load(make_input({test_media("clip.mp4")}));
  h->driver.cmd_send("adjust_view", QSize(400, 100), VideoAspect::FIT, 1.0);
  ASSERT_TRUE(h->wait_loaded());
  libvlc_media_player_t* player = h->player->media_player();
  const auto text = [](char* value) {
    const QString result = QString::fromLatin1(value ? value : "");
    vlc().libvlc_free(value);
    return result;
  };
  EXPECT_EQ(h->player->media_input()->size, QSize(400, 100));
  EXPECT_EQ(text(vlc().libvlc_video_get_aspect_ratio(player)), "320:180");
  EXPECT_EQ(text(vlc().libvlc_video_get_crop_geometry(player)), "400:100");
  EXPECT_EQ(vlc().libvlc_video_get_scale(player), 0.0f);

  // A video output made again after the view was set starts without the crop: the view comes back.
  vlc().libvlc_video_set_crop_geometry(player, nullptr);
  ASSERT_EQ(text(vlc().libvlc_video_get_crop_geometry(player)), "");
  PlayerEvent vout;
  vout.name = "vout";
  h->player->event_manager().dispatch(vout);
  EXPECT_TRUE(process_events_until([&] { return text(vlc().libvlc_video_get_crop_geometry(player)) == "400:100"; }));

  h->driver.cmd_send("adjust_view", QSize(640, 180), VideoAspect::NONE, 1.5);
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_video_get_scale(player) == 1.5f; }));
  EXPECT_EQ(text(vlc().libvlc_video_get_aspect_ratio(player)), "320:180");
  EXPECT_EQ(text(vlc().libvlc_video_get_crop_geometry(player)), "320:180");

  h->driver.cmd_send("adjust_view", QSize(640, 180), VideoAspect::STRETCH, 1.0);
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_video_get_scale(player) == 0.0f; }));
  EXPECT_EQ(text(vlc().libvlc_video_get_aspect_ratio(player)), "640:180");
  EXPECT_EQ(text(vlc().libvlc_video_get_crop_geometry(player)), "640:180");
}

TEST_F(PlayerCommands, NativeWindowOfTheInitDataIsBound) {
  // Without an X server libVLC cannot draw into the window, so nothing is played here: the
  // failed load only shows that the player was made.
  PlayerHarness h(instance(), {{"win_id", qulonglong(0x2a00007)}});
  h.load(make_input({test_media("missing.mp4")}));
  EXPECT_EQ(h.wait_error().toStdString(), player_error::PLAYER_ERROR);
  EXPECT_EQ(vlc().libvlc_media_player_get_xwindow(h.player->media_player()), 0x2a00007u);

  // Cleaning up twice counts the player out once; a load afterwards fails at once.
  h.driver.cmd_send("cleanup");
  h.driver.cmd_send("cleanup");
  h.load(make_input({test_media("clip.mp4")}));
  ASSERT_TRUE(h.wait_count(h.errors, 2));
  EXPECT_EQ(h.error_texts().last().toStdString(), player_error::FAILED_TO_LOAD_MEDIA);
  EXPECT_EQ(h.releases, 1);
}

class PlayerSnapshots : public PlayerCommands {
 protected:
  // Snapshot folders go to a temporary folder of the test's own.
  void SetUp() override {
    PlayerCommands::SetUp();
    previous_tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp_.path().toUtf8());
  }
  void TearDown() override {
    qputenv("TMPDIR", previous_tmp_);
    PlayerCommands::TearDown();
  }
  QStringList snapshot_folders() const {
    return QDir(tmp_.path()).entryList({"snapshot-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
  }

  QTemporaryDir tmp_;
  QByteArray previous_tmp_;
};

TEST_F(PlayerSnapshots, WritesThePictureIntoAFreshFolder) {
  auto h = loaded_player({test_media("clip.mp4")});
  // libVLC may replace its video output early on, and refuses snapshots meanwhile.
  QStringList paths;
  for (int attempt = 0; attempt < 20 && paths.size() < 2; ++attempt) {
    h->driver.snapshot();
    ASSERT_TRUE(h->wait_count(h->snapshots, attempt + 1));
    const QString path = h->snapshots.last().first().toString();
    if (!path.isEmpty()) paths.append(path);
  }
  ASSERT_EQ(paths.size(), 2);
  EXPECT_EQ(QFileInfo(paths[0]).fileName(), "snapshot.png");
  EXPECT_NE(QFileInfo(paths[0]).path(), QFileInfo(paths[1]).path());
  EXPECT_EQ(QFileInfo(QFileInfo(paths[0]).path()).path(), tmp_.path());
  // Refused attempts left no folder behind.
  EXPECT_EQ(snapshot_folders().size(), 2);
  EXPECT_EQ(QImage(paths[0]).size(), QSize(320, 180));
}

TEST_F(PlayerSnapshots, RefusedSnapshotLeavesNothingBehind) {
  auto h = loaded_player({test_media("audio.mp3")});
  LogCapture capture(log_level::WARNING);
  h->driver.snapshot();
  ASSERT_TRUE(h->wait_count(h->snapshots, 1));
  EXPECT_EQ(h->snapshots.first().first().toString(), QString());
  EXPECT_TRUE(snapshot_folders().isEmpty()) << snapshot_folders().join(", ").toStdString();
  EXPECT_TRUE(capture.text().contains("| VlcPlayerThreaded | WARNING | Failed to take snapshot\n"));
}

class LivePlayer : public PlayerCommands {};

TEST_F(LivePlayer, PauseStopsTheStreamWithoutAnError) {
  LoadRequest request{test_media("clip.mp4")};
  request.live = true;
  auto h = loaded_player(request);
  EXPECT_EQ(h->loaded_media().length, -1);
  // Live media refuses seeking and speed changes.
  h->driver.set_time(1000);
  h->driver.set_playback_rate(3.0);
  h->driver.set_pause(true);
  ASSERT_TRUE(process_events_until([&] { return h->reported_pauses().endsWith(1); }));
  EXPECT_EQ(vlc().libvlc_media_player_get_state(h->player->media_player()), libvlc_Stopped);
  EXPECT_EQ(vlc().libvlc_media_player_get_rate(h->player->media_player()), 1.0f);
  EXPECT_TRUE(h->error_texts().isEmpty()) << h->error_texts().join(", ").toStdString();

  // Resuming plays again and reports playback once time moves.
  h->driver.set_pause(false);
  ASSERT_TRUE(process_events_until([&] { return h->reported_pauses().endsWith(0); }));
  EXPECT_TRUE(h->error_texts().isEmpty()) << h->error_texts().join(", ").toStdString();
}

TEST_F(LivePlayer, PausedEventMeansTheStreamEnded) {
  LoadRequest request{test_media("clip.mp4")};
  request.live = true;
  auto h = loaded_player(request);
  vlc().libvlc_media_player_set_pause(h->player->media_player(), 1);
  EXPECT_EQ(h->wait_error().toStdString(), player_error::LIVE_STREAM_ENDED);
}

TEST_F(PlayerCommands, StoppingAFileIsAnError) {
  auto h = loaded_player({test_media("clip.mp4")});
  h->driver.cmd_send("stop");
  EXPECT_EQ(h->wait_error().toStdString(), player_error::STOPPED_UNEXPECTEDLY);
}

TEST_F(PlayerCommands, EndOfTheFileStartsItAgain) {
  auto h = loaded_player({test_media("clip.mp4"), /*paused=*/false, /*position=*/5000});
  // Past the end the repeat mode starts again from the beginning, without an error.
  ASSERT_TRUE(process_events_until([&] {
    const QList<qint64> times = h->reported_times();
    return times.size() > 2 && times.last() < 2000;
  }));
  EXPECT_TRUE(h->error_texts().isEmpty()) << h->error_texts().join(", ").toStdString();
}

}  // namespace
