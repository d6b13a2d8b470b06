// The real program under X with media files that end at once, with pictures, folders and raw
// URLs on its command line, and with paused cells that are seeked.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString media(const char* name) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(name); }

class ProgramFiles : public ProgramSoftware, public ::testing::WithParamInterface<const char*> {};

// A one-frame clip shows its picture and holds it: once the player found that it ends at once,
// it is not opened again, where the repeat mode alone opened it hundreds of times a second. The
// count runs from the start to a moment after the pointer crossed the cell and left it.
TEST_P(ProgramFiles, AOneFrameClipShowsItsPictureWithoutRestartingBusily) {
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", GetParam()));
  ASSERT_NO_FATAL_FAILURE(start({media("one_frame.mp4")}, 1));
  const QImage shot = shoot_until([this] { return screenshot("one.png"); },
                                  [](const QImage& s) { return colour_in(s, cell_inside(s, 1, 0)) == "lime"; });
  EXPECT_EQ(colour_in(shot, cell_inside(shot, 1, 0)), "lime") << "the cell does not show the clip's picture";
  ASSERT_TRUE(run.wait_for_log("its loop is throttled"));
  // The pointer over the cell and away again: the window is drawn anew, the clip stays held.
  const QPoint centre = window_origin(window) + cell_inside(shot, 1, 0).center();
  shell(QString("xdotool mousemove %1 %2 sleep 1 mousemove 1900 1060").arg(centre.x()).arg(centre.y()));
  const QImage later = shoot_until([this] { return screenshot("later.png"); },
                                   [](const QImage& s) { return colour_in(s, cell_inside(s, 1, 0)) == "lime"; });
  EXPECT_EQ(colour_in(later, cell_inside(later, 1, 0)), "lime");
  // The load's own starts and at most one of the repeat mode's before it was switched off.
  EXPECT_LE(run.log_text().count("| Media playing"), 4) << run.log_text().right(3000).toStdString();
  close_and_check_nothing_remains();
}

// Paused cells of a clip that is red for five seconds and blue after: 5 over the first cell
// jumps it to the middle, and the cell shows the blue picture there while the others stay red.
TEST_P(ProgramFiles, APausedCellShowsThePictureAtItsNewPositionAfterAJump) {
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", GetParam()) + "[video_defaults]\npaused=true\n");
  const QString clip = media("red_then_blue.mp4");
  ASSERT_NO_FATAL_FAILURE(start({clip, clip, clip}, 3));
  const auto cells_are = [](const QImage& shot, const QStringList& colours) { return cell_colours(shot) == colours; };
  const QImage before = shoot_until([this] { return screenshot("before.png"); },
                                    [&](const QImage& s) {
                                      return cells_are(s, {"red", "red", "red"});
                                    });
  ASSERT_EQ(cell_colours(before), (QStringList{"red", "red", "red"}));

  const QPoint first = window_origin(window) + cell_inside(before, 2, 0).center();
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3 windowfocus --sync %4 key 5")
            .arg(first.x() - 3)
            .arg(first.y())
            .arg(first.x())
            .arg(window));
  shell("xdotool mousemove 1900 1060");
  const QImage after = shoot_until([this] { return screenshot("after.png"); },
                                   [&](const QImage& s) {
                                     return cells_are(s, {"blue", "red", "red"});
                                   });
  EXPECT_EQ(cell_colours(after), (QStringList{"blue", "red", "red"})) << "the jumped cell shows no new picture";
  close_and_check_nothing_remains();
}

// The cells of five videos: three across the top half, two across the bottom half.
QRect cell_of_five(const QImage& shot, int i) {
  const int columns = i < 3 ? 3 : 2;
  const int w = shot.width() / columns, h = shot.height() / 2;
  const QRect cell((i < 3 ? i : i - 3) * w, (i < 3 ? 0 : h), w, h);
  return QRect(cell.center() - QPoint(10, 10), QSize(20, 20));
}

// Arguments of every kind: a folder (its two clips, in name order), an animated GIF, a PNG and a
// URL written with a space and a letter beyond ASCII, served here, become cells that show their
// pictures; a missing path and a text file are named in one message box and in the log.
TEST_F(ProgramSoftware, FoldersPicturesAndRawUrlsBecomeCellsAndTheRefusedAreNamed) {
  QTemporaryDir folder;
  ASSERT_TRUE(QFile::copy(media("red.mp4"), folder.filePath("a.mp4")));
  ASSERT_TRUE(QFile::copy(media("lime.mp4"), folder.filePath("b.mp4")));
  QFile notes(folder.filePath("notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a video\n");
  notes.close();
  LocalHttpServer server;
  server.serve_file("/raw%20clip%20%C3%A9.mp4", media("red.mp4"), "video/mp4");
  const QString raw_url = server.url("/raw clip ") + QChar(0xe9) + ".mp4";
  const QString missing = folder.filePath("missing.mp4");

  ASSERT_NO_FATAL_FAILURE(
      start({folder.path(), media("moving.gif"), media("still.png"), raw_url, missing, notes.fileName()}, 5));
  // One message box, titled as errors are, over the window; it goes with Return.
  QStringList boxes;
  poll("xdotool search --onlyvisible --pid " + pid + " --name Error", [&](const QString& ids) {
    boxes.clear();
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
      if (shell("xdotool getwindowname " + id).startsWith("Error")) boxes.append(id);
    return !boxes.isEmpty();
  });
  ASSERT_EQ(boxes.size(), 1) << "not one message box";
  shell("xdotool windowfocus --sync " + boxes[0] + " key Return");
  const QString left = poll("xdotool search --onlyvisible --pid " + pid + " --name Error",
                            [&](const QString& ids) { return !ids.split('\n').contains(boxes[0]); });
  ASSERT_FALSE(left.split('\n').contains(boxes[0])) << "the message box stayed";

  const auto colours = [](const QImage& shot) {
    QStringList found;
    for (const int i : {0, 1, 3, 4}) found.append(colour_in(shot, cell_of_five(shot, i)));
    return found;
  };
  const QStringList expected{"red", "lime", "blue", "red"};
  const QImage shot =
      shoot_until([this] { return screenshot("cells.png"); }, [&](const QImage& s) { return colours(s) == expected; });
  EXPECT_EQ(colours(shot), expected);
  // The GIF moves: two shots in a row differ in its cell.
  const auto gif_cell = [](const QImage& shot) {
    return QRect(shot.width() / 3 * 2, 0, shot.width() / 3, shot.height() / 2).adjusted(20, 20, -20, -20);
  };
  QImage previous = screenshot("gif.png");
  CellPixels gif{0, 0};
  shoot_until([this] { return screenshot("gif.png"); },
              [&](const QImage& shot) {
                gif = compare(previous, shot, gif_cell(shot));
                previous = shot;
                return gif.lit > 0.5 && gif.changed > 0.05;
              });
  EXPECT_GT(gif.lit, 0.5) << "the GIF's cell is dark";
  EXPECT_GT(gif.changed, 0.05) << "the GIF does not move";

  const QString log = run.log_text();
  EXPECT_TRUE(log.contains("Not added: '" + missing + "': no such file or folder")) << log.right(3000).toStdString();
  EXPECT_TRUE(log.contains("Not added: '" + notes.fileName() + "': not a kind of file the player opens"));
  EXPECT_TRUE(log.contains("Loading " + server.url("/raw%20clip%20%C3%A9.mp4")));
  EXPECT_FALSE(server.requests_to("/raw%20clip%20%C3%A9.mp4").empty()) << "the URL was never fetched";
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramFiles, ::testing::Values("vlc_sw", "vlc_hw", "vlc_hw_sp"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
