#pragma once

#include <QImage>

#include <functional>

class QPaintEvent;
class QPainter;
class QWidget;

// A widget's own drawing kept as an image and put on screen at an opacity: how an opacity effect
// looks, without Qt's effect, which renders the whole window again for every repaint beneath the
// widget (each video picture) and so costs more the more cells there are.
class OpacityLayer {
 public:
  using Draw = std::function<void(QPainter&)>;

  // The next paint draws the layer again; call it whenever what the widget shows changes.
  void invalidate() { is_stale_ = true; }
  // Paints the event's part of the layer on the widget, drawing the layer first when it is stale
  // or the widget's size changed. `draw` paints at full opacity with the widget's font and pen.
  void paint(QWidget* widget, const QPaintEvent* event, double opacity, const Draw& draw);

 private:
  QImage image_;
  bool is_stale_ = true;
};
