#pragma once

#include <QGraphicsView>

class QGraphicsPixmapItem;

// The graphics view of a software-decoded video: a black background under one opaque picture.
// Where the picture covers all that is repainted the background is not filled first, which
// would cost a pass over every pixel of the cell for each picture. The view does not repaint on
// its own when the picture changes: the one who changes it updates the viewport.
class VideoGraphicsView : public QGraphicsView {
 public:
  VideoGraphicsView(QGraphicsScene* scene, const QGraphicsPixmapItem* picture, QWidget* parent = nullptr);

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;

 private:
  const QGraphicsPixmapItem* picture_;
};
