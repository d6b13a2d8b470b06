/*
 * Draws the square overlay buttons and turns left presses into clicked(). A click changes no state
 * here: the glyph stays until set_off() or set_busy() is called, and both schedule a repaint.
 * paint() picks the colours from the hover state, then draw_glyph() chooses between icon(),
 * icon_off() and the spinner, so the concrete buttons supply shapes only. The mouse handlers
 * accept or ignore each event to control what the widgets behind the button still receive.
 */
#include "widgets/overlay/overlay_buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr int ICON_MARGIN = 5;
constexpr int ICON_MARGIN_Y = 4;
constexpr int CROSS_PEN = 4;
constexpr int SPINNER_PEN = 4;
constexpr int SPINNER_GAP_PEN = 2;
constexpr int SPINNER_GAP_DEGREES = 90;
constexpr int RELOAD_PEN = 3;
constexpr int RELOAD_ARC_DEGREES = 270;
constexpr int RELOAD_HEAD = 4;
constexpr int FULL_TURN_DEGREES = 360;
// Qt measures arcs in sixteenths of a degree.
constexpr int ARC_UNITS = 16;

int middle(const QRect& rect) { return qRound(rect.height() / 2.0); }

// The horizontal positions are fixed and the vertical ones follow the height: at 24 the back of
// the speaker spans y 9 to 15 and the cone opens to 4 to 20.
void draw_speaker(const QRect& rect, QPainter& painter, const QColor& color) {
  const int m = middle(rect);
  const int h = rect.height();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPolygon(QPolygon({QPoint(5, m - 3), QPoint(8, m - 3), QPoint(11, 4), QPoint(11, h - 4), QPoint(8, m + 3),
                                QPoint(5, m + 3)})
                          .translated(rect.topLeft()));
}

}  // namespace

OverlayButton::OverlayButton(QWidget* parent) : OverlayWidget(parent) {
  // The base constructor has already set the minimum height, which here becomes the width too;
  // equal minimum and maximum sizes keep the button square.
  setMinimumWidth(minimumHeight());
  setMaximumSize(minimumSize());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Without tracking, moves arrive only while a button is held and the hover colours would not
  // follow the pointer.
  setMouseTracking(true);
}

void OverlayButton::set_off(bool is_off) {
  is_off_ = is_off;
  refresh();
}

void OverlayButton::draw_glyph(const QRect& rect, QPainter& painter, const QColor& foreground,
                               const QColor& background) const {
  if (is_off_) icon_off(rect, painter, foreground, background);
  else icon(rect, painter, foreground, background);
}

void OverlayButton::paint(QPainter& painter) {
  const bool is_hovered = is_under_cursor();
  // Hovering swaps the two colours. The glyph gets both, since the spinner draws its gap in the
  // background colour.
  const QColor background = is_hovered ? mid_contrast_color() : color();
  const QColor foreground = is_hovered ? color() : mid_contrast_color();
  painter.fillRect(rect(), background);
  draw_glyph(rect(), painter, foreground, background);
}

void OverlayButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT clicked();
  // The block and the window still see the press (active block, dragging).
  event->ignore();
}

void OverlayButton::mouseReleaseEvent(QMouseEvent* event) {
  // Taking the left release keeps the block from also toggling pause.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void OverlayButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the second press of a quick pair as a double click, so it is treated as a press
  // and two fast clicks give two signals. The accept afterwards overrides the ignore in
  // mousePressEvent() and keeps the double click from the block.
  mousePressEvent(event);
  event->accept();
}

void OverlayButton::mouseMoveEvent(QMouseEvent* event) {
  // The drawn layer is cached, so the hover colours change only when it is invalidated.
  refresh();
  event->ignore();
}

void OverlayButton::leaveEvent(QEvent* event) {
  refresh();
  event->ignore();
}

OverlayButtonDynamic::OverlayButtonDynamic(QWidget* parent)
    : OverlayButton(parent), spinner_(new QVariantAnimation(this)) {
  spinner_->setStartValue(0);
  spinner_->setEndValue(FULL_TURN_DEGREES);
  spinner_->setDuration(TURN_MS);
  // The turn repeats until set_off() stops it; 125 ms into a 500 ms turn the angle is 90.
  spinner_->setLoopCount(-1);
  connect(spinner_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    angle_ = value.toInt();
    refresh();
  });
}

// The animation's own state is the busy flag, so there is no second flag to keep in step.
bool OverlayButtonDynamic::is_busy() const { return spinner_->state() == QAbstractAnimation::Running; }

void OverlayButtonDynamic::set_busy() {
  if (!is_busy()) spinner_->start();
  refresh();
}

void OverlayButtonDynamic::set_off(bool is_off) {
  // Stops the spinner even when is_off equals the current state, so an answer that changes nothing
  // still ends the wait.
  spinner_->stop();
  angle_ = 0;
  OverlayButton::set_off(is_off);
}

void OverlayButtonDynamic::draw_glyph(const QRect& rect, QPainter& painter, const QColor& foreground,
                                      const QColor& background) const {
  if (!is_busy()) {
    OverlayButton::draw_glyph(rect, painter, foreground, background);
    return;
  }
  const QRect circle = rect.adjusted(ICON_MARGIN, ICON_MARGIN, -ICON_MARGIN, -ICON_MARGIN);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(foreground, SPINNER_PEN));
  painter.drawEllipse(circle);
  painter.setPen(QPen(background, SPINNER_GAP_PEN));
  // Qt counts angles counter-clockwise from three o'clock, so the negated start makes the gap
  // travel clockwise. At angle 90 it covers the quarter from six to three o'clock. The gap pen is
  // narrower than the ring's, which leaves a thin rim on both sides.
  painter.drawArc(circle, -angle_ * ARC_UNITS, SPINNER_GAP_DEGREES * ARC_UNITS);
}

void OverlayPlayPauseButton::icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor&) const {
  const int w = rect.width();
  const int h = rect.height();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(foreground);
  painter.drawPolygon(QPolygon({QPoint(ICON_MARGIN, ICON_MARGIN_Y), QPoint(w - ICON_MARGIN, middle(rect)),
                                QPoint(ICON_MARGIN, h - ICON_MARGIN_Y)})
                          .translated(rect.topLeft()));
}

void OverlayPlayPauseButton::icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                                      const QColor&) const {
  constexpr int bar_width = 5;
  const int bar_height = rect.height() - 2 * ICON_MARGIN_Y;
  const int top = rect.top() + ICON_MARGIN_Y;
  painter.fillRect(rect.left() + ICON_MARGIN, top, bar_width, bar_height, foreground);
  // QRect::right() is the last column inside, hence the + 1. At width 24 the bars cover columns 5
  // to 9 and 14 to 18.
  painter.fillRect(rect.right() + 1 - 2 * bar_width, top, bar_width, bar_height, foreground);
}

void OverlayExitButton::icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor&) const {
  // One value serves as the far x and y of both strokes, which suits a square button: width 24
  // gives 1.414 * 14, rounded to 20.
  const int far = static_cast<int>(std::lround(std::sqrt(2.0) * (rect.width() - 2 * ICON_MARGIN)));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(foreground, CROSS_PEN));
  painter.translate(rect.topLeft());
  painter.drawLine(ICON_MARGIN, ICON_MARGIN, far, far);
  painter.drawLine(far, ICON_MARGIN, ICON_MARGIN, far);
  // The painter belongs to the caller, so the shift is taken back.
  painter.translate(-rect.topLeft());
}

void OverlayExitButton::icon_off(const QRect&, QPainter&, const QColor&, const QColor&) const {}

void OverlayReloadButton::icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor&) const {
  const QRectF circle = QRectF(rect).adjusted(ICON_MARGIN + 1, ICON_MARGIN + 1, -ICON_MARGIN - 1, -ICON_MARGIN - 1);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(foreground, RELOAD_PEN, Qt::SolidLine, Qt::FlatCap));
  // Three quarters of a circle from the top, clockwise, ending in an arrow head at the top.
  painter.drawArc(circle, 90 * ARC_UNITS, -RELOAD_ARC_DEGREES * ARC_UNITS);
  const QPointF end(circle.center().x(), circle.top());
  painter.setPen(Qt::NoPen);
  painter.setBrush(foreground);
  painter.drawPolygon(QPolygonF({end + QPointF(RELOAD_HEAD, 0), end + QPointF(-RELOAD_HEAD / 2.0, -RELOAD_HEAD),
                                 end + QPointF(-RELOAD_HEAD / 2.0, RELOAD_HEAD)}));
}

void OverlayReloadButton::icon_off(const QRect&, QPainter&, const QColor&, const QColor&) const {}

void OverlayVolumeButton::icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor&) const {
  constexpr int bar_x = 14;
  constexpr int bar_y = 6;
  constexpr int bar_width = 4;
  draw_speaker(rect, painter, foreground);
  // The bar starts at x 14, clear of the cone that ends at 11.
  painter.fillRect(rect.left() + bar_x, rect.top() + bar_y, bar_width, rect.height() - 2 * bar_y, foreground);
}

void OverlayVolumeButton::icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                                   const QColor&) const {
  // The same speaker as in icon(), so it stays in place when the sound bar goes.
  draw_speaker(rect, painter, foreground);
}
