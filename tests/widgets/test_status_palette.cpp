#include "widget_test_helpers.h"

#include "widgets/jumping_bar.h"
#include "widgets/status_info.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

namespace {

QPalette dark_palette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(30, 30, 30));
  palette.setColor(QPalette::WindowText, Qt::white);
  return palette;
}

QPalette light_palette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(239, 239, 239));
  palette.setColor(QPalette::WindowText, Qt::black);
  return palette;
}

// Lightness of the status box, half-transparent over the window: right of the short text, clear of
// the rounded corners.
int box_lightness(StatusInfo& info) {
  const QImage shot = info.grab().toImage();
  return shot.pixelColor(shot.width() - 20, shot.height() / 2).lightness();
}

int window_lightness(const QWidget& widget) { return widget.palette().color(QPalette::Window).lightness(); }

class StatusPalette : public LightThemeTest {
 protected:
  void TearDown() override {
    QApplication::setPalette(previous_);
    LightThemeTest::TearDown();
  }
  const QPalette previous_ = QApplication::palette();
};

// The status display and the loading bars take light or dark from the application's palette (set
// by the program or by Qt's style overrides), not from a cell's own background: the status box is
// light over a dark palette and dark over a light one, also when the palette changes after a paint.
TEST_F(StatusPalette, StatusBoxFollowsTheApplicationsPaletteAndNotTheWidgetsBackground) {
  StatusInfo info;
  info.set_text(QStringLiteral("a"));
  QApplication::setPalette(light_palette());
  show_at(info, {200, 40});
  EXPECT_LT(box_lightness(info), window_lightness(info)) << "light palette: a dark box";

  QApplication::setPalette(dark_palette());
  settle();
  ASSERT_LT(window_lightness(info), 128) << "the widget does not inherit the application's palette";
  EXPECT_GT(box_lightness(info), window_lightness(info)) << "the application's dark palette: a light box";

  // A cell's black background (a style sheet or palette of its own) is not a dark appearance.
  QApplication::setPalette(light_palette());
  info.setPalette(dark_palette());
  settle();
  EXPECT_LT(box_lightness(info), 128) << "a dark background made the box light";
}

TEST_F(StatusPalette, LoadingBarsAreWhiteInADarkApplicationPaletteAndBlackInALightOne) {
  const struct {
    const char* name;
    QPalette palette;
    QColor bar;
  } cases[] = {{"dark", dark_palette(), Qt::white}, {"light", light_palette(), Qt::black}};
  for (const auto& c : cases) {
    QApplication::setPalette(c.palette);
    JumpingBar bar(100);
    show_at(bar, {40, 100});
    const QImage shot = bar.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), c.bar) << c.name;
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 1), c.palette.color(QPalette::Window)) << c.name;
  }
}

}  // namespace
