#include "widgets/overlay/overlay_widget.h"

#include "params/constants.h"
#include "widgets/overlay/overlay_block.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int MAX_LIGHTNESS = 255;
constexpr int MID_LIGHTNESS = 127;
constexpr int MID_CONTRAST_STEP = 100;

// HSL lightness on the 0..255 scale rounded down, so that pure blue and pure red (127) count as dark;
// QColor::lightness() rounds them up to 128.
int lightness(const QColor& color) {
  const QColor rgb = color.toRgb();
  return (std::max({rgb.red(), rgb.green(), rgb.blue()}) + std::min({rgb.red(), rgb.green(), rgb.blue()})) / 2;
}

bool is_light(const QColor& color) { return lightness(color) > MID_LIGHTNESS; }

QColor with_lightness(const QColor& color, int value) {
  return QColor::fromHsl(color.hslHue(), color.hslSaturation(), value, color.alpha());
}

bool is_reddish(int hue) { return (hue >= 0 && hue <= 50) || (hue >= 310 && hue <= 360); }

}  // namespace

namespace overlay_colors {

QColor contrast(const QColor& color) { return with_lightness(color, is_light(color) ? 0 : MAX_LIGHTNESS); }

QColor mid_contrast(const QColor& color) {
  const int step = is_light(color) ? -MID_CONTRAST_STEP : MID_CONTRAST_STEP;
  return with_lightness(color, lightness(color) + step);
}

QColor progress(const QColor& color) { return is_reddish(color.hslHue()) ? QColor(Qt::green) : QColor(Qt::red); }

}  // namespace overlay_colors

OverlayWidget::OverlayWidget(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(MIN_HEIGHT);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void OverlayWidget::set_color(const QColor& color) {
  color_ = color;
  refresh();
}

void OverlayWidget::refresh() {
  layer_.invalidate();
  update();
}

double OverlayWidget::opacity() const {
  const OverlayBlock* owner = overlay();
  return owner ? owner->opacity() : 1.0;
}

void OverlayWidget::paintEvent(QPaintEvent* event) {
  layer_.paint(event, opacity(), [this](QPainter& painter) { paint(painter); });
}

QSize OverlayWidget::sizeHint() const { return minimumSize(); }

OverlayBlock* OverlayWidget::overlay() const {
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
    if (auto* owner = qobject_cast<OverlayBlock*>(ancestor)) return owner;
  return nullptr;
}

void OverlayWidget::notify_activity() const {
  if (OverlayBlock* owner = overlay()) {
    QEvent activity(constants::OVERLAY_ACTIVITY_EVENT);
    QCoreApplication::sendEvent(owner, &activity);
  }
}

// Asking where the pointer is costs a round trip to the window system and a search of the whole
// window; a control the pointer is not over (nearly every paint) is known without either.
bool OverlayWidget::is_under_cursor() const { return underMouse() && QApplication::widgetAt(QCursor::pos()) == this; }
