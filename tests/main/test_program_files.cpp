// The real program under X with media files that end at once, with pictures, folders and raw
// URLs on its command line, and with paused cells that are seeked.
#include "software_program.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString media(const char* name) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(name); }

class ProgramFiles : public ProgramSoftware, public ::testing::WithParamInterface<const char*> {};

// A one-frame clip shows its picture and holds it: once the player found that it ends at once,
// it is not opened again, where the repeat mode alone opened it hundreds of times a second.
TEST_F(ProgramSoftware, AOneFrameClipShowsItsPictureWithoutRestartingBusily) {
  ASSERT_NO_FATAL_FAILURE(start({media("one_frame.mp4")}, 1));
  const QImage shot = shoot_until([this] { return screenshot("one.png"); },
                                  [](const QImage& s) { return colour_in(s, cell_inside(s, 1, 0)) == "lime"; });
  EXPECT_EQ(colour_in(shot, cell_inside(shot, 1, 0)), "lime") << "the cell does not show the clip's picture";
  ASSERT_TRUE(run.wait_for_log("its loop is throttled"));
  const int passes = run.log_text().count("| Media playing");
  // The pointer over the cell and away again: the window is drawn anew, the clip stays held.
  const QPoint centre = window_origin(window) + cell_inside(shot, 1, 0).center();
  shell(QString("xdotool mousemove %1 %2 sleep 1 mousemove 1900 1060").arg(centre.x()).arg(centre.y()));
  const QImage later = screenshot("later.png");
  EXPECT_EQ(colour_in(later, cell_inside(later, 1, 0)), "lime");
  EXPECT_LE(passes, 4) << run.log_text().right(3000).toStdString();
  EXPECT_EQ(run.log_text().count("| Media playing"), passes) << "the held clip was started again";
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
                                    [&](const QImage& s) { return cells_are(s, {"red", "red", "red"}); });
  ASSERT_EQ(cell_colours(before), (QStringList{"red", "red", "red"}));

  const QPoint first = window_origin(window) + cell_inside(before, 2, 0).center();
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3 windowfocus --sync %4 key 5")
            .arg(first.x() - 3).arg(first.y()).arg(first.x()).arg(window));
  shell("xdotool mousemove 1900 1060");
  const QImage after = shoot_until([this] { return screenshot("after.png"); },
                                   [&](const QImage& s) { return cells_are(s, {"blue", "red", "red"}); });
  EXPECT_EQ(cell_colours(after), (QStringList{"blue", "red", "red"})) << "the jumped cell shows no new picture";
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramFiles, ::testing::Values("vlc_sw", "vlc_hw"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
