/*
 * Pins down the playlist file format by writing playlists to text, parsing text back and comparing
 * both with literal expectations. The text is a marker line, an optional `#P:` record for the
 * whole list, `#V<index>:` records for single videos, and one URI per line. The fixture turns the
 * three save settings off, and a test that needs one on overrides it for its own scope. The later
 * tests cover damaged input, where a bad video is dropped but a malformed item fails the whole
 * file.
 */
#include "model_fixtures.h"
#include "models/playlist.h"
#include "utils/log_capture.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Playlists are written with the line ending of the platform, so the expected text is split and
// compared with the same one.
const QString EOL = "\r\n";
#else
const QString EOL = "\n";
#endif

// Fixed ids let the tests compare whole written lines literally; a random id would change them on
// each run.
const QUuid ID_A("{0f8fad5b-d9cb-469f-a165-70867728950e}");
const QUuid ID_B("{7c9e6679-7425-40de-944b-e07fc1f90ae7}");

class PlaylistTest : public ::testing::Test {
 protected:
  MediaDir media;
  // The three save settings start off for each test, whatever the settings held. A ScopedSetting
  // inside a test ends before these members do, so it puts back false, and the original values
  // return last.
  ScopedSetting save_position{"playlist/save_position", false};
  ScopedSetting save_state{"playlist/save_state", false};
  ScopedSetting save_window{"playlist/save_window", false};

  // The empty file is made first, because a playlist line naming a missing local file is dropped
  // on parsing. Tests that compare literal text pass a fixed id; elsewhere a random one does.
  Video local(const QString& name, const QUuid& id = QUuid::createUuid()) {
    Video video = Video::from_uri(media.file(name));
    video.id = id;
    return video;
  }

  // A playlist whose switches and layout do not depend on the settings.
  static Playlist plain(QList<Video> videos) {
    Playlist playlist;
    playlist.grid_state = GridState{GridMode::AUTO_ROWS, true, 0};
    playlist.seek_sync_mode = SeekSyncMode::DISABLED;
    playlist.shuffle_on_load = playlist.disable_click_pause = playlist.disable_wheel_seek = false;
    playlist.videos = std::move(videos);
    return playlist;
  }

  // Every field away from its default, with two snapshots and a window placement.
  Playlist rich() {
    Video a = local("a.mkv", ID_A);
    // The title has letters of two UTF-8 bytes and one character of four, which QString holds as a
    // surrogate pair, so a round trip also covers text outside the basic plane.
    a.title = QString::fromUtf8("Grüße \xF0\x9F\x8C\x8D");
    a.color = QColor(87, 36, 194);
    a.current_position = 4321;
    a.loop_start = 10000;
    a.loop_end = 20000;
    a.is_paused = true;
    a.rate = 2.5;
    a.scale = 1.5;
    a.volume = 0.35;
    a.audio_track_id = 1;
    a.video_track_id = -1;
    Video b = Video::from_uri("rtsp://cam.local/stream");
    b.id = ID_B;
    b.repeat_mode = VideoRepeat::DIR_SHUFFLE;
    b.aspect_mode = VideoAspect::STRETCH;
    b.transform = VideoTransform::TRANSPOSE;
    b.audio_channel_mode = AudioChannelMode::HEADPHONES;
    b.stream_quality = "720p";
    b.auto_reload_timer_min = 15;

    Playlist playlist = plain({a, b});
    playlist.grid_state = GridState{GridMode::AUTO_COLS, false, 3};
    playlist.window_state = WindowState{true, false, "AdnQywADAAAAAAAAAAAAAA=="};
    // Same id as `a` but another position and no title: a snapshot has its own state for a video
    // and must not be mixed up with the entry in the main list.
    Video moved = a;
    moved.current_position = 99;
    moved.title.reset();
    // Snapshot 9 goes in before 0 on purpose useful for the order checks: the written record and
    // the keys read back both have 0 first.
    playlist.snapshots.insert(9, Snapshot{GridState{GridMode::AUTO_ROWS, true, 2}, {b, moved}});
    playlist.snapshots.insert(0, Snapshot{GridState{GridMode::AUTO_COLS, true, 0}, {}});
    playlist.seek_sync_mode = SeekSyncMode::TIMECODE;
    playlist.shuffle_on_load = true;
    playlist.disable_click_pause = true;
    playlist.disable_wheel_seek = true;
    return playlist;
  }

  // The bytes go to disk unchanged, so a test can store a byte order mark or invalid UTF-8.
  QString write(const QString& name, const QByteArray& bytes) { return media.file(name, bytes); }
};

// Text that ends with a line break leaves an empty last entry here, which a test counting lines
// has to take off first.
QStringList lines_of(const QString& text) { return text.split(EOL); }

// Expects parsing to fail with the FORMAT kind; without a message only the kind is checked. Text
// that parses after all is reported with its first 200 characters, and the calling test goes on to
// its next case.
void expect_format_error(const QString& text, const char* expected_message = nullptr) {
  try {
    Playlist::parse(text);
    ADD_FAILURE() << "parsed: " << text.left(200).toStdString();
  } catch (const PlaylistError& error) {
    EXPECT_EQ(error.kind(), PlaylistError::Kind::FORMAT);
    if (expected_message) { EXPECT_EQ(error.text(), expected_message); }
  }
}

TEST_F(PlaylistTest, TwoLocalFilesWithPositionsSavedGiveSixExactLines) {
  // Lives in the test's scope and overrides the fixture's false, which is why `current_position`
  // appears in the lines below.
  const ScopedSetting position("playlist/save_position", true);
  Video a = local("a.mp4", ID_A);
  a.title = "Intro";
  a.loop_start = 10000;
  a.loop_end = 20000;
  a.audio_track_id = 1;
  a.video_track_id = 1;
  const Video b = local("b.mp4", ID_B);

  const QString text = plain({a, b}).dumps();
  EXPECT_TRUE(text.endsWith(EOL));
  QStringList lines = lines_of(text);
  // The final line break leaves one empty entry; with it gone, six lines remain: marker, record,
  // two parameter lines and two URIs.
  ASSERT_EQ(lines.takeLast(), "");
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "#TESSAMORPH");
  EXPECT_EQ(lines[1], R"(#P:{"grid_state": {"mode": "auto_rows", "is_fit": true, "size": 0}, "snapshots": {}, )"
                      R"("seek_sync_mode": "disabled", "shuffle_on_load": false, "disable_click_pause": false, )"
                      R"("disable_wheel_seek": false})");
  // Compare with the second video: title, loop points and track ids are written only when set,
  // while the other fields appear even at their defaults. The URI is absent because it has its own
  // line.
  EXPECT_EQ(lines[2], R"(#V0:{"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "title": "Intro", "color": "white", )"
                      R"("current_position": 0, "loop_start": 10000, "loop_end": 20000, "repeat_mode": "single_file", )"
                      R"("is_start_random": false, "rate": 1.0, "aspect_mode": "fit", "is_muted": true, "scale": 1.0, )"
                      R"("volume": 1.0, "transform": "none", "stream_quality": "best", "auto_reload_timer_min": 0, )"
                      R"("audio_track_id": 1, "video_track_id": 1, "audio_channel_mode": "unset"})");
  EXPECT_EQ(lines[3],
            R"(#V1:{"id": "7c9e6679-7425-40de-944b-e07fc1f90ae7", "color": "white", "current_position": 0, )"
            R"("repeat_mode": "single_file", "is_start_random": false, "rate": 1.0, "aspect_mode": "fit", )"
            R"("is_muted": true, "scale": 1.0, "volume": 1.0, "transform": "none", "stream_quality": "best", )"
            R"("auto_reload_timer_min": 0, "audio_channel_mode": "unset"})");
  EXPECT_EQ(lines[4], QDir::toNativeSeparators(media.path("a.mp4")));
  EXPECT_EQ(lines[5], QDir::toNativeSeparators(media.path("b.mp4")));
}

TEST_F(PlaylistTest, TheThreeSaveSettingsDecideWhatIsWritten) {
  Playlist playlist = plain({local("a.mp4")});
  playlist.window_state = WindowState{false, true, "Zm9v"};
  // Runs all eight combinations. Comparing `contains` with the setting itself checks both ways,
  // that a field appears when asked for and stays out otherwise.
  for (const bool position : {false, true}) {
    for (const bool state : {false, true}) {
      for (const bool window : {false, true}) {
        const ScopedSetting s1("playlist/save_position", position);
        const ScopedSetting s2("playlist/save_state", state);
        const ScopedSetting s3("playlist/save_window", window);
        const QStringList lines = lines_of(playlist.dumps());
        const std::string where = "position " + std::to_string(position) + " state " + std::to_string(state) +
                                  " window " + std::to_string(window);
        EXPECT_EQ(lines[2].contains(R"("current_position": )"), position) << where;
        EXPECT_EQ(lines[2].contains(R"("is_paused": )"), state) << where;
        EXPECT_FALSE(lines[2].contains(R"("uri")")) << where;
        // The longer pattern also fixes the place of the window state, directly before the
        // snapshots.
        EXPECT_EQ(lines[1].contains(R"("window_state": [false, true, "Zm9v"], "snapshots")"), window) << where;
        EXPECT_FALSE(lines[1].contains(R"("videos")")) << where;
      }
    }
  }
  // Without a window state there is nothing to write even when asked.
  const ScopedSetting window("playlist/save_window", true);
  playlist.window_state.reset();
  EXPECT_FALSE(playlist.dumps().contains("window_state"));
}

TEST_F(PlaylistTest, SnapshotVideosKeepUriPositionAndPauseAndDropOnlyAbsentFields) {
  // The save settings are off here through the fixture, so the position 99 and the pause found
  // below show that snapshots do not follow those settings.
  const QStringList lines = lines_of(rich().dumps());
  const QString record = lines[1];
  EXPECT_TRUE(record.contains(
      R"("snapshots": {"0": {"grid_state": {"mode": "auto_cols", "is_fit": true, "size": 0}, "videos": []}, "9": {)"))
      << record.toStdString();
  // This is the `moved` copy: it carries its URI inline, as it has no line of its own, and has no
  // title since that was reset. The colour 87, 36, 194 is 57 24 c2 in hex.
  const QString moved = R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "uri": ")" +
                        QDir::toNativeSeparators(media.path("a.mkv")) +
                        R"(", "color": "#5724c2", "current_position": 99, "loop_start": 10000, "loop_end": 20000, )"
                        R"("repeat_mode": "single_file", "is_start_random": false, "rate": 2.5, "aspect_mode": "fit", )"
                        R"("is_muted": true, "is_paused": true, "scale": 1.5, "volume": 0.35, "transform": "none", )"
                        R"("stream_quality": "best", "auto_reload_timer_min": 0, "audio_track_id": 1, )"
                        R"("video_track_id": -1, "audio_channel_mode": "unset"}]}})";
  EXPECT_TRUE(record.contains(moved)) << record.toStdString();
  EXPECT_TRUE(record.endsWith(R"(, "seek_sync_mode": "timecode", "shuffle_on_load": true, )"
                              R"("disable_click_pause": true, "disable_wheel_seek": true})"));
}

TEST_F(PlaylistTest, WrittenAndReadBackIsEqualWithEverythingSaved) {
  const ScopedSetting s1("playlist/save_position", true);
  const ScopedSetting s2("playlist/save_state", true);
  const ScopedSetting s3("playlist/save_window", true);
  const Playlist playlist = rich();
  const Playlist back = Playlist::parse(playlist.dumps());
  EXPECT_EQ(back, playlist);
  // The snapshots were inserted as 9, then 0, and come back in ascending order.
  EXPECT_EQ(back.snapshots.keys(), (QList<int>{0, 9}));
  EXPECT_EQ(back.snapshots[9].videos[1].uri.text(), QDir::toNativeSeparators(media.path("a.mkv")));
}

TEST_F(PlaylistTest, WrittenAndReadBackDiffersOnlyInWhatTheSettingsExcluded) {
  // With the save settings off the pause state is not written, so the reader falls back to a
  // default; fixing that default to false keeps the check below independent of the stored
  // settings.
  const ScopedSetting paused_default("video_defaults/paused", false);
  const Playlist playlist = rich();
  Playlist back = Playlist::parse(playlist.dumps());
  EXPECT_FALSE(back.window_state);
  EXPECT_EQ(back.videos[0].current_position, 0);
  EXPECT_FALSE(back.videos[0].is_paused);
  // Snapshots keep both whatever the settings say.
  EXPECT_EQ(back.snapshots, playlist.snapshots);
  // Puts the excluded values back by hand. If the playlists are equal after that, nothing else was
  // lost on the way.
  back.window_state = playlist.window_state;
  back.videos[0].current_position = playlist.videos[0].current_position;
  back.videos[0].is_paused = playlist.videos[0].is_paused;
  EXPECT_EQ(back, playlist);
}

TEST_F(PlaylistTest, SaveAndReadRoundTripThroughAFile) {
  const Playlist first = plain({local("one.mp4")});
  const Playlist second = plain({local("two.mp4"), local("three.mp4")});
  const QString path = media.path("list.tesl");
  first.save(path);
  EXPECT_EQ(Playlist::read(path), first);
  // Saving to an existing path must replace the whole content, so the second read gives the second
  // list alone.
  second.save(path);
  EXPECT_EQ(Playlist::read(path), second);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Reads the raw bytes to show that the file is exactly the UTF-8 form of `dumps`, with no second
  // conversion of the line endings.
  EXPECT_EQ(QString::fromUtf8(file.readAll()), second.dumps());
  // Nothing left behind but the playlist and the media files.
  QStringList names = QDir(media.dir.path()).entryList(QDir::Files | QDir::Hidden);
  // Hidden files were listed as well, so a temporary file with a leading dot would show up in this
  // comparison.
  names.sort();
  EXPECT_EQ(names, (QStringList{"list.tesl", "one.mp4", "three.mp4", "two.mp4"}));
}

TEST_F(PlaylistTest, AFailedSaveReportsAndLeavesThePreviousFileIntact) {
  const Playlist old_list = plain({local("keep.mp4")});
  const QString path = media.path("list.tesl");
  old_list.save(path);

  // A folder already has the target's name: the save must throw and leave the folder in place.
  const QString folder = media.folder("folder.tesl");
  EXPECT_THROW(old_list.save(folder), PlaylistError);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  try {
    old_list.save(media.path("no/such/folder/list.tesl"));
    FAIL();
  } catch (const PlaylistError& error) { EXPECT_EQ(error.kind(), PlaylistError::Kind::WRITE); }

#ifdef Q_OS_UNIX
  // The disk "fills up" halfway through the new text: the old playlist must survive whole.
  QList<Video> many;
  // Remote URLs need no files on disk, so a long list is cheap to build.
  for (int i = 0; i < 200; ++i) many.append(Video::from_uri(QStringLiteral("https://example.com/%1").arg(i)));
  const Playlist big = plain(many);
  // The text must be well over the 8 KiB limit set below, or the save would succeed and the test
  // would prove nothing.
  ASSERT_GT(big.dumps().toUtf8().size(), 16 * 1024);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that the save can report.
  const auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  limited.rlim_cur = 8 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The outcome is kept in a flag and checked later, because the test's own output may go to a
  // file that falls under the same limit.
  bool failed = false;
  try {
    big.save(path);
  } catch (const PlaylistError& error) { failed = error.kind() == PlaylistError::Kind::WRITE; }
  // The limit is lifted before the checks, so that they and later tests can write files of normal
  // size.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Playlist::read(path), old_list);
  // The patterns also match names with an extra suffix or a leading dot, so a half-written
  // temporary file would be noticed.
  EXPECT_EQ(QDir(media.dir.path()).entryList({"list.tesl*", ".list.tesl*"}, QDir::Files | QDir::Hidden),
            QStringList{"list.tesl"});
#endif
}

TEST_F(PlaylistTest, MarkerMayFollowBlankLinesAndIndentation) {
  // Blank lines before the marker, spaces around it and around the URI, and mixed line endings are
  // all tolerated; the URI comes back trimmed.
  const QString text = "\n\n   \t#TESSAMORPH   \r\n\r\n   https://example.com/a   \n\n";
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 1);
  EXPECT_EQ(playlist.videos[0].uri.text(), "https://example.com/a");
}

TEST_F(PlaylistTest, AnyLineBreakSeparatesLines) {
  // Five breaks in one text: CR, CR LF, U+2028, vertical tab and U+0085. CR LF counts as one
  // break. The `#V2` record comes after the URI it belongs to, so records need not precede the
  // URIs.
  const QString text = QString("#TESSAMORPH\r#V0:{\"title\": \"a\"}\r\nhttps://example.com/a") + QChar(0x2028) +
                       "https://example.com/b\x0b" + "https://example.com/c" + QChar(0x85) + "#V2:{\"title\": \"c\"}";
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 3);
  EXPECT_EQ(playlist.videos[0].title, "a");
  EXPECT_FALSE(playlist.videos[1].title);
  EXPECT_EQ(playlist.videos[2].title, "c");
}

TEST_F(PlaylistTest, AWrongMarkerIsTheFixedFormatError) {
  // The marker has to be the first line that is not blank, in capitals and with nothing after it.
  // A byte order mark is not trimmed like white space, so text starting with one fails too.
  for (const QString& text : {QString(""), QString(" \n\t\n"), QString(QChar(0xfeff)) + "#TESSAMORPH\nhttps://e.com/a",
                              QString("#TESSAMORPH2\n"), QString("TESSAMORPH\n"), QString("#tessamorph\n"),
                              QString("https://example.com/a\n#TESSAMORPH\n"), QString("#TESSAMORPH junk")}) {
    expect_format_error(text, "Playlist format is not valid");
  }
}

TEST_F(PlaylistTest, PlayingInStepAndOffsetsAreKeptAndOlderFilesLoadWithout) {
  // A line written before offsets existed, one with an offset, and the mode of playing in step.
  const QString text =
      "#TESSAMORPH\n"
      "#P:{\"seek_sync_mode\": \"play_in_step\"}\n"
      "#V0:{\"audio_channel_mode\": \"unset\", \"subtitle_track_id\": 4}\n"
      "#V1:{\"audio_channel_mode\": \"unset\", \"sync_offset_ms\": -200}\n"
      "https://example.com/a\n"
      "https://example.com/b\n";
  const Playlist playlist = Playlist::parse(text);
  EXPECT_EQ(playlist.seek_sync_mode, SeekSyncMode::PLAY_IN_STEP);
  ASSERT_EQ(playlist.videos.size(), 2);
  // A missing offset reads as 0, and the line written for this video below ends without that key.
  EXPECT_EQ(playlist.videos[0].sync_offset_ms, 0);
  EXPECT_EQ(playlist.videos[0].subtitle_track_id, 4);
  EXPECT_EQ(playlist.videos[1].sync_offset_ms, -200);

  const QStringList lines = lines_of(playlist.dumps());
  // Stops the test before the indexing below when fewer lines were written.
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines[1].contains(R"("seek_sync_mode": "play_in_step")")) << lines[1].toStdString();
  // Every older field stays; the offset is written only where there is one.
  EXPECT_TRUE(lines[2].endsWith(R"("audio_channel_mode": "unset", "subtitle_track_id": 4})")) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].endsWith(R"("audio_channel_mode": "unset", "sync_offset_ms": -200})")) << lines[3].toStdString();
  EXPECT_EQ(Playlist::parse(playlist.dumps()).videos, playlist.videos);
}

TEST_F(PlaylistTest, TheSubtitleTrackIsKeptOnlyWhenChosenAndOlderFilesLoadWithout) {
  // A line written before subtitle tracks existed, and one with a chosen track.
  const QString text =
      "#TESSAMORPH\n"
      "#V0:{\"audio_track_id\": 2, \"video_track_id\": 0, \"audio_channel_mode\": \"unset\"}\n"
      "#V1:{\"audio_track_id\": 2, \"audio_channel_mode\": \"unset\", \"subtitle_track_id\": 4}\n"
      "https://example.com/a\n"
      "https://example.com/b\n";
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 2);
  EXPECT_EQ(playlist.videos[0].audio_track_id, 2);
  // A missing key reads as no choice at all, which differs from any track number, and the key
  // stays out when the video is written again.
  EXPECT_EQ(playlist.videos[0].subtitle_track_id, std::nullopt);
  EXPECT_EQ(playlist.videos[1].subtitle_track_id, 4);

  const QStringList lines = lines_of(playlist.dumps());
  ASSERT_GE(lines.size(), 4);
  EXPECT_FALSE(lines[2].contains("subtitle_track_id")) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].endsWith(R"("audio_channel_mode": "unset", "subtitle_track_id": 4})")) << lines[3].toStdString();
  EXPECT_EQ(Playlist::parse(playlist.dumps()).videos, playlist.videos);
}

TEST_F(PlaylistTest, ParametersFollowTheirIndexAndTheLastLineOfAnIndexWins) {
  // Unmuted is the opposite of what the exact lines of the first test show, so finding it in the
  // third video proves that the setting is read.
  const ScopedSetting muted("video_defaults/muted", false);
  // Index 3 has no video among the three (0 to 2) and is ignored. The second `#V0` replaces the
  // first, its inner `uri` loses to the URI line, and "+1" with spaces around it still reads as 1.
  const QString text =
      "#TESSAMORPH\n"
      "#V0:{\"title\": \"first\"}\n"
      "#V3:{\"title\": \"nobody\"}\n"
      "#V0:{\"title\": \"zero\", \"uri\": \"https://ignored.example/x\"}\n"
      "# a comment line\n"
      "#V +1 :{\"title\": \"one\"}\n"
      "https://example.com/a\n"
      "https://example.com/b\n"
      "https://example.com/c\n";
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 3);
  EXPECT_EQ(playlist.videos[0].title, "zero");
  EXPECT_EQ(playlist.videos[0].uri.text(), "https://example.com/a");
  EXPECT_EQ(playlist.videos[1].title, "one");
  // Without parameters: every default, the current settings among them.
  EXPECT_FALSE(playlist.videos[2].title);
  EXPECT_FALSE(playlist.videos[2].is_muted);
  EXPECT_NE(playlist.videos[2].id, playlist.videos[0].id);
}

TEST_F(PlaylistTest, AnInvalidVideoIsLoggedAndSkippedWithoutShiftingIndexes) {
  const QString a = media.file("a.mp4");
  const QString gone = media.file("gone.mp4");
  const QString c = media.file("c.mp4");
  const QString text = "#TESSAMORPH\n#V0:{\"title\": \"A\"}\n#V1:{\"title\": \"B\"}\n#V2:{\"title\": \"C\"}\n" + a +
                       "\n" + gone + "\n" + c + "\n";
  // Removed only after the text is built, so the line names a path that was valid once and now
  // fails.
  QFile::remove(gone);
  const LogCapture log;
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 2);
  EXPECT_EQ(playlist.videos[0].title, "A");
  // Indexes count the URI lines, not the accepted videos: "C" sits at position 1 of the list but
  // still has the parameters of `#V2`.
  EXPECT_EQ(playlist.videos[1].title, "C");
  EXPECT_EQ(playlist.videos[1].uri.text(), c);
  const QString logged = log.text();
  EXPECT_TRUE(logged.contains(" | Playlist | ERROR | Failed to add video '" + gone + "'\n")) << logged.toStdString();
  EXPECT_TRUE(logged.contains(" | Playlist | DEBUG | 2 validation errors for Video")) << logged.toStdString();
}

TEST_F(PlaylistTest, SnapshotVideosThatNoLongerMatchThePlaylistAreDroppedWithAWarning) {
  const Video a = local("a.mp4"), b = local("b.mp4"), c = local("c.mp4");
  Playlist saved = plain({a, b, c});
  const GridState grid{GridMode::AUTO_COLS, true, 0};
  saved.snapshots.insert(1, Snapshot{grid, {c, b, a}});
  saved.snapshots.insert(2, Snapshot{grid, {a, c}});
  // A record of a video the playlist never had, and one that no longer validates.
  Video stranger = Video::from_uri("https://example.com/stranger");
  // Snapshot 3 loses two entries below: `b`, whose file is gone, and the stranger. Snapshot 1
  // loses only `b`, and snapshot 2 never held it, so it gives no warning.
  saved.snapshots.insert(3, Snapshot{grid, {a, b, c, stranger}});
  QString text = saved.dumps();
  // The stranger's address is changed in the finished text to a scheme that a playlist does not
  // accept.
  text.replace(R"("uri": "https://example.com/stranger")", R"("uri": "ftp://example.com/stranger")");
  // Without this check a change in the written form could make the replacement match nothing, and
  // the case would go untested unnoticed.
  ASSERT_TRUE(text.contains("ftp://"));
  QFile::remove(b.uri.text());

  const LogCapture log;
  const Playlist back = Playlist::parse(text);
  ASSERT_EQ(back.videos, (QList<Video>{a, c}));
  EXPECT_EQ(back.snapshots.keys(), (QList<int>{1, 2, 3}));
  // The snapshot held c, b, a; the remaining videos keep the snapshot's order, not that of the
  // main list.
  EXPECT_EQ(back.snapshots[1].videos, (QList<Video>{c, a}));
  EXPECT_EQ(back.snapshots[2].videos, (QList<Video>{a, c}));
  EXPECT_EQ(back.snapshots[3].videos, (QList<Video>{a, c}));
  EXPECT_EQ(back.snapshots[3].grid_state, grid);
  const QString logged = log.text();
  for (const char* line :
       {" | Playlist | WARNING | Snapshot 1: dropped 1 video(s) that no longer match the playlist's videos\n",
        " | Playlist | WARNING | Snapshot 3: dropped 2 video(s) that no longer match the playlist's videos\n"})
    EXPECT_TRUE(logged.contains(line)) << line << "\n" << logged.toStdString();
  EXPECT_FALSE(logged.contains("Snapshot 2:")) << logged.toStdString();
}

TEST_F(PlaylistTest, AnAbsurdlyLongUriIsLoggedShortened) {
  // The URI has 100005 characters. The log keeps the first 4096 and an ellipsis, which leaves room
  // for the rest of the message within the bound of 5000.
  const QString uri = "/" + QString(100000, 'a') + ".mp4";
  const LogCapture log(log_level::ERROR);
  EXPECT_TRUE(Playlist::parse("#TESSAMORPH\n" + uri + "\n").videos.isEmpty());
  EXPECT_TRUE(log.text().contains("Failed to add video '" + uri.left(4096) + QChar(0x2026) + "'\n"));
  EXPECT_LT(log.text().size(), 5000);
}

TEST_F(PlaylistTest, BadVideoParametersSkipOnlyThatVideo) {
  // Videos 0 and 1 fall to a rate out of range and a null volume, the last to its scheme. The
  // third has values that are allowed, and keeps them although the two before it are dropped.
  const QString text =
      "#TESSAMORPH\n#V0:{\"rate\": 99}\n#V1:{\"volume\": null}\n#V2:{\"rate\": 12, \"scale\": 3}\n"
      "https://example.com/a\nhttps://example.com/b\nhttps://example.com/c\nftp://example.com/d\n";
  const ScopedQuietLog quiet;
  const Playlist playlist = Playlist::parse(text);
  ASSERT_EQ(playlist.videos.size(), 1);
  EXPECT_EQ(playlist.videos[0].uri.text(), "https://example.com/c");
  EXPECT_EQ(playlist.videos[0].rate, 12.0);
}

TEST_F(PlaylistTest, MissingRecordGivesDefaultsAndStartupValuesStayPinned) {
  // Taken before the settings change. Each setting below is then moved away from its startup value
  // or to a fixed one, so that the two sources can be told apart.
  const PlaylistStartupDefaults pinned = playlist_startup_defaults();
  const ScopedSetting s1("playlist/grid_mode",
                         pinned.grid_state.mode == GridMode::AUTO_ROWS ? GridMode::AUTO_COLS : GridMode::AUTO_ROWS);
  const ScopedSetting s2("playlist/grid_size", pinned.grid_state.size + 7);
  const ScopedSetting s3("playlist/disable_click_pause", !pinned.disable_click_pause);
  const ScopedSetting s4("playlist/disable_wheel_seek", !pinned.disable_wheel_seek);
  const ScopedSetting s5("playlist/seek_sync_mode", SeekSyncMode::PERCENT);
  const ScopedSetting s6("playlist/shuffle_on_load", true);

  // Without a `#P:` record the grid and the two disable switches come from the values held since
  // startup, while the sync mode and the shuffle switch follow the settings as they are now.
  const Playlist playlist = Playlist::parse("#TESSAMORPH\nhttps://example.com/a\n");
  EXPECT_EQ(playlist.grid_state, pinned.grid_state);
  EXPECT_EQ(playlist.disable_click_pause, pinned.disable_click_pause);
  EXPECT_EQ(playlist.disable_wheel_seek, pinned.disable_wheel_seek);
  EXPECT_EQ(playlist.seek_sync_mode, SeekSyncMode::PERCENT);
  EXPECT_TRUE(playlist.shuffle_on_load);
  EXPECT_FALSE(playlist.window_state);
  EXPECT_TRUE(playlist.snapshots.isEmpty());

  // A grid state that is present takes the settings of now for its missing keys.
  const Playlist partial = Playlist::parse("#TESSAMORPH\n#P:{\"grid_state\": {\"is_fit\": false}}\n");
  // The size was set to the startup value plus 7, and that is what a missing `size` gives here,
  // unlike the case above where the whole grid state is missing.
  EXPECT_EQ(partial.grid_state, (GridState{GridState().mode, false, pinned.grid_state.size + 7}));
  // Makes sure the mode really left its startup value; otherwise the line above could not show
  // which source was used.
  EXPECT_NE(partial.grid_state.mode, pinned.grid_state.mode);
}

TEST_F(PlaylistTest, RecordKeysAreReadAndVideosInsideTheRecordAreReplaced) {
  // The first `#P:` line counts: the second, whose grid state is a plain number, neither overrides
  // it nor fails the file. The null snapshots and the unknown key are accepted, and the URI line
  // takes the place of the videos in the record.
  const QString text =
      "#TESSAMORPH\n"
      "#P:{\"grid_state\": {\"mode\": \"auto_cols\", \"is_fit\": false, \"size\": 4}, \"window_state\": [true, true, "
      "\"Zm9v\"], \"videos\": [{\"uri\": \"https://example.com/in-record\"}], \"snapshots\": null, \"extra\": 1, "
      "\"seek_sync_mode\": \"timecode\", \"shuffle_on_load\": true, \"disable_click_pause\": true, "
      "\"disable_wheel_seek\": true}\n"
      "#P:{\"grid_state\": 5}\n"
      "https://example.com/line\n";
  const Playlist playlist = Playlist::parse(text);
  EXPECT_EQ(playlist.grid_state, (GridState{GridMode::AUTO_COLS, false, 4}));
  EXPECT_EQ(playlist.window_state, (WindowState{true, true, "Zm9v"}));
  ASSERT_EQ(playlist.videos.size(), 1);
  EXPECT_EQ(playlist.videos[0].uri.text(), "https://example.com/line");
  EXPECT_EQ(playlist.seek_sync_mode, SeekSyncMode::TIMECODE);
  EXPECT_TRUE(playlist.shuffle_on_load && playlist.disable_click_pause && playlist.disable_wheel_seek);
}

TEST_F(PlaylistTest, MalformedItemsAreFormatErrors) {
  // Each item stands before a good URI, so one of them is enough to fail the whole file. That is
  // harsher than for a `#V` object with a bad value, such as a rate of 99, which costs only its
  // video. Videos inside the `#P:` record are checked strictly as well, although URI lines would
  // replace them.
  for (const QString& line : {
           QString("#V0"),
           QString("#Vx:{}"),
           QString("#V1.5:{}"),
           QString("#V:{}"),
           QString("#V1e3:{}"),
           QString("#V0:[]"),
           QString("#V0:\"text\""),
           QString("#V0:{bad"),
           QString("#V0:"),
           QString("#P:{bad"),
           QString("#P:"),
           QString("#P:[]"),
           QString("#P:null"),
           QString(R"(#P:{"grid_state": {"mode": "diagonal"}})"),
           QString(R"(#P:{"grid_state": {"size": -1}})"),
           QString(R"(#P:{"grid_state": {"size": 1001}})"),
           QString(R"(#P:{"grid_state": null})"),
           QString(R"(#P:{"window_state": [true]})"),
           QString(R"(#P:{"window_state": [true, false, 3]})"),
           QString(R"(#P:{"snapshots": []})"),
           QString(R"(#P:{"snapshots": {"a": {"grid_state": {}, "videos": []}}})"),
           QString(R"(#P:{"snapshots": {"1.5": {"grid_state": {}, "videos": []}}})"),
           QString(R"(#P:{"snapshots": {"0": {"grid_state": {}}}})"),
           QString(R"(#P:{"snapshots": {"0": {"videos": []}}})"),
           QString(R"(#P:{"snapshots": {"0": {"grid_state": {}, "videos": [1]}}})"),
           QString(R"(#P:{"videos": [{"uri": "https://example.com/a", "rate": 0}]})"),
           QString(R"(#P:{"videos": {}})"),
           QString(R"(#P:{"seek_sync_mode": 5})"),
           QString(R"(#P:{"shuffle_on_load": "yes"})"),
           QString(R"(#P:{"disable_wheel_seek": null})"),
       }) {
    expect_format_error("#TESSAMORPH\n" + line + "\nhttps://example.com/a\n");
  }
  // The error names the line and every failed check of the record.
  try {
    Playlist::parse("#TESSAMORPH\n\n#P:{\"grid_state\": {\"mode\": 1, \"size\": \"big\"}, \"seek_sync_mode\": \"x\"}");
    FAIL();
  } catch (const PlaylistError& error) {
    const QString text = error.text();
    EXPECT_TRUE(text.startsWith("Playlist record on line 3 is not valid: 3 validation errors for Playlist"))
        << text.toStdString();
    for (const char* location : {"grid_state.mode:", "grid_state.size:", "seek_sync_mode:"})
      EXPECT_TRUE(text.contains(location)) << location;
  }
  // A large index that fits no list is an integer all the same.
  EXPECT_EQ(Playlist::parse("#TESSAMORPH\n#V123456789012345678901234567890:{}\nhttps://example.com/a").videos.size(),
            1);
  // A negative index is a valid integer but belongs to no video; it does not count from the end of
  // the list.
  EXPECT_EQ(Playlist::parse("#TESSAMORPH\n#V-1:{\"title\": \"x\"}\nhttps://example.com/a").videos[0].title,
            std::nullopt);
}

TEST_F(PlaylistTest, ReadReportsMissingUnreadableAndUndecodableFiles) {
  const struct {
    QString path;
    PlaylistError::Kind kind;
    // Null where only the kind of error is checked.
    const char* message;
  } cases[] = {
      {media.path("missing.tesl"), PlaylistError::Kind::NOT_FOUND, nullptr},
      {media.folder("folder.tesl"), PlaylistError::Kind::READ, nullptr},
      {write("latin1.tesl", "#TESSAMORPH\nhttps://example.com/caf\xe9\n"), PlaylistError::Kind::FORMAT,
       "Playlist is not valid UTF-8 text"},
      {write("bom.tesl", "\xef\xbb\xbf#TESSAMORPH\nhttps://example.com/a\n"), PlaylistError::Kind::FORMAT,
       "Playlist format is not valid"},
      {write("empty.tesl", ""), PlaylistError::Kind::FORMAT, "Playlist format is not valid"},
  };
  // The lone byte e9 is no valid UTF-8, so that file fails on decoding. The file with a byte order
  // mark decodes, but the mark stays in front of the marker and the format check fails instead.
  for (const auto& c : cases) {
    try {
      Playlist::read(c.path);
      ADD_FAILURE() << "read " << c.path.toStdString();
    } catch (const PlaylistError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.path.toStdString();
      if (c.message) { EXPECT_EQ(error.text(), c.message); }
    }
  }
  // The same accented letter as two proper UTF-8 bytes is read correctly, so the failure above
  // comes from the encoding and not from the character.
  const QString utf8 = write("utf8.tesl", "#TESSAMORPH\n#V0:{\"title\": \"caf\xc3\xa9\"}\nhttps://example.com/a\n");
  EXPECT_EQ(Playlist::read(utf8).videos[0].title, QString::fromUtf8("caf\xc3\xa9"));
}

}  // namespace
