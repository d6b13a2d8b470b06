#include "widgets/overlay/cached_opacity_effect.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control that paints one colour and counts its paints.
class CountingWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;
  QColor color = Qt::red;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).fillRect(rect(), color);
  }
};

// A black cell with a half-opaque control over all of it, as a video with its overlay.
struct Cell {
  QWidget video;
  CountingWidget* overlay = new CountingWidget(&video);
  CachedOpacityEffect* effect = new CachedOpacityEffect(overlay);

  Cell() {
    video.setAutoFillBackground(true);
    QPalette colors = video.palette();
    colors.setColor(QPalette::Window, Qt::black);
    video.setPalette(colors);
    video.resize(200, 100);
    overlay->setGeometry(video.rect());
    effect->setOpacity(0.5);
    overlay->setGraphicsEffect(effect);
    video.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&video));
  }
  QColor centre() { return video.grab().toImage().pixelColor(100, 50); }
};

TEST(CachedOpacityEffect, RepaintsBeneathReuseTheRenderingAndChangesShowWithinTheRefresh) {
  Cell cell;
  const QColor half_red = cell.centre();
  EXPECT_NEAR(half_red.red(), 128, 3);
  EXPECT_EQ(half_red.blue(), 0);

  // Every picture of a video repaints what lies over it.
  const int paints = cell.overlay->paints;
  for (int i = 0; i < 10; ++i) cell.video.repaint();
  EXPECT_LE(cell.overlay->paints, paints + 1);

  // A change no event announces shows after the refresh at the latest.
  cell.overlay->color = Qt::blue;
  cell.overlay->update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return cell.centre().blue() > 100; }, 20 * CachedOpacityEffect::REFRESH_MS));
  EXPECT_NEAR(cell.centre().blue(), 128, 3);
}

TEST(CachedOpacityEffect, AResizeOrInputRendersAgainAtOnce) {
  Cell cell;
  cell.centre();
  for (QEvent::Type type : {QEvent::Resize, QEvent::MouseMove}) {
    cell.video.repaint();
    const int paints = cell.overlay->paints;
    if (type == QEvent::Resize)
      cell.overlay->resize(150, 100);
    else
      QTest::mouseMove(cell.overlay, QPoint(10, 10));
    cell.video.repaint();
    EXPECT_GT(cell.overlay->paints, paints) << type;
  }
}

}  // namespace
