// The real program under X, driven with keys and the right button: a key acts on the cell under
// the pointer only, Tab steps to the next cell, and a right click opens the context menu there.
#include "software_program.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Fraction of the rectangle's pixels in the light menu background.
double menu_background(const QImage& shot, const QRect& rect) {
  int light = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x, ++all)
      if (shot.pixel(x, y) == qRgb(0xee, 0xee, 0xee)) ++light;
  return all ? double(light) / all : 0;
}

class ProgramActions : public ProgramSoftware, public ::testing::WithParamInterface<const char*> {};

// Keys and the right button reach the window over software pictures and over native surfaces.
TEST_P(ProgramActions, KeysActOnTheCellUnderThePointerOrSteppedToAndARightClickOpensTheMenu) {
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", GetParam()));
  ASSERT_NO_FATAL_FAILURE(start({clip(0), clip(1), clip(2)}, 3));
  const QImage grid = screenshot("grid.png");
  const QPoint origin = window_origin(window);
  const auto centre_of = [&](int cell) { return origin + cell_inside(grid, 2, cell).center(); };

  const QPoint first = centre_of(0);
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3 windowfocus --sync %4 key ctrl+space")
            .arg(first.x() - 3)
            .arg(first.y())
            .arg(first.x())
            .arg(window));
  shell("xdotool mousemove 1900 1060");
  const auto still = [](int cell) {
    return [cell](const std::pair<QImage, QImage>& shots) {
      return compare(shots.first, shots.second, cell_inside(shots.first, 2, cell)).changed < 0.01;
    };
  };
  const auto paused = shots_until(still(0));
  EXPECT_LT(compare(paused.first, paused.second, cell_inside(paused.first, 2, 0)).changed, 0.01)
      << "Ctrl+Space did not pause the cell under the pointer";
  expect_cells_move(paused, 2, {1, 2});

  // With the pointer away, Tab steps from the cell last under it to the next one.
  shell(QString("xdotool windowfocus --sync %1 key Tab sleep 0.3 key ctrl+space").arg(window));
  const auto stepped = shots_until(still(1));
  EXPECT_LT(compare(stepped.first, stepped.second, cell_inside(stepped.first, 2, 1)).changed, 0.01)
      << "Tab and Ctrl+Space did not pause the second cell";
  expect_cells_move(stepped, 2, {2});

  const QPoint second = centre_of(1);
  shell(QString("xdotool mousemove %1 %2 sleep 0.3 mousemove %3 %2 sleep 0.3 click 3")
            .arg(second.x() - 3)
            .arg(second.y())
            .arg(second.x()));
  const QRect below_pointer(second + QPoint(4, 4), QSize(100, 60));
  const auto root_shot = [this] {
    const QString png = QDir(shots.path()).filePath("menu.png");
    shell("import -window root " + png);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  };
  const QImage menu =
      shoot_until(root_shot, [&](const QImage& shot) { return menu_background(shot, below_pointer) > 0.5; });
  EXPECT_GT(menu_background(menu, below_pointer), 0.5) << "no menu at the pointer";
  shell("xdotool key Escape");
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramActions, ::testing::Values("vlc_sw", "vlc_hw"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
