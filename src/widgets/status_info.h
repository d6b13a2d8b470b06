#pragma once

#include "widgets/opacity_layer.h"

#include <QStringList>
#include <QWidget>

// Rounded box with a status message over a progress fill. The font grows or shrinks so that the
// message fits: several lines when the box has its maximum height, one line otherwise.
class StatusInfo : public QWidget {
  Q_OBJECT
 public:
  explicit StatusInfo(QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  // Also the tooltip, since a long text may be drawn elided.
  void set_text(const QString& text);
  int percent() const { return percent_; }
  // Clamped to 0..100.
  void set_percent(int percent);
  // Pixel size of the text's font.
  int font_size() const { return font_size_; }
  // The lines drawn for the current text, size and font.
  QStringList lines() const;

  // Only the height matters: the minimum height when the text reads as well there as in the
  // maximum height, else the maximum height.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFont font_of_size(int size) const;
  // Where the text goes in a box of that height and the current width.
  QSize text_box(int height) const;
  void fit_font();
  void draw(QPainter& painter) const;

  OpacityLayer layer_{this};
  QString text_;
  int percent_ = 0;
  int font_size_;
};
