#pragma once

#include "widgets/overlay/overlay_block_floating.h"

// A floating overlay that never really hides: where hiding and showing a native window flickers
// or fails, it turns transparent and moves off the screen instead.
class OverlayFakeInvisible : public OverlayBlockFloating {
  Q_OBJECT
 public:
  explicit OverlayFakeInvisible(QWidget* block);

  // What show() and hide() asked for; the window itself stays visible.
  bool is_marked_visible() const { return is_marked_visible_; }
  void setVisible(bool visible) override;

 protected:
  void follow_block() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool is_marked_visible_ = false;
};
