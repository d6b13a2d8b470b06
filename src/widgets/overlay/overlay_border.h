#pragma once

#include "widgets/overlay/overlay_widget.h"

// The frame that marks the active block; only its edges take part in painting.
class OverlayBorder : public OverlayWidget {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 5;

  explicit OverlayBorder(QWidget* parent = nullptr);

 protected:
  void paint(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;
};
