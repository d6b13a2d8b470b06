/*
 * Draws round colour swatches as radio buttons and joins them in a row that holds one chosen
 * colour. The swatches share a parent, so Qt's automatic exclusivity unchecks the old one when
 * another is checked, and no separate record of the choice is kept. color() finds the choice by
 * asking the swatches, and set_color() goes the other way, falling back to the custom swatch when
 * no fixed one matches.
 */
#include "dialogs/color_palette.h"

#include "utils/qt_helpers.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int CIRCLE_SIZE = 36;

// rgb() leaves out transparency and compares 8-bit channels, whereas QColor's own equality also
// looks at alpha and the colour model.
bool same_rgb(const QColor& a, const QColor& b) { return a.rgb() == b.rgb(); }

}  // namespace

QColorCircle::QColorCircle(std::optional<QColor> color, bool is_custom, QWidget* parent)
    : QRadioButton(parent), color_(std::move(color)), is_custom_(is_custom) {
  setFixedSize(CIRCLE_SIZE, CIRCLE_SIZE);
}

void QColorCircle::set_color(const QColor& color) {
  color_ = color;
  update();
}

void QColorCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isChecked()) {
    painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
  }
  // The test for a missing colour comes first because the comparison dereferences it. The ring is
  // inset by 5, leaving 26 of 36 pixels, and its 2-pixel pen adds 1 on each side: 28 across, the
  // same as the borderless swatch inset by 4.
  if (!color_ || same_rgb(*color_, Qt::white)) {
    // Light swatches need a ring to stand out from the background.
    painter.setPen(QPen(Qt::gray, 2));
    painter.setBrush(color_ ? QBrush(*color_) : QBrush(Qt::NoBrush));
    painter.drawEllipse(rect().adjusted(5, 5, -5, -5));
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(*color_);
    painter.drawEllipse(rect().adjusted(4, 4, -4, -4));
  }
  if (!color_) {
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u2026"));
  }
}

void QColorCircle::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QRadioButton::mousePressEvent(event);
    return;
  }
  if (!is_custom_) {
    setChecked(true);
    return;
  }
  // Blocks until the colour dialog closes, starting from the present colour or white.
  const QColor chosen =
      QColorDialog::getColor(color_.value_or(QColor(Qt::white)), this,
                             translate("Dialog - Rename video - Select color", "Select color", "Header"));
  // Cancelling returns an invalid colour; the swatch then keeps both its colour and its checked
  // state.
  if (!chosen.isValid()) return;
  set_color(chosen);
  setChecked(true);
}

QColorPalette::QColorPalette(QWidget* parent)
    : QWidget(parent), custom_circle_(new QColorCircle(std::nullopt, true, this)) {
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const QColor& color : fixed_colors()) {
    auto* circle = new QColorCircle(color, false, this);
    fixed_circles_.append(circle);
    layout->addWidget(circle);
  }
  // Created first, in the initialiser list, but added last so that it ends the row.
  layout->addWidget(custom_circle_);
}

const QVector<QColor>& QColorPalette::fixed_colors() {
  static const QVector<QColor> colors{
      {255, 255, 255}, {0, 0, 0},     {87, 36, 194},  {182, 41, 212}, {252, 18, 51}, {251, 95, 44},
      {229, 158, 37},  {24, 168, 65}, {26, 169, 178}, {24, 133, 226}, {13, 58, 153},
  };
  return colors;
}

std::optional<QColor> QColorPalette::color() const {
  for (const QColorCircle* circle : fixed_circles_)
    if (circle->isChecked()) return circle->color();
  // Also reached when no swatch is checked at all.
  return custom_circle_->color();
}

void QColorPalette::set_color(const QColor& color) {
  for (QColorCircle* circle : fixed_circles_) {
    // The dereference relies on fixed swatches being constructed with a colour, which can be
    // replaced but not removed.
    if (same_rgb(*circle->color(), color)) {
      circle->setChecked(true);
      return;
    }
  }
  // Rebuilt from the three channels, which makes the stored colour opaque.
  custom_circle_->set_color(QColor(color.red(), color.green(), color.blue()));
  custom_circle_->setChecked(true);
}
