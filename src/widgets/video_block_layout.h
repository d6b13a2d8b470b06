#pragma once

#include <QStackedLayout>

// A stacked layout for blocks whose overlay is a window of its own: every child gets the
// layout's rectangle through its own geometry setter, so a floating overlay can turn it into a
// place on the screen instead of being positioned as a child widget.
class QStackedLayoutFloating : public QStackedLayout {
  Q_OBJECT
 public:
  using QStackedLayout::QStackedLayout;

  void setGeometry(const QRect& rect) override;
};
