#pragma once

#include "widgets/overlay/overlay_block.h"

#include <QPointer>

// The overlay as a frameless window of its own over the block, for back-ends whose video is a
// native window that ordinary child widgets cannot cover. It follows the block on the screen and
// hands the input it receives on to the block and the main window.
class OverlayBlockFloating : public OverlayBlock {
  Q_OBJECT
 public:
  // The block is required: the overlay lives over it.
  explicit OverlayBlockFloating(QWidget* block);

  QWidget* block() const { return parentWidget(); }
  // "internal/opaque_hw_overlay": no blending, the controls are cut out with a mask instead.
  bool is_opaque() const { return is_opaque_; }

  void set_layout_geometry(const QRect& rect) override;
  // Installed on the block and on its top-level window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  // Moves the window onto the block's top-left corner unless it is there already.
  virtual void follow_block();
  // Opaque mode: the mask that leaves only the visible controls over the video.
  QRegion controls_mask() const;

  bool event(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void forward_to_block(QEvent* event);
  void forward_to_main_window(QEvent* event);

  QPointer<QWidget> top_level_;
  bool is_opaque_ = false;
};
