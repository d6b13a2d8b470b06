#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class QPaintEvent;
class QPainter;
class QWidget;

// A widget's own drawing kept as an image and put on screen at an opacity: how an opacity effect
// looks, without Qt's effect, which renders the whole window again for every repaint beneath the
// widget (each video picture) and so costs more the more cells there are.
//
// It watches the widget's events: whatever the widget is told other than to paint may change its
// look (size, font, palette, hover, input), so the layer is drawn again at the next paint. A
// repaint for what lies beneath reuses it.
class OpacityLayer : public QObject {
 public:
  using Draw = std::function<void(QPainter&)>;

  explicit OpacityLayer(QWidget* widget);

  // The next paint draws the layer again; for changes the widget's events do not tell.
  void invalidate() { is_stale_ = true; }
  // Paints the event's part of the layer on the widget, drawing the layer first when it is stale
  // or the widget's size changed. `draw` paints at full opacity with the widget's font and pen.
  void paint(const QPaintEvent* event, double opacity, const Draw& draw);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  QImage image_;
  bool is_stale_ = true;
};
