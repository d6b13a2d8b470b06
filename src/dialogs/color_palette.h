#pragma once

#include <QColor>
#include <QRadioButton>
#include <QVector>
#include <QWidget>

#include <optional>

// One round colour swatch. The custom swatch starts without a colour and asks the user for one
// when pressed with the mouse; the keyboard only checks it.
class QColorCircle : public QRadioButton {
  Q_OBJECT
 public:
  explicit QColorCircle(std::optional<QColor> color, bool is_custom = false, QWidget* parent = nullptr);

  const std::optional<QColor>& color() const { return color_; }
  void set_color(const QColor& color);
  bool is_custom() const { return is_custom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<QColor> color_;
  bool is_custom_;
};

// Eleven fixed swatches and the custom one, in a row.
class QColorPalette : public QWidget {
  Q_OBJECT
 public:
  explicit QColorPalette(QWidget* parent = nullptr);

  static const QVector<QColor>& fixed_colors();

  // The checked fixed swatch's colour, else the custom swatch's (absent while it has none).
  std::optional<QColor> color() const;
  // Checks the fixed swatch of that colour, or gives the colour to the custom swatch.
  void set_color(const QColor& color);

  const QVector<QColorCircle*>& fixed_circles() const { return fixed_circles_; }
  QColorCircle* custom_circle() const { return custom_circle_; }

 private:
  QVector<QColorCircle*> fixed_circles_;
  QColorCircle* custom_circle_;
};
