// The real program's track menus: the audio renditions and subtitles of an HLS master served on
// 127.0.0.1, and the subtitle track of a local file, chosen from the cell's context menu as a user
// does, judged from the server's requests, the log and the band under the picture where subtitles
// show (the test media draw a plain navy band there).
#include "common/local_http_server.h"
#include "models/playlist.h"
#include "playlist_on_close.h"
#include "software_program.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// The bright pixels of the band under the pattern, in the picture of a lone cell: white subtitle
// text on the navy band, and nothing else there.
int bright_band_pixels(const QImage& shot) {
  // The one cell fills the window; its picture keeps the clip's 16:9 shape, the band is its lowest
  // 40 of 180 rows.
  const int picture_height = std::min(shot.height(), shot.width() * 9 / 16);
  const int top = (shot.height() - picture_height) / 2;
  const QRect band(0, top + picture_height * 150 / 180, shot.width(), picture_height * 25 / 180);
  int bright = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (qGray(shot.pixel(x, y)) > 160) ++bright;
  return bright;
}

bool shows_subtitle(const QImage& shot) { return bright_band_pixels(shot) > 50; }

// Whether `done` came true within the bound, asking twice a second.
bool wait_until(const std::function<bool()>& done, int bound_ms) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > bound_ms) return false;
    QThread::msleep(500);
  }
  return true;
}

class ProgramTracks : public ProgramSoftware {
 protected:
  // Right-clicks the lone cell, waits for its menu (a second window of the program) and walks it:
  // `keys` as xdotool names them, then Return.
  void choose_from_menu(const QString& keys) {
    const QString windows = "xdotool search --onlyvisible --pid " + pid + " | wc -l";
    ASSERT_EQ(shell(windows).trimmed(), "1");
    shell(QString("xdotool mousemove --window %1 200 120 sleep 0.3 click 3").arg(window));
    ASSERT_EQ(poll(windows, [](const QString& count) { return count.trimmed() == "2"; }).trimmed(), "2")
        << "the menu never opened";
    shell(QString("xdotool key %1 key Return sleep 0.3 mousemove 1900 1060").arg(keys));
  }

  // A subtitle shows, and still shows a second and a half later: by then the controls that the
  // menu's pointer raised over the same band (hidden after a second) are gone, while the cues, one
  // a second, go on.
  bool subtitle_keeps_showing() {
    if (!shows_subtitle(shoot_until([&] { return screenshot("shot.png"); }, shows_subtitle))) return false;
    QThread::msleep(1500);
    return shows_subtitle(screenshot("later.png"));
  }

  // The picture moves, has colour, and shows no subtitle while none is chosen.
  void expect_playing_without_subtitle() {
    expect_cells_move(shots_a_second_apart(), 1, {0});
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(shows_subtitle(screenshot("plain.png"))) << "a subtitle shows though none was chosen";
      QThread::msleep(500);
    }
  }
};

// Menu paths from the cell's context menu: Pause, Audio, Video, ... The submenus open on their first
// entry, so a track submenu opens on its "Disable" entry, followed by the tracks in order.
const QString AUDIO_TRACK_MENU = "Down Down Right Right";
const QString SUBTITLE_TRACK_MENU = "Down Down Down Right Down Right";

TEST_F(ProgramTracks, HLSAudioRenditionsAndSubtitlesAreOfferedAndSwitch) {
  LocalHttpServer server;
  server.require_header_prefix("user-agent", "Mozilla/");
  server.serve_directory("/hls/", QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-renditions"));
  ASSERT_NO_FATAL_FAILURE(start({server.url("/hls/master.m3u8")}, 1));
  expect_playing_without_subtitle();
  const auto requests_of = [&server](const QString& prefix) {
    int count = 0;
    for (const LocalHttpServer::Request& request : server.requests()) count += request.path.startsWith(prefix);
    return count;
  };
  ASSERT_GT(requests_of("/hls/audio_en_"), 0) << "the default English audio was never read";
  ASSERT_EQ(requests_of("/hls/audio_de_"), 0) << "the second language was read before it was chosen";

  // The first entry after "Disable Audio" is Deutsch: libVLC lists the rendition it plays, made
  // anew when playback started, after the others.
  ASSERT_NO_FATAL_FAILURE(choose_from_menu(AUDIO_TRACK_MENU + " Down"));
  ASSERT_TRUE(wait_until([&] { return requests_of("/hls/audio_de_") > 0; }, 30000))
      << "choosing the second language never read its segments\n"
      << run.log_text().toStdString();
  EXPECT_GT(requests_of("/hls/audio_de.m3u8"), 0);

  ASSERT_NO_FATAL_FAILURE(choose_from_menu(SUBTITLE_TRACK_MENU + " Down"));
  EXPECT_TRUE(subtitle_keeps_showing()) << "the chosen subtitle never showed";
  EXPECT_GT(requests_of("/hls/subtitles_en.vtt"), 0);
  expect_cells_move(shots_a_second_apart(), 1, {0});
  close_and_check_nothing_remains();
}

TEST_F(ProgramTracks, ALocalSubtitleTrackIsOffUntilChosenAndTheSavedPlaylistRestoresIt) {
  const QString mkv = QDir(TESSAMORPH_MEDIA_DIR).filePath("subtitles.mkv");
  // The file flags its subtitle track as the default; it still stays off.
  ASSERT_NO_FATAL_FAILURE(start({mkv}, 1));
  expect_playing_without_subtitle();

  ASSERT_NO_FATAL_FAILURE(choose_from_menu(SUBTITLE_TRACK_MENU + " Down"));
  EXPECT_TRUE(subtitle_keeps_showing()) << "the chosen subtitle never showed";

  // Saved as the user does on closing: yes to saving, then a file name.
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("tracks.tesl");
  ASSERT_NO_FATAL_FAILURE(save_playlist_on_close(window, path));
  ASSERT_TRUE(run.process().waitForFinished(15000)) << "saving did not end the program";
  const QString saved = playlist_file_line(path, "#V0:");
  ASSERT_TRUE(saved.contains("\"subtitle_track_id\": ")) << saved.toStdString();
  EXPECT_GE(Playlist::read(path).videos.value(0).subtitle_track_id.value_or(-1), 0);

  // Opened again, the cell shows the subtitle without being asked.
  window.clear();
  ASSERT_NO_FATAL_FAILURE(start({path}, run.log_text().count("| Load finished") + 1));
  EXPECT_TRUE(subtitle_keeps_showing()) << "the reopened playlist lost the subtitle";
  close_and_check_nothing_remains();
}

}  // namespace
