#pragma once

#include "widgets/opacity_layer.h"

#include <QColor>
#include <QWidget>

class OverlayBlock;
class QPainter;

namespace overlay_colors {

// Text colour: same hue and saturation, black on light colours and white on dark ones.
QColor contrast(const QColor& color);
// Same hue and saturation, 100 lightness steps towards the contrast colour.
QColor mid_contrast(const QColor& color);
// Fill of the bars: green on reddish colours, red on every other one (and on colours without hue).
QColor progress(const QColor& color);

}  // namespace overlay_colors

// Base of every control of the overlay: painted by hand in one colour and the colours derived
// from it. A control draws itself into a kept layer, which is put on screen at the overlay's
// opacity; a repaint of what lies beneath (every picture of a video) reuses the layer.
class OverlayWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int MARGIN = 10;
  static constexpr int FONT_HEIGHT = 13;
  static constexpr int MIN_HEIGHT = FONT_HEIGHT + MARGIN;

  explicit OverlayWidget(QWidget* parent = nullptr);

  const QColor& color() const { return color_; }
  QColor contrast_color() const { return overlay_colors::contrast(color_); }
  QColor mid_contrast_color() const { return overlay_colors::mid_contrast(color_); }
  void set_color(const QColor& color);

  QSize sizeHint() const override;

  // Draws the control again from its state; every change of what it shows comes through here.
  void refresh();

 protected:
  // Draws the control at full opacity into its layer.
  virtual void paint(QPainter& painter) = 0;
  void paintEvent(QPaintEvent* event) final;

  // The overlay this control belongs to, however deep in its layers; null when it has none.
  OverlayBlock* overlay() const;
  // Tells the overlay that the user is busy with it, so that it is not hidden meanwhile.
  void notify_activity() const;
  // This control is the widget under the mouse cursor.
  bool is_under_cursor() const;

 private:
  double opacity() const;

  QColor color_{Qt::white};
  OpacityLayer layer_{this};
};
