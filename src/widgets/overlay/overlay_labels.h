#pragma once

#include "widgets/overlay/overlay_widget.h"

#include <QPoint>
#include <QString>

#include <optional>

// The title bar: centred text, elided in the middle when it does not fit.
class OverlayLabel : public OverlayWidget {
  Q_OBJECT
 public:
  static constexpr int TEXT_PADDING = 20;

  explicit OverlayLabel(QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void set_text(const QString& text);
  // What is drawn: the text, elided when wider than the label allows.
  QString shown_text() const;

 protected:
  void paint(QPainter& painter) override;

 private:
  QString text_;
};

// A box just wide enough for its text: the information line and the time label.
class OverlayShortLabel : public OverlayWidget {
  Q_OBJECT
 public:
  static constexpr int TEXT_PADDING = 10;

  explicit OverlayShortLabel(QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  // The width follows on the next paint, so that a running time does not relayout on every tick.
  void set_text(const QString& text);

 protected:
  int text_width() const;
  virtual void fit_to_text();
  void paint(QPainter& painter) override;
  void draw_text(QPainter& painter, const QRect& box) const;

 private:
  QString text_;
  bool is_fit_pending_ = false;
};

// The time tip above the progress bar: a text box with a small triangle pointing at the pointer.
class OverlayShortLabelFloating : public OverlayShortLabel {
  Q_OBJECT
 public:
  static constexpr int TRIANGLE_WIDTH = 10;
  static constexpr int TRIANGLE_HEIGHT = 10;

  explicit OverlayShortLabelFloating(QWidget* parent = nullptr);

  std::optional<qint64> length() const { return length_ms_; }
  void set_length(qint64 length_ms) { length_ms_ = length_ms; }
  // Opaque windows cannot blend, so the tip cuts its own shape out with a mask.
  void set_opaque(bool is_opaque);

 public Q_SLOTS:
  // The pointer is over the progress bar at that fraction; the point is the bar's top edge below
  // the pointer, in the parent's coordinates.
  void show_hover(const QPoint& bar_top, double fraction);

 protected:
  void fit_to_text() override;
  void paint(QPainter& painter) override;

 private:
  std::optional<qint64> length_ms_;
  bool is_opaque_ = false;
};
