#include "widgets/video_surface_sw.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage solid(QSize size, QColor colour, QPoint offset) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.setOffset(offset);
  return image;
}

QImage painted(VideoSurfaceSW& surface) { return surface.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every pixel is the picture's or black, never one left from before; a picture made for another
// cell size is stretched over the cell as it was until the next one comes.
TEST(VideoSurfaceSW, ThePictureSitsAtItsPlaceOnBlack) {
  VideoSurfaceSW surface;
  surface.resize(200, 100);
  surface.set_picture(solid({100, 50}, Qt::red, {50, 25}), {200, 100});
  const QImage shown = painted(surface);
  EXPECT_EQ(shown.pixel(50, 25), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(149, 74), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(49, 25), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(150, 74), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(100, 75), qRgb(0, 0, 0));

  surface.resize(400, 200);
  const QImage stale = painted(surface);
  EXPECT_EQ(stale.pixel(110, 60), qRgb(255, 0, 0));
  EXPECT_EQ(stale.pixel(290, 140), qRgb(255, 0, 0));
  EXPECT_EQ(stale.pixel(90, 40), qRgb(0, 0, 0));

  surface.set_picture(QImage(), {});
  EXPECT_EQ(painted(surface).pixel(200, 100), qRgb(0, 0, 0));
}

// Under a fractional scale factor the picture, made at the surface's size in device pixels,
// covers it pixel for pixel: no column of a one-pixel stripe pattern lost or doubled. Run by its
// own test entry with QT_SCALE_FACTOR set.
TEST(VideoSurfaceSWScaled, APictureOfTheDeviceSizeIsCopiedPixelForPixel) {
  const QByteArray expected = qgetenv("TESSAMORPH_EXPECT_SCALE");
  if (expected.isEmpty()) GTEST_SKIP() << "run with QT_SCALE_FACTOR by its own test entry";
  VideoSurfaceSW surface;
  surface.resize(203, 101);
  ASSERT_DOUBLE_EQ(surface.devicePixelRatioF(), expected.toDouble());
  const QSize cell = surface.device_size();
  QImage stripes(cell, QImage::Format_RGB32);
  for (int x = 0; x < cell.width(); ++x)
    for (int y = 0; y < cell.height(); ++y) stripes.setPixel(x, y, x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  surface.set_picture(stripes, cell);
  const QImage shown = painted(surface);
  ASSERT_EQ(shown.size(), cell);
  int wrong = 0;
  for (int x = 0; x < cell.width(); ++x)
    for (int y = 0; y < cell.height(); ++y) wrong += shown.pixel(x, y) != stripes.pixel(x, y);
  EXPECT_EQ(wrong, 0) << "of " << cell.width() * cell.height();
}

}  // namespace
