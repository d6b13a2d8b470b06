// The real program keeps a playlist's snapshots: opened from the command line and saved again on
// close, the file holds the same snapshots as before.
#include "common/program_run.h"
#include "common/required_tools.h"
#include "common/shoot_until.h"
#include "models/playlist.h"
#include "playlist_on_close.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString playlist_line(const QString& path) { return playlist_file_line(path, "#P:"); }

TEST(ProgramSnapshots, APlaylistSavedOnCloseKeepsItsSnapshots) {
  REQUIRE_TOOLS({"xdotool", "import"});
  ProgramRun run;
  // Saved positions make the running dummy clocks a change that closing asks about.
  run.write_settings(
      "[player]\nvideo_driver=dummy\none_instance=false\n[misc]\nmouse_hide=false\n"
      "[playlist]\nsave_position=true\n");
  QTemporaryDir dir;
  Playlist written;
  for (int i = 0; i < 2; ++i) written.videos.append(Video::from_uri(QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")));
  written.videos[1].loop_start = 2000;
  written.snapshots.insert(3, Snapshot{written.grid_state, {written.videos[1], written.videos[0]}});
  const QString path = QDir(dir.path()).filePath("grid.tesl");
  written.save(path);
  ASSERT_TRUE(playlist_line(path).contains("\"snapshots\": {\"3\": "));

  run.start({path});
  const QString pid = QString::number(run.process().processId());
  const QString window = poll("xdotool search --onlyvisible --pid " + pid + " | head -1", is_not_empty).section('\n', 0, 0);
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  // A loaded dummy block is one colour across its cell; its clock runs from then on.
  const QString png = QDir(dir.path()).filePath("shot.png");
  const QImage shot = shoot_until(
      [&] {
        shell("import -window " + window + " " + png);
        return QImage(png);
      },
      [](const QImage& image) {
        const int w = image.width(), h = image.height();
        return image.pixelColor(w / 4, h / 10) == image.pixelColor(w / 4, h * 9 / 10) &&
               image.pixelColor(w * 3 / 4, h / 10) == image.pixelColor(w * 3 / 4, h * 9 / 10);
      });
  ASSERT_FALSE(shot.isNull());

  const QString again = QDir(dir.path()).filePath("again.tesl");
  ASSERT_NO_FATAL_FAILURE(save_playlist_on_close(window, again));

  ASSERT_TRUE(run.process().waitForFinished(15000)) << "saving did not end the program";
  EXPECT_EQ(run.process().exitCode(), 0);
  EXPECT_EQ(playlist_line(again).toStdString(), playlist_line(path).toStdString());
}

}  // namespace
