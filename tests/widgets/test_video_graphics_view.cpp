/*
 * Checks which pixels the view paints when it may leave out its background behind a picture. Each
 * case sets up a 200 by 100 view, fits and zooms a red picture, renders over a green canvas and
 * then counts colours. Green means an unpainted pixel, black the background and red the picture.
 * The view is handed the picture item as well as the scene, so one test takes the item out of the
 * scene behind its back.
 */
#include "widgets/video_graphics_view.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// What the view paints over a green canvas: green left anywhere means a pixel nobody painted.
QImage render_over_green(QGraphicsView& view) {
  QImage canvas(view.viewport()->size(), QImage::Format_RGB32);
  canvas.fill(Qt::green);
  view.viewport()->render(&canvas);
  return canvas;
}

// A 200×100 cell as the software frame sets its view up; the viewport takes its size only once
// the view is shown.
void show_laid_out(QGraphicsView& view) {
  view.setBackgroundBrush(Qt::black);
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(200, 100);
  view.show();
  QCoreApplication::processEvents();
  // A failed ASSERT leaves just this helper, and the calling test goes on.
  ASSERT_EQ(view.viewport()->size(), QSize(200, 100));
}

QPixmap solid(QSize size, QColor color) {
  QPixmap pixmap(size);
  pixmap.fill(color);
  return pixmap;
}

struct ViewCase {
  const char* name;
  QSize picture;
  Qt::AspectRatioMode aspect;
  double zoom;
  bool has_alpha;
  bool is_border_expected;
};

class VideoGraphicsViewCases : public ::testing::TestWithParam<ViewCase> {};

// The background is left out only where an opaque picture covers all of the cell; every other
// pixel is the picture's or the black background's, never one left from before.
TEST_P(VideoGraphicsViewCases, EveryPixelIsPictureOrBlackBackground) {
  const ViewCase view_case = GetParam();
  QGraphicsScene scene;
  // Declared after the scene, so it is destroyed first and leaves the scene by itself. A scene
  // deletes the items it still holds, which must not happen to one on the stack.
  QGraphicsPixmapItem item;
  scene.addItem(&item);
  QPixmap picture = solid(view_case.picture, Qt::red);
  if (view_case.has_alpha) {
    QImage with_alpha = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // One half-transparent pixel is enough: the picture no longer counts as opaque, although
    // nearly all of it is solid red.
    with_alpha.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    picture = QPixmap::fromImage(with_alpha);
  }
  item.setPixmap(picture);
  VideoGraphicsView view(&scene, &item);
  show_laid_out(view);
  // fitInView keeps a margin of 2 pixels on each side. A 640 by 320 picture therefore becomes 192
  // by 96 in this view, and the zoom of 1.05 makes it 201.6 by 100.8, which covers the cell.
  view.fitInView(&item, view_case.aspect);
  view.scale(view_case.zoom, view_case.zoom);

  const QImage shown = render_over_green(view);
  int green = 0, black = 0, red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor color = shown.pixelColor(x, y);
      // The thresholds leave gaps, so a blended pixel at the picture's edge falls into none of the
      // three counts.
      if (color.green() > 200 && color.red() < 50) ++green;
      if (color.red() < 20 && color.green() < 20 && color.blue() < 20) ++black;
      if (color.red() > 200 && color.green() < 50) ++red;
    }
  EXPECT_EQ(green, 0) << view_case.name;
  // A fifth of the cell is 4000 pixels. The smallest picture, zoomed to 0.5, measures 96 by 48 and
  // so has about 4608.
  EXPECT_GT(red, shown.width() * shown.height() / 5) << view_case.name;
  if (view_case.is_border_expected)
    EXPECT_GT(black, shown.height() * 10) << view_case.name;
  else
    EXPECT_EQ(black, 0) << view_case.name;
}

// The tests are named by index, because the descriptions hold spaces and commas that a test name
// may not contain. The description shows up in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Pictures, VideoGraphicsViewCases,
    ::testing::Values(ViewCase{"same aspect, zoomed past the edges", {640, 320}, Qt::KeepAspectRatio, 1.05, false, false},
                      ViewCase{"square picture fitted", {320, 320}, Qt::KeepAspectRatio, 1.05, false, true},
                      ViewCase{"same aspect, zoomed out", {640, 320}, Qt::KeepAspectRatio, 0.5, false, true},
                      ViewCase{"square picture filling", {320, 320}, Qt::KeepAspectRatioByExpanding, 1.05, false,
                               false},
                      ViewCase{"same aspect without the zoom margin", {640, 320}, Qt::KeepAspectRatio, 1.0, false,
                               true},
                      ViewCase{"picture with transparency", {640, 320}, Qt::KeepAspectRatio, 1.05, true, false}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::to_string(info.index); });

TEST(VideoGraphicsView, APictureTakenOutOfTheSceneLeavesABlackCell) {
  QGraphicsScene scene;
  QGraphicsPixmapItem item(solid({640, 320}, Qt::red));
  scene.addItem(&item);
  VideoGraphicsView view(&scene, &item);
  show_laid_out(view);
  view.fitInView(&item, Qt::KeepAspectRatio);
  view.scale(1.05, 1.05);
  // The view still has its pointer to the item, which would cover the cell if it were drawn. The
  // view has to notice that it is no longer in the scene and paint the background.
  scene.removeItem(&item);
  const QImage shown = render_over_green(view);
  EXPECT_EQ(shown.pixelColor(100, 50), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
}

}  // namespace
