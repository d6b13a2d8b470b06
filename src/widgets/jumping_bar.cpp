#include "widgets/jumping_bar.h"

#include "main/app_init.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include <algorithm>

namespace {

constexpr int GROW_MS = 100;
constexpr int WANE_MS = 900;
constexpr qreal LOWEST_PERCENT = 30;
constexpr qreal HIGHEST_PERCENT = 100;
constexpr int HEIGHT_RESERVE = 10;
constexpr qreal MAX_RADIUS = 10;

QPropertyAnimation* stage(JumpingBar* bar, qreal from, qreal to, int duration) {
  auto* animation = new QPropertyAnimation(bar, "percent");
  animation->setStartValue(from);
  animation->setEndValue(to);
  animation->setDuration(duration);
  animation->setEasingCurve(QEasingCurve::BezierSpline);
  return animation;
}

// A bar starting at its lowest height begins the loop; a higher one begins where the slow wane
// would pass that height if it were linear.
int phase_ms(int start_percent) {
  // Larger percentages give earlier times: 100 gives 0 ms, 70 gives 428 and 50 gives 714 of the
  // 1000 ms loop.
  return static_cast<int>((HIGHEST_PERCENT - start_percent) / (HIGHEST_PERCENT - LOWEST_PERCENT) * (GROW_MS + WANE_MS));
}

}  // namespace

JumpingBar::JumpingBar(int start_percent, QWidget* parent)
    : QWidget(parent), animation_(new QSequentialAnimationGroup(this)), percent_(start_percent),
      resume_time_(phase_ms(start_percent)) {
  animation_->addAnimation(stage(this, LOWEST_PERCENT, HIGHEST_PERCENT, GROW_MS));
  animation_->addAnimation(stage(this, HIGHEST_PERCENT, LOWEST_PERCENT, WANE_MS));
  animation_->setLoopCount(-1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Every paint covers the whole rectangle: beside the hardware back-ends' native windows the
  // bar is a native window too, and what it does not paint keeps the earlier frames.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void JumpingBar::set_percent(qreal percent) {
  percent_ = percent;
  update();
}

int JumpingBar::animation_time() const {
  return animation_->state() == QAbstractAnimation::Running ? animation_->currentLoopTime() : resume_time_;
}

void JumpingBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().brush(QPalette::Window));
  const int bar_height = static_cast<int>((height() - HEIGHT_RESERVE) * percent_ / 100);
  if (bar_height <= 0 || width() <= 0) return;
  const QColor color = is_dark_mode() ? Qt::white : Qt::black;
  const qreal radius = std::min(width() / 3.0, MAX_RADIUS);
  // Inset by half the pen so the outline is not cut at the widget's edges.
  const QRectF bar = QRectF(0, (height() - bar_height) / 2.0, width(), bar_height).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  painter.setBrush(color);
  painter.drawRoundedRect(bar, radius, radius);
}

void JumpingBar::showEvent(QShowEvent*) {
  animation_->start();
  // Set after the start, because starting a stopped animation rewinds it to zero.
  animation_->setCurrentTime(resume_time_);
}

void JumpingBar::hideEvent(QHideEvent*) {
  // Loop time, not total time, so the value stays within one loop.
  resume_time_ = animation_->currentLoopTime();
  animation_->stop();
}
