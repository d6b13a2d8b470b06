// The real program on the software back-end under X: a block dragged with the pointer onto
// another block trades places with it; dragged into a second running program, it is copied there.
#include "../utils/log_capture.h"
#include "software_program.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Presses the left button at one screen point, moves in steps as a hand does, releases at the other.
void drag_with_pointer(const QPoint& from, const QPoint& to) {
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousedown 1").arg(from.x()).arg(from.y()));
  for (int step = 1; step <= 10; ++step) {
    const QPoint at = from + (to - from) * step / 10;
    shell(QString("xdotool mousemove %1 %2 sleep 0.1").arg(at.x()).arg(at.y()));
  }
  shell("xdotool sleep 0.3 mouseup 1 sleep 0.3 mousemove 1900 1060");
}

TEST_F(ProgramSoftware, ABlockDraggedOntoAnotherTradesPlacesWithIt) {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  ASSERT_NO_FATAL_FAILURE(
      start({media.filePath("red.mp4"), media.filePath("lime.mp4"), media.filePath("blue.mp4")}, 3));
  const QStringList before_drag{"red", "lime", "blue"};
  const QImage before = shoot_until([this] { return screenshot("before.png"); },
                                    [&](const QImage& shot) { return cell_colours(shot) == before_drag; });
  ASSERT_EQ(cell_colours(before), before_drag);

  const QPoint origin = window_origin(window);
  drag_with_pointer(origin + cell_inside(before, 2, 0).center(), origin + cell_inside(before, 2, 1).center());

  const QStringList after_drag{"lime", "red", "blue"};
  const QImage after = shoot_until([this] { return screenshot("after.png"); },
                                   [&](const QImage& shot) { return cell_colours(shot) == after_drag; });
  EXPECT_EQ(cell_colours(after), after_drag);
  // Moved, not copied, and nothing discarded.
  const QStringList messages = log_messages(run.log_text());
  EXPECT_EQ(messages.count("Load finished"), 3);
  EXPECT_FALSE(messages.contains("Dropped video from another instance"));
  EXPECT_FALSE(messages.contains("No video under cursor, discarding drop"));
  close_and_check_nothing_remains();
}

TEST_F(ProgramSoftware, ABlockDraggedIntoASecondProgramIsCopiedThere) {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  ASSERT_NO_FATAL_FAILURE(start({media.filePath("red.mp4"), media.filePath("lime.mp4")}, 2));
  ProgramRun second;
  second.write_settings(SETTINGS);
  second.start();
  const QString second_window =
      poll("xdotool search --onlyvisible --pid " + QString::number(second.process().processId()) + " | head -1",
           is_not_empty);
  ASSERT_FALSE(second_window.isEmpty()) << "the second window never appeared";
  // Side by side, so the pointer can go from one to the other: the first windows take two thirds
  // of the screen, so both are made smaller first.
  shell("xdotool windowsize " + window + " 680 400 windowsize " + second_window + " 680 400");
  shell("xdotool windowmove " + window + " 0 0 windowmove " + second_window + " 700 0");
  ASSERT_EQ(poll("xdotool getwindowgeometry --shell " + second_window + " | grep '^X='",
                 [](const QString& x) { return x == "X=700"; }),
            "X=700");
  ASSERT_EQ(poll("xdotool getwindowgeometry --shell " + window + " | grep '^WIDTH='",
                 [](const QString& w) { return w == "WIDTH=680"; }),
            "WIDTH=680");

  const QImage first = screenshot("first.png");
  ASSERT_EQ(colour_in(first, QRect(cell_inside(first, 2, 1).center(), QSize(20, 20))), "lime");
  drag_with_pointer(window_origin(window) + cell_inside(first, 2, 1).center(),
                    window_origin(second_window) + QPoint(320, 180));

  ASSERT_TRUE(second.wait_for_log(
      [](const QString& log) { return log_messages(log).contains("Dropped video from another instance"); }, 30000))
      << second.log_text().toStdString();
  ASSERT_TRUE(second.wait_for_log("| Load finished", 60000)) << second.log_text().toStdString();
  const QImage copy = shoot_until(
      [&] {
        const QString png = QDir(shots.path()).filePath("copy.png");
        shell("import -window " + second_window + " " + png);
        return QImage(png).convertToFormat(QImage::Format_RGB32);
      },
      [](const QImage& shot) { return colour_in(shot, QRect(shot.rect().center(), QSize(20, 20))) == "lime"; });
  EXPECT_EQ(colour_in(copy, QRect(copy.rect().center(), QSize(20, 20))), "lime");
  // The source keeps its block.
  EXPECT_EQ(log_messages(run.log_text()).count("Load finished"), 2);
  ASSERT_TRUE(second.interrupt());
  second.process().waitForFinished(15000);
  close_and_check_nothing_remains();
}

}  // namespace
