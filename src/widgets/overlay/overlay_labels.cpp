/*
 * Draws the overlay's text boxes: a title that shortens its text to its width, labels that widen
 * to their text, and a tip that sizes and places itself. set_text() stores the text and schedules
 * a repaint; in the short labels, paint() also carries out a pending fit before drawing.
 */
#include "widgets/overlay/overlay_labels.h"

#include "utils/time_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <cmath>

OverlayLabel::OverlayLabel(QWidget* parent) : OverlayWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void OverlayLabel::set_text(const QString& text) {
  text_ = text;
  refresh();
}

QString OverlayLabel::shown_text() const {
  // The padding covers both sides together, 10 pixels each.
  const int available = width() - TEXT_PADDING;
  const QFontMetrics metrics = fontMetrics();
  if (metrics.horizontalAdvance(text_) <= available) return text_;
  return metrics.elidedText(text_, Qt::ElideMiddle, available);
}

void OverlayLabel::paint(QPainter& painter) {
  painter.fillRect(rect(), color());
  painter.setPen(contrast_color());
  painter.drawText(rect(), Qt::AlignCenter, shown_text());
}

OverlayShortLabel::OverlayShortLabel(QWidget* parent) : OverlayWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayShortLabel::set_text(const QString& text) {
  const bool was_empty = text_.isEmpty();
  text_ = text;
  // A first text is fitted at once; later ones wait for paint(), so several changes between two
  // paints cost one fit.
  if (was_empty) fit_to_text();
  else is_fit_pending_ = true;
  refresh();
}

int OverlayShortLabel::text_width() const { return fontMetrics().horizontalAdvance(text_); }

void OverlayShortLabel::fit_to_text() { setMinimumWidth(text_width() + TEXT_PADDING); }

void OverlayShortLabel::paint(QPainter& painter) {
  if (is_fit_pending_) {
    // Cleared before fitting, so a repaint caused by the new width does not fit again.
    is_fit_pending_ = false;
    fit_to_text();
  }
  painter.fillRect(rect(), color());
  draw_text(painter, rect());
}

void OverlayShortLabel::draw_text(QPainter& painter, const QRect& box) const {
  painter.setPen(contrast_color());
  painter.drawText(box, Qt::AlignCenter, text_);
}

OverlayShortLabelFloating::OverlayShortLabelFloating(QWidget* parent) : OverlayShortLabel(parent) {}

void OverlayShortLabelFloating::set_opaque(bool is_opaque) {
  is_opaque_ = is_opaque;
  if (!is_opaque_) clearMask();
  refresh();
}

void OverlayShortLabelFloating::show_hover(const QPoint& bar_top, double fraction) {
  // Without a known length a fraction gives no time, so no tip appears.
  if (!length_ms_) return;
  // Rounded down: 0.256 of 200000 ms is 51.2 s, shown as 51.
  const auto seconds = static_cast<qint64>(std::floor(static_cast<double>(*length_ms_) * fraction / 1000.0));
  set_text(get_time_txt(seconds, std::nullopt, true));
  // Fitted now and not at the next paint, because the move below needs the final width and height.
  fit_to_text();
  move(bar_top.x() - qRound(width() / 2.0), bar_top.y() - height());
  show();
  raise();
}

void OverlayShortLabelFloating::fit_to_text() {
  setFixedSize(text_width() + TEXT_PADDING, fontMetrics().height() + TEXT_PADDING + TRIANGLE_HEIGHT);
}

void OverlayShortLabelFloating::paint(QPainter& painter) {
  const QRect box(0, 0, width(), height() - TRIANGLE_HEIGHT);
  const int middle = qRound(width() / 2.0);
  // At width 60 the base runs from x 25 to 35 and the point is at 30, on the bottom edge.
  const QPolygon triangle({QPoint(middle - TRIANGLE_WIDTH / 2, height() - TRIANGLE_HEIGHT),
                           QPoint(middle + TRIANGLE_WIDTH / 2, height() - TRIANGLE_HEIGHT), QPoint(middle, height())});
  if (is_opaque_) setMask(QRegion(box).united(QRegion(triangle)));

  painter.fillRect(box, color());
  draw_text(painter, box);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color());
  painter.drawPolygon(triangle);
}
