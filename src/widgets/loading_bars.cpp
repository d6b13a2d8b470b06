/*
 * Lays five bars in a row with stretches of equal weight between them, and pads the sides on
 * resize so that the row is no wider than the widget is high.
 */
#include "widgets/loading_bars.h"

#include "widgets/jumping_bar.h"

#include <QHBoxLayout>

#include <algorithm>

LoadingBars::LoadingBars(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
  layout_->setAlignment(Qt::AlignCenter);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  for (int start_percent : {100, 70, 50, 70, 100}) {
    if (!bars_.isEmpty()) layout_->addStretch(1);
    auto* bar = new JumpingBar(start_percent, this);
    layout_->addWidget(bar, 1);
    bars_.append(bar);
  }
}

void LoadingBars::resizeEvent(QResizeEvent*) {
  // 300 by 100 gives side margins of 100; a widget higher than wide gets none.
  const int margin = qRound((width() - std::min(width(), height())) / 2.0);
  layout_->setContentsMargins(margin, 0, margin, 0);
}
