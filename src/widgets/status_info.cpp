/*
 * Paints a rounded box with a progress fill and a status text whose font follows the space there
 * is. set_text() and resizeEvent() both go through fit_font(), which stores the size in
 * font_size_, and lines() and draw() then wrap the text with that size. The finished picture is
 * kept in layer_, so a change of text or percent must invalidate the layer before update(), or the
 * old picture would be painted again.
 */
#include "widgets/status_info.h"

#include "main/app_init.h"
#include "widgets/text_fitting.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int MARGIN_X = 10;
constexpr int MARGIN_Y = 5;
constexpr qreal CORNER_RADIUS = 10;
constexpr int MIN_BOX_HEIGHT = 12;
constexpr qreal OPACITY = 0.5;

struct Colors {
  QColor text, box, progress;
};

// The box stands out against the mode: white with black text when dark, black with white text when
// light.
Colors colors() {
  if (is_dark_mode()) return {Qt::black, Qt::white, QColor(Qt::gray).lighter(150)};
  return {Qt::white, Qt::black, QColor(Qt::gray).darker()};
}

}  // namespace

StatusInfo::StatusInfo(QWidget* parent) : QWidget(parent), font_size_(text_fitting::MIN_FONT_SIZE) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StatusInfo::set_text(const QString& text) {
  text_ = text;
  setToolTip(text);
  fit_font();
  updateGeometry();
  layer_.invalidate();
  update();
}

void StatusInfo::set_percent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  layer_.invalidate();
  update();
}

// Uses the same box as draw(): a widget 40 pixels high leaves 30 for the text in both, so the
// result matches what is painted.
QStringList StatusInfo::lines() const {
  return text_fitting::fit_lines(text_, font_of_size(font_size_), text_box(height()));
}

QSize StatusInfo::sizeHint() const {
  const int min_height = minimumHeight();
  const int max_height = maximumHeight();
  // Below a minimum height of 22 (12 for the text and 5 at each edge) no text fits there, so only
  // the maximum height is offered.
  if (min_height - 2 * MARGIN_Y < MIN_BOX_HEIGHT) return {0, max_height};

  struct Trial {
    bool minimum_box;
    bool single_line;
  };
  // The order settles ties, because a later trial must be strictly larger to win. If one line
  // reaches size 14 at both heights, the first trial keeps it and the minimum height is returned.
  // When no trial gets above MIN_FONT_SIZE, nothing is taken and the maximum height is the answer.
  static constexpr Trial trials[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  const Trial* taken = nullptr;
  int best_size = text_fitting::MIN_FONT_SIZE;
  for (const Trial& trial : trials) {
    const QSize box = text_box(trial.minimum_box ? min_height : max_height);
    const int size = text_fitting::largest_size(text_, font(), box, trial.single_line);
    if (size > best_size) {
      best_size = size;
      taken = &trial;
    }
  }
  return {0, taken && taken->minimum_box ? min_height : max_height};
}

void StatusInfo::paintEvent(QPaintEvent* event) {
  layer_.paint(event, OPACITY, [this](QPainter& painter) { draw(painter); });
}

void StatusInfo::draw(QPainter& painter) const {
  const Colors color = colors();
  painter.setRenderHint(QPainter::Antialiasing);
  // Filled as paths rather than through a clip, which would leave the rounded corners jagged.
  QPainterPath outline;
  outline.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
  painter.fillPath(outline, color.box);
  if (percent_ > 0) {
    QPainterPath progress;
    // Whole pixels, rounded down: a width of 250 at 33 percent fills 82.
    progress.addRect(0, 0, width() * percent_ / 100, height());
    painter.fillPath(outline.intersected(progress), color.progress);
  }

  const QRect box = rect().adjusted(MARGIN_X, MARGIN_Y, -MARGIN_X, -MARGIN_Y);
  const QFont text_font = font_of_size(font_size_);
  painter.setFont(text_font);
  painter.setPen(color.text);
  painter.drawText(box, Qt::AlignCenter, text_fitting::fit_lines(text_, text_font, box.size()).join(QLatin1Char('\n')));
}

void StatusInfo::resizeEvent(QResizeEvent* event) {
  fit_font();
  // The preferred height depends on the width.
  if (event->oldSize().width() != width()) updateGeometry();
}

QFont StatusInfo::font_of_size(int size) const {
  QFont sized = font();
  sized.setPixelSize(size);
  return sized;
}

QSize StatusInfo::text_box(int height) const { return {width() - 2 * MARGIN_X, height - 2 * MARGIN_Y}; }

// Below the maximum height the text is measured against the minimum height, not the current one,
// so the font keeps its size while the height moves between the two.
void StatusInfo::fit_font() {
  if (height() == maximumHeight()) font_size_ = text_fitting::largest_size(text_, font(), text_box(height()), false);
  else font_size_ = text_fitting::largest_size(text_, font(), text_box(minimumHeight()), true);
}
