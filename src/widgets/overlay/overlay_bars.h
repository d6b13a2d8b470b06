#pragma once

#include "widgets/overlay/overlay_widget.h"

#include <QPoint>

#include <optional>

// A bar that shows a fraction filled in the progress colour and lets the user drag it.
class OverlayBar : public OverlayWidget {
  Q_OBJECT
 public:
  static constexpr double NO_LOOP_END = 100.0;

  explicit OverlayBar(QWidget* parent = nullptr);

  QColor progress_color() const { return overlay_colors::progress(color()); }

 protected:
  // The part from the bar's origin to the pointer: blue when it stays within the fill, else the
  // mid-contrast colour with the fill in blue over it.
  void draw_selection(QPainter& painter, const QRect& selection, const QRect& fill, bool is_within_fill) const;
};

class OverlayProgressBar : public OverlayBar {
  Q_OBJECT
 public:
  explicit OverlayProgressBar(QWidget* parent = nullptr);

  double position() const { return position_; }
  void set_position(double position);
  double loop_start() const { return loop_start_; }
  void set_loop_start(double fraction);
  // NO_LOOP_END or more means the loop runs to the end.
  double loop_end() const { return loop_end_; }
  void set_loop_end(double fraction);
  // Measured from where the bar starts filling: the right edge in a right-to-left layout.
  std::optional<int> hover_x() const { return hover_x_; }

 Q_SIGNALS:
  // Chosen by the user, 0..1.
  void position_changed(double fraction);
  // The bar's top edge below the pointer, in the overlay's coordinates, and the fraction there.
  void hover(const QPoint& bar_top, double fraction);
  void leave();

 protected:
  void paint(QPainter& painter) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The distance of a point of the widget from where the bar starts filling, clamped to the bar.
  int from_start(int x) const;
  double fraction_at(int x) const;

  double position_ = 0.0;
  double loop_start_ = 0.0;
  double loop_end_ = NO_LOOP_END;
  std::optional<int> hover_x_;
};

// Vertical: the fraction fills from the bottom.
class OverlayVolumeBar : public OverlayBar {
  Q_OBJECT
 public:
  static constexpr int MAX_HEIGHT = 4 * MIN_HEIGHT;
  static constexpr int MIN_BAR_HEIGHT = 10;

  explicit OverlayVolumeBar(QWidget* parent = nullptr);

  double fraction() const { return fraction_; }
  void set_fraction(double fraction);
  std::optional<int> hover_y() const { return hover_y_; }

  QSize sizeHint() const override;

 Q_SIGNALS:
  // Chosen by the user, 0..1.
  void fraction_changed(double fraction);

 protected:
  void paint(QPainter& painter) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  double fraction_at(int y) const;

  double fraction_ = 0.0;
  std::optional<int> hover_y_;
};
