// The real program keeps a playlist's snapshots: opened from the command line and saved again on
// close, the file holds the same snapshots as before.
#include "models/playlist.h"
#include "playlist_on_close.h"
#include "software_program.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString playlist_line(const QString& path) { return playlist_file_line(path, "#P:"); }

TEST(ProgramSnapshots, APlaylistSavedOnCloseKeepsItsSnapshots) {
  REQUIRE_TOOLS({"xdotool", "import"});
  ProgramRun run;
  run.write_settings(
      "[player]\nvideo_driver=dummy\none_instance=false\n[misc]\nmouse_hide=false\n"
      "[playlist]\nsave_position=true\n[logging]\nlog_level=10\n");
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
  const QString window =
      poll("xdotool search --onlyvisible --pid " + pid + " | head -1", is_not_empty).section('\n', 0, 0);
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count(": video ready") >= 2; }))
      << run.log_text().toStdString();
  // From ready on, a dummy clock moves every picture: with saved positions, the grid has changed by
  // the time the pointer crossed the window, and closing must ask about it.
  const QRect geometry = window_geometry(window);
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3")
            .arg(geometry.left() + 10)
            .arg(geometry.center().y())
            .arg(geometry.right() - 10));

  const QString again = QDir(dir.path()).filePath("again.tesl");
  ASSERT_NO_FATAL_FAILURE(save_playlist_on_close(window, again));

  ASSERT_TRUE(run.process().waitForFinished(15000)) << "saving did not end the program";
  EXPECT_EQ(run.process().exitCode(), 0);
  EXPECT_EQ(playlist_line(again).toStdString(), playlist_line(path).toStdString());
}

}  // namespace
