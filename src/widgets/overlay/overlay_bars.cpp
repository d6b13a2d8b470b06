/*
 * Draws the seek bar and the volume bar and turns mouse input on them into fractions from 0 to 1.
 * The mouse handlers only emit the chosen fraction; the fill moves when the owner calls the setter
 * with the new value. Moves also store the pointer's place, which the next paint uses to highlight
 * the part up to the pointer. Whether a handler accepts or ignores an event decides if the parent
 * widgets get to see it too, and the two bars differ in this for presses and releases.
 */
#include "widgets/overlay/overlay_bars.h"

#include "widgets/overlay/overlay_block.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Rounds up, so that a fraction just above zero still shows: 0.001 of 300 pixels gives 1.
int scaled(int length, double fraction) { return static_cast<int>(std::ceil(length * fraction)); }

// A bar without size yet yields 0 instead of a division by zero.
double ratio(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

}  // namespace

OverlayBar::OverlayBar(QWidget* parent) : OverlayWidget(parent) {}

void OverlayBar::draw_selection(QPainter& painter, const QRect& selection, const QRect& fill,
                                bool is_within_fill) const {
  if (is_within_fill) {
    painter.fillRect(selection, Qt::blue);
    return;
  }
  // Here the selection is longer than the fill, so the fill has to be painted second or it would
  // be covered.
  painter.fillRect(selection, mid_contrast_color());
  painter.fillRect(fill, Qt::blue);
}

OverlayProgressBar::OverlayProgressBar(QWidget* parent) : OverlayBar(parent) {
  setMinimumWidth(MIN_HEIGHT);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMouseTracking(true);
}

void OverlayProgressBar::set_position(double position) {
  position_ = position;
  refresh();
}

void OverlayProgressBar::set_loop_start(double fraction) {
  loop_start_ = fraction;
  refresh();
}

void OverlayProgressBar::set_loop_end(double fraction) {
  loop_end_ = fraction;
  refresh();
}

// For a bar 200 wide, x = 30 gives 30, or 170 in a right-to-left layout. Clamping matters because
// a drag goes on delivering positions outside the widget.
int OverlayProgressBar::from_start(int x) const {
  const int clamped = std::clamp(x, 0, width());
  return isRightToLeft() ? width() - clamped : clamped;
}

double OverlayProgressBar::fraction_at(int x) const { return ratio(from_start(x), width()); }

void OverlayProgressBar::paint(QPainter& painter) {
  // Drawn from the start edge; a right-to-left layout mirrors the drawing.
  if (isRightToLeft()) {
    // The two calls together send x to width() - x, so the fill, the hover part and the loop marks
    // can all be measured from the start edge.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
  }
  painter.fillRect(rect(), color());
  const QRect fill(0, 0, scaled(width(), position_), height());
  painter.fillRect(fill, progress_color());
  // hover_x_ keeps its last value after the pointer leaves; the cursor test is what ends the
  // highlight.
  if (hover_x_ && is_under_cursor()) {
    const QRect selection(0, 0, *hover_x_, height());
    draw_selection(painter, selection, fill, *hover_x_ <= fill.width());
  }
  painter.setPen(Qt::green);
  const auto draw_mark = [this, &painter](double fraction) {
    const int x = scaled(width(), fraction);
    painter.drawLine(x, 0, x, height());
  };
  // A start of 0 and an end of NO_LOOP_END are the unset values and get no mark.
  if (loop_start_ > 0) draw_mark(loop_start_);
  if (loop_end_ < NO_LOOP_END) draw_mark(loop_end_);
}

void OverlayProgressBar::mouseMoveEvent(QMouseEvent* event) {
  hover_x_ = from_start(event->pos().x());
  refresh();
  // The point keeps the unmirrored x, since it is a place in the widget; only the fraction is
  // measured from the start edge.
  const QPoint bar_top(std::clamp(event->pos().x(), 0, width()), 0);
  OverlayBlock* owner = overlay();
  const double fraction = ratio(*hover_x_, width());
  Q_EMIT hover(owner ? mapTo(owner, bar_top) : bar_top, fraction);
  // Hovering is reported for every move, but only a drag with the left button goes on to choose a
  // position.
  if (!(event->buttons() & Qt::LeftButton)) {
    event->ignore();
    return;
  }
  Q_EMIT position_changed(fraction);
  event->accept();
  notify_activity();
}

void OverlayProgressBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT position_changed(fraction_at(event->pos().x()));
  event->ignore();
}

void OverlayProgressBar::mouseReleaseEvent(QMouseEvent* event) {
  // Taking the left release keeps the block from also toggling pause.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void OverlayProgressBar::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the second press of a double click as this event, so it counts as another press.
  // The accept() afterwards overrides the ignore() in that handler.
  mousePressEvent(event);
  event->accept();
}

void OverlayProgressBar::leaveEvent(QEvent* event) {
  refresh();
  Q_EMIT leave();
  event->ignore();
}

OverlayVolumeBar::OverlayVolumeBar(QWidget* parent) : OverlayBar(parent) {
  setMinimumSize(MIN_HEIGHT, MIN_BAR_HEIGHT);
  setMaximumHeight(MAX_HEIGHT);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setMouseTracking(true);
}

void OverlayVolumeBar::set_fraction(double fraction) {
  fraction_ = fraction;
  refresh();
}

QSize OverlayVolumeBar::sizeHint() const { return {MIN_HEIGHT, MAX_HEIGHT}; }

// Widget y grows downwards while the volume grows upwards: at height 80, y = 20 gives 0.75.
double OverlayVolumeBar::fraction_at(int y) const { return 1.0 - ratio(std::clamp(y, 0, height()), height()); }

void OverlayVolumeBar::paint(QPainter& painter) {
  painter.fillRect(rect(), color());
  const int fill_height = scaled(height(), fraction_);
  const QRect fill(0, height() - fill_height, width(), fill_height);
  painter.fillRect(fill, progress_color());
  if (hover_y_ && is_under_cursor()) {
    const QRect selection(0, *hover_y_, width(), height() - *hover_y_);
    // The fill hangs from its top edge down to the bottom, so a pointer at or below that edge lies
    // within it.
    draw_selection(painter, selection, fill, *hover_y_ >= fill.top());
  }
}

void OverlayVolumeBar::mouseMoveEvent(QMouseEvent* event) {
  hover_y_ = std::clamp(event->pos().y(), 0, height());
  refresh();
  if (!(event->buttons() & Qt::LeftButton)) {
    event->ignore();
    return;
  }
  Q_EMIT fraction_changed(fraction_at(*hover_y_));
  event->accept();
  notify_activity();
}

void OverlayVolumeBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  Q_EMIT fraction_changed(fraction_at(event->pos().y()));
  event->accept();
}

// Takes the release of any button, unlike the progress bar, which keeps only the left one.
void OverlayVolumeBar::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void OverlayVolumeBar::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  event->accept();
}

void OverlayVolumeBar::leaveEvent(QEvent* event) {
  refresh();
  event->ignore();
}
