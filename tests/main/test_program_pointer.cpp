// The real program under X, driven with the pointer: the cell under it shows its overlay in every
// back-end, and a double click gives one cell the whole window and takes it back.
#include "software_program.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QStringList colour_clips() {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  return {media.filePath("red.mp4"), media.filePath("lime.mp4"), media.filePath("blue.mp4")};
}

// The whole cell i of the 2 × 2 grid.
QRect cell_of(const QImage& shot, int i) {
  const int w = shot.width() / 2, h = shot.height() / 2;
  return QRect((i % 2) * w, (i / 2) * h, w, h);
}

// Mean of the smallest channel: white laid over a solid colour clip raises it.
int whiteness(const QImage& shot, const QRect& rect) {
  qint64 sum = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); x += 2) {
      const QRgb pixel = shot.pixel(x, y);
      sum += std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      ++all;
    }
  return all ? int(sum / all) : 0;
}

// The overlay's title bar, light over the clip's colour, runs along the top of the cell.
bool is_overlay_shown(const QImage& shot, int i) {
  const QRect cell = cell_of(shot, i);
  const QRect title_strip(cell.left() + cell.width() * 3 / 10, cell.top() + 14, cell.width() * 4 / 10, 12);
  const QRect picture(cell.center() - QPoint(10, 10), QSize(20, 20));
  return whiteness(shot, title_strip) > whiteness(shot, picture) + 60;
}

QList<bool> overlays(const QImage& shot) {
  return {is_overlay_shown(shot, 0), is_overlay_shown(shot, 1), is_overlay_shown(shot, 2)};
}

class ProgramPointer : public ProgramSoftware, public ::testing::WithParamInterface<const char*> {
 protected:
  // What the screen shows where the window is: the hardware back-ends' overlays are windows of
  // their own, which a shot of the main window alone leaves out.
  QImage screen_shot(const QString& name) {
    const QString png = QDir(shots.path()).filePath(name);
    const QPoint origin = window_origin(window);
    const QImage own = screenshot(name);
    shell(QString("import -window root -crop %1x%2+%3+%4 +repage %5")
              .arg(own.width())
              .arg(own.height())
              .arg(origin.x())
              .arg(origin.y())
              .arg(png));
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }
  void point_at(const QPoint& in_window) {
    const QPoint at = window_origin(window) + in_window;
    // Two steps: the first one may only enter the window.
    shell(QString("xdotool mousemove %1 %2 sleep 0.2 mousemove %3 %4")
              .arg(at.x() - 3)
              .arg(at.y())
              .arg(at.x())
              .arg(at.y()));
  }
};

TEST_P(ProgramPointer, TheCellUnderThePointerShowsItsOverlay) {
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", GetParam()));
  ASSERT_NO_FATAL_FAILURE(start(colour_clips(), 3));
  const QImage away = screen_shot("away.png");
  ASSERT_EQ(cell_colours(away), QStringList({"red", "lime", "blue"}));
  EXPECT_EQ(overlays(away), QList<bool>({false, false, false}));

  point_at(cell_of(away, 1).center());
  const QList<bool> on_second{false, true, false};
  const QImage second = shoot_until([this] { return screen_shot("second.png"); },
                                    [&](const QImage& shot) { return overlays(shot) == on_second; });
  EXPECT_EQ(overlays(second), on_second);
  EXPECT_EQ(cell_colours(second), QStringList({"red", "lime", "blue"})) << "the overlay must not hide the picture";

  point_at(cell_of(away, 2).center());
  EXPECT_TRUE(is_overlay_shown(shoot_until([this] { return screen_shot("third.png"); },
                                           [](const QImage& shot) { return is_overlay_shown(shot, 2); }),
                               2));
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramPointer, ::testing::Values("vlc_sw", "vlc_hw"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ProgramSoftware, ADoubleClickGivesOneCellTheWindowAndTakesItBackWithPauseStatesKept) {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  run.write_settings(SETTINGS + "[player]\npause_background_videos=true\n");
  ASSERT_NO_FATAL_FAILURE(start({clip(0), media.filePath("lime.mp4"), clip(1)}, 3));
  const QImage grid = screenshot("grid.png");
  const QPoint origin = window_origin(window);
  const auto click_at = [&](int cell, int clicks) {
    const QPoint at = origin + cell_of(grid, cell).center();
    shell(QString("xdotool mousemove %1 %2 sleep 0.3 click --repeat %3 --delay 60 1 sleep 0.3 mousemove 1900 1060")
              .arg(at.x())
              .arg(at.y())
              .arg(clicks));
  };

  click_at(0, 1);  // pauses the first cell
  const auto still_first = [](const std::pair<QImage, QImage>& shots) {
    return compare(shots.first, shots.second, cell_inside(shots.first, 2, 0)).changed < 0.01;
  };
  ASSERT_TRUE(still_first(shots_until(still_first))) << "a click did not pause the first cell";

  click_at(1, 2);
  const auto all_lime = [](const QImage& shot) {
    for (int i = 0; i < 4; ++i)
      if (colour_in(shot, QRect(cell_inside(shot, 2, i).center(), QSize(20, 20))) != "lime") return false;
    return true;
  };
  EXPECT_TRUE(all_lime(shoot_until([this] { return screenshot("single.png"); }, all_lime)))
      << "the lime cell does not fill the window";

  click_at(1, 2);  // the lime cell fills the window: any point of it
  const QImage back = shoot_until(
      [this] { return screenshot("back.png"); },
      [](const QImage& shot) { return cell_colours(shot).at(1) == "lime" && cell_colours(shot).at(0).isEmpty(); });
  EXPECT_EQ(cell_colours(back).at(1), "lime") << "the grid did not come back";
  const auto shots = shots_a_second_apart();
  EXPECT_TRUE(still_first(shots)) << "the cell paused before single mode must stay paused";
  expect_cells_move(shots, 2, {2});
  close_and_check_nothing_remains();
}

}  // namespace
