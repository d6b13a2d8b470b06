// The real program keeps a playlist's snapshots: opened from the command line and saved again on
// close, the file holds the same snapshots as before.
#include "models/playlist.h"
#include "software_program.h"
#include "x11_close_request.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString playlist_line(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : file.readAll().split('\n'))
    if (line.startsWith("#P:")) return QString::fromUtf8(line);
  return {};
}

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
  const QString window = poll("xdotool search --onlyvisible --pid " + pid + " | head -1", is_not_empty).section('\n', 0, 0);
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count(": video ready") >= 2; }))
      << run.log_text().toStdString();
  // From ready on, a dummy clock moves every picture: with saved positions, the grid has changed by
  // the time the pointer crossed the window, and closing must ask about it.
  const QRect geometry = window_geometry(window);
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3")
            .arg(geometry.left() + 10).arg(geometry.center().y()).arg(geometry.right() - 10));

  ASSERT_TRUE(request_window_close(window));
  const QString box = poll("xdotool search --onlyvisible --name '^Playlist' | head -1", is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "the unsaved question never appeared";
  shell("xdotool key --window " + box + " y");
  const QString dialog = poll("xdotool search --onlyvisible --name '^Save Playlist' | head -1", is_not_empty);
  ASSERT_FALSE(dialog.isEmpty()) << "the save dialog never appeared";
  const QString again = QDir(dir.path()).filePath("again.tesl");
  shell("xdotool key --window " + dialog + " ctrl+a");
  shell("xdotool type --window " + dialog + " '" + again + "'");
  shell("xdotool key --window " + dialog + " Return");

  ASSERT_TRUE(run.process().waitForFinished(15000)) << "saving did not end the program";
  EXPECT_EQ(run.process().exitCode(), 0);
  EXPECT_EQ(playlist_line(again).toStdString(), playlist_line(path).toStdString());
}

}  // namespace
