// Media track ids against player track ids, the track records, and switching tracks.
#include "utils/log_capture.h"
#include "vlc_player/tracks_manager.h"
#include "vlc_player/vlc_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// libVLC's codec ids are four characters read as a little-endian number.
constexpr uint32_t fourcc(char a, char b, char c, char d) {
  // The first character lands in the lowest byte. The casts to uint8_t keep a negative char from
  // spreading its sign over the higher bytes.
  return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

libvlc_media_track_t video_track(unsigned fps_num, unsigned fps_den, const char* language, const char* description) {
  // The returned track points at this struct, so it has to outlive the call. Each call overwrites
  // it, so a track must be used before the next one is made.
  static libvlc_video_track_t video;
  video = {};
  video.i_width = 1920;
  video.i_height = 1080;
  video.i_frame_rate_num = fps_num;
  video.i_frame_rate_den = fps_den;
  libvlc_media_track_t track{};
  track.i_codec = fourcc('h', '2', '6', '4');
  track.i_id = 3;
  track.i_type = libvlc_track_video;
  track.video = &video;
  track.i_bitrate = 5000000;
  // libVLC's struct wants non-const pointers. The texts are not copied and remain the caller's,
  // who has to keep them alive as long as the track.
  track.psz_language = const_cast<char*>(language);
  track.psz_description = const_cast<char*>(description);
  return track;
}

// No instance or player is needed here: the records are converted from libVLC structs filled in by
// hand.
class TrackRecords : public ::testing::Test {
 protected:
  void SetUp() override { load_libvlc_once(); }
};

TEST_F(TrackRecords, VideoTracks) {
  const struct {
    unsigned num, den;
    std::optional<double> fps;
  } rates[] = {{30000, 1001, 29.97}, {25, 1, 25.0}, {24000, 1001, 23.976}, {25, 0, std::nullopt}, {0, 1, std::nullopt}};
  // The rates are compared exactly, so the conversion itself must round: 30000 / 1001 is 29.97003
  // and has to be stored as 29.97. A zero denominator must not be divided by, and a zero numerator
  // means unknown as well; both give an absent rate.
  for (const auto& rate : rates) {
    const VideoTrack record = TracksManager::convert_video_track(video_track(rate.num, rate.den, "eng", nullptr));
    EXPECT_EQ(record.fps, rate.fps) << rate.num << "/" << rate.den;
    EXPECT_EQ(record.codec, "H264 - MPEG-4 AVC (part 10)");
    EXPECT_EQ(record.bitrate, 5000000);
    EXPECT_EQ(record.video_dimensions, QSize(1920, 1080));
    EXPECT_EQ(record.language, QString("eng"));
    EXPECT_EQ(record.description, std::nullopt);
  }
  // A null text becomes an absent field, not an empty one, and a text that is present is read as
  // UTF-8.
  const VideoTrack described = TracksManager::convert_video_track(video_track(25, 1, nullptr, "Caméra 2"));
  EXPECT_EQ(described.language, std::nullopt);
  EXPECT_EQ(described.description, QString("Caméra 2"));
}

TEST_F(TrackRecords, AudioTracks) {
  libvlc_audio_track_t audio{};
  audio.i_channels = 2;
  audio.i_rate = 44100;
  libvlc_media_track_t track{};
  track.i_codec = fourcc('m', 'p', '4', 'a');
  track.i_type = libvlc_track_audio;
  track.audio = &audio;
  const AudioTrack record = TracksManager::convert_audio_track(track);
  EXPECT_EQ(record.codec, "MPEG AAC Audio");
  EXPECT_EQ(record.codec_info(), "MPEG AAC Audio, 2 ch, 44 kHz");
  EXPECT_EQ(record.language, std::nullopt);
}

// The first list holds the player's ids, the second the media's, and each pair keeps that order.
// The shorter list sets the number of pairs, and what the longer one has left over is dropped.
TEST(TracksMap, PairsByPositionAndDropsTheSurplus) {
  using Pairs = QList<QPair<int, int>>;
  EXPECT_EQ(TracksManager::pair_by_position({0, 1, 2}, {0, 1, 2}), Pairs({{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(TracksManager::pair_by_position({4, 7}, {1, 2, 3}), Pairs({{4, 1}, {7, 2}}));
  EXPECT_EQ(TracksManager::pair_by_position({4, 7, 9}, {2}), Pairs({{4, 2}}));
  EXPECT_EQ(TracksManager::pair_by_position({}, {1}), Pairs());
}

// Shared ids are matched first and only the remaining ones by position. For player 4, 6 and media
// 0, 4, id 4 keeps itself and 6 is left for 0. Position alone would pair 4 with 0 and 6 with 4,
// and so switch to the wrong tracks. The pairs come in the order of the player's list.
TEST(TracksMap, SharedIdsPairWithThemselvesAndTheRestByPosition) {
  using Pairs = QList<QPair<int, int>>;
  const struct {
    QList<int> player, media;
    Pairs pairs;
  } cases[] = {
      {{0, 1, 2}, {0, 1, 2}, {{0, 0}, {1, 1}, {2, 2}}},
      // No shared id: the two lists number tracks apart.
      {{4, 7}, {1, 2, 3}, {{4, 1}, {7, 2}}},
      // An adaptive stream made rendition 0 anew as 6 once it played.
      {{4, 6}, {0, 4}, {{4, 4}, {6, 0}}},
      {{}, {1}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TracksManager::pair_ids(c.player, c.media), c.pairs);
}

class PlayerTracks : public RealPlayerTest {};

TEST_F(PlayerTracks, SubtitlesStayOffUntilChosenEvenWhenTheFileFlagsOneAsDefault) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("subtitles.mkv")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const Media media = h.loaded_media();
  ASSERT_EQ(media.subtitle_tracks.size(), 1);
  const int id = media.subtitle_tracks.ids().first();
  EXPECT_EQ(media.subtitle_tracks.value(id)->language, QString("eng"));
  // Nothing may be selected right after loading, whichever of the two forms of "no track" the
  // player reports.
  EXPECT_TRUE(NO_TRACK.contains(media.cur_subtitle_track_id));

  const std::shared_ptr<TracksManager> tracks = h.player->tracks_manager();
  ASSERT_TRUE(tracks);
  h.driver.set_subtitle_track(id);
  // A command sent through the driver takes effect some time later, so the tests wait for the
  // state to change and do not read it at once.
  EXPECT_TRUE(process_events_until([&] { return tracks->current_subtitle_track_id() == id; }));
  h.driver.set_subtitle_track(DISABLED_TRACK);
  EXPECT_TRUE(process_events_until([&] { return NO_TRACK.contains(tracks->current_subtitle_track_id()); }));
}

TEST_F(PlayerTracks, SwitchesTracksByMediaId) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("two_audio.mkv")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const Media media = h.loaded_media();
  ASSERT_EQ(media.video_tracks.size(), 1);
  ASSERT_EQ(media.audio_tracks.size(), 2);
  const QList<int> audio = media.audio_tracks.ids();
  EXPECT_EQ(media.audio_tracks.value(audio[0])->language, QString("eng"));
  EXPECT_EQ(media.audio_tracks.value(audio[1])->language, QString("deu"));
  EXPECT_EQ(media.cur_video_track_id, media.video_tracks.ids().first());
  // Without a choice in the request, playback starts with the first audio track; the switch below
  // goes to the second so that it can be seen.
  EXPECT_EQ(media.cur_audio_track_id, audio[0]);

  const std::shared_ptr<TracksManager> tracks = h.player->tracks_manager();
  ASSERT_TRUE(tracks);
  // Every media id of the file is reachable through a player id.
  QList<int> mapped_media_ids;
  // The second of each pair is the media's id. The list must hold the video track first and then
  // both audio tracks, with none dropped as surplus.
  for (const auto& pair : tracks->tracks_map()) mapped_media_ids.append(pair.second);
  EXPECT_EQ(mapped_media_ids, media.video_tracks.ids() + audio);

  h.driver.set_audio_track(audio[1]);
  EXPECT_TRUE(process_events_until([&] { return tracks->current_audio_track_id() == audio[1]; }));

  {
    // Opened only now, so that messages from loading and from the earlier switch do not count.
    LogCapture capture;
    h.driver.set_audio_track(99);
    h.driver.set_video_track(DISABLED_TRACK);
    // The video command was sent after the unknown audio id, so seeing the video go off also gives
    // that id its time to be handled. Only then do the checks that nothing changed mean something.
    EXPECT_TRUE(process_events_until([&] { return !tracks->current_video_track_id(); }));
    // The unknown id changed nothing and said nothing.
    EXPECT_EQ(tracks->current_audio_track_id(), audio[1]);
    EXPECT_EQ(capture.messages().filter("99"), QStringList());
    EXPECT_TRUE(capture.text().contains("| TracksManager | DEBUG | Set video track -1 [-1]\n"));

    // With video off, audio cannot go too.
    h.driver.set_audio_track(DISABLED_TRACK);
    EXPECT_TRUE(process_events_until([&] {
      return capture.text().contains("| TracksManager | WARNING | Cannot disable both audio & video tracks\n");
    }));
    EXPECT_EQ(tracks->current_audio_track_id(), audio[1]);
  }
}

// A muted player decodes no sound: libVLC plays no audio track until the unmute brings back the
// one chosen, also when it was chosen while muted; switching video off brings the sound back.
// libVLC's mute flag is set as before (not read back here: the tests' audio output has none).
TEST_F(PlayerTracks, MutedPlayerSelectsNoAudioTrackAndUnmuteRestoresTheChosenOne) {
  PlayerHarness h(instance());
  h.load(make_input({test_media("two_audio.mkv")}));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const QList<int> audio = h.loaded_media().audio_tracks.ids();
  ASSERT_EQ(audio.size(), 2);
  EXPECT_EQ(h.loaded_media().cur_audio_track_id, audio[0]);
  const std::shared_ptr<TracksManager> tracks = h.player->tracks_manager();
  libvlc_media_player_t* player = h.player->media_player();
  // An absent id and -1 both mean that no track plays, so both are turned into -1 before they are
  // compared. The result is false if the track does not become current in time.
  const auto playing = [&](std::optional<int> id) {
    return process_events_until(
        [&] { return tracks->current_audio_track_id().value_or(DISABLED_TRACK) == id.value_or(DISABLED_TRACK); });
  };
  // The second track is chosen because the first is the default: an unmute that merely went back
  // to the default would then be noticed.
  h.driver.set_audio_track(audio[1]);
  h.driver.audio_set_mute(false);
  ASSERT_TRUE(playing(audio[1]));

  h.driver.audio_set_mute(true);
  // Asks libVLC itself, since the point is that no audio track is decoded, whatever the tracks
  // manager reports.
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_audio_get_track(player) == DISABLED_TRACK; }));
  // At the second mute the current track is already off. If it were remembered again, "off" would
  // replace the chosen track and the unmute would stay silent.
  h.driver.audio_set_mute(true);
  h.driver.audio_set_mute(false);
  EXPECT_TRUE(playing(audio[1])) << "the second mute forgot the track";

  // Chosen while muted: it stays off until the unmute; an unknown id changes nothing.
  h.driver.audio_set_mute(true);
  // The choice made while muted replaces the remembered track. The unknown id 99 sent right after
  // it must not, so the unmute has to bring back audio[0].
  h.driver.set_audio_track(audio[0]);
  h.driver.set_audio_track(99);
  ASSERT_TRUE(process_events_until([&] { return vlc().libvlc_audio_get_track(player) == DISABLED_TRACK; }));
  h.driver.audio_set_mute(false);
  EXPECT_TRUE(playing(audio[0]));

  // A new pass of the media, which starts with libVLC's default track, stays silent and keeps
  // the chosen one.
  h.driver.set_audio_track(audio[1]);
  ASSERT_TRUE(playing(audio[1]));
  h.driver.audio_set_mute(true);
  // Only times reported from here on count, because earlier small ones would look like a new pass.
  const int times_before = h.times.count();
  h.driver.set_time(5000);
  ASSERT_TRUE(process_events_until([&] {
    const QList<qint64> times = h.reported_times().mid(times_before);
    // A second pass shows as a time of at least 4000 followed later by one below 2000. Looking for
    // the late time first keeps small times from before the seek out of it.
    const auto late = std::find_if(times.begin(), times.end(), [](qint64 time) { return time >= 4000; });
    return late != times.end() && std::any_of(late, times.end(), [](qint64 time) { return time < 2000; });
  })) << "no second pass";
  // The mute must be applied again on the new pass, and doing so must not overwrite the remembered
  // track with the default one.
  EXPECT_TRUE(process_events_until([&] { return vlc().libvlc_audio_get_track(player) == DISABLED_TRACK; }));
  h.driver.audio_set_mute(false);
  EXPECT_TRUE(playing(audio[1]));

  // Switched off while muted, it stays off after the unmute.
  h.driver.audio_set_mute(true);
  // Switching audio off is a choice too: it replaces the remembered track, so the unmute finds
  // nothing to bring back.
  h.driver.set_audio_track(DISABLED_TRACK);
  h.driver.audio_set_mute(false);
  EXPECT_TRUE(playing(std::nullopt));
  // Audio has to play again before the last part, which switches video off and expects this track
  // to return.
  h.driver.set_audio_track(audio[1]);
  ASSERT_TRUE(playing(audio[1]));

  // Video off while muted: the sound comes back.
  h.driver.audio_set_mute(true);
  // No unmute follows. A player cannot be without both video and audio, so the muted track has to
  // be selected again once video goes.
  h.driver.set_video_track(DISABLED_TRACK);
  EXPECT_TRUE(process_events_until([&] { return !tracks->current_video_track_id(); }));
  EXPECT_TRUE(playing(audio[1]));
}

// Leaving video out must show everywhere: no video tracks in the media, audio as its only kind,
// and no video size in the tracks manager, even after loading is done.
TEST_F(PlayerTracks, AudioOnlyInputHasNoVideoTracks) {
  PlayerHarness h(instance());
  LoadRequest request{test_media("clip.mp4")};
  request.audio_only = true;
  h.load(make_input(request));
  ASSERT_TRUE(h.wait_loaded()) << h.error_texts().join(", ").toStdString();
  const Media media = h.loaded_media();
  EXPECT_TRUE(media.video_tracks.is_empty());
  EXPECT_EQ(media.audio_tracks.size(), 1);
  EXPECT_TRUE(media.is_audio_only());
  EXPECT_FALSE(h.player->tracks_manager()->is_video_size_initialized());
}

}  // namespace
