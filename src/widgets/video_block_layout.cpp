#include "widgets/video_block_layout.h"

#include "widgets/overlay/overlay_block.h"

namespace {

void place(QWidget* widget, const QRect& rect) {
  if (!widget) return;
  if (auto* overlay = qobject_cast<OverlayBlock*>(widget)) overlay->set_layout_geometry(rect);
  else widget->setGeometry(rect);
}

}  // namespace

void QStackedLayoutFloating::setGeometry(const QRect& rect) {
  // The base class would move each child itself, bypassing the overlay's placement.
  QLayout::setGeometry(rect);
  if (stackingMode() == StackAll) {
    for (int i = 0; i < count(); ++i) place(widget(i), rect);
  } else {
    place(currentWidget(), rect);
  }
}
