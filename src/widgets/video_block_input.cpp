#include "widgets/video_block.h"

#include "params/constants.h"
#include "player/context.h"
#include "settings/settings.h"
#include "widgets/cell_health.h"
#include "widgets/overlay/overlay_block.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int WHEEL_SEEK_PERCENT = 1;
constexpr int WHEEL_SEEK_PERCENT_SHIFT = 5;
// How often a title bar kept under the pointer looks again whether the pointer has left.
constexpr int KEPT_TITLE_RECHECK_MS = 500;

bool is_overlay_hide_on() { return Settings::instance().value<bool>(QStringLiteral("misc/overlay_hide")); }

}  // namespace

void VideoBlock::show_overlay() {
  // A block that is loading or has failed shows its title bar (status mode).
  if (!can_run({})) return;
  overlay_->show();
  if (is_overlay_hide_on()) {
    const int timeout_s = Settings::instance().value<int>(QStringLiteral("misc/overlay_timeout"));
    overlay_hide_timer_.start(std::max(0, timeout_s) * 1000);
  }
}

void VideoBlock::show_info(const QString& text) {
  show_overlay();
  Q_EMIT info_change(text);
}

void VideoBlock::show_status_overlay() {
  if (video_params_ && (!is_overlay_hide_on() || is_under_cursor())) show_overlay();
  else overlay_->hide();
}

void VideoBlock::hide_overlay() {
  if (!is_overlay_hide_on()) return;
  // A loading or failed block's title bar holds its only controls (close, reload): it stays while
  // the pointer rests on the block, else a click meant for them would land on the bare block.
  if (isVisible() && !is_video_initialized() && is_under_cursor()) {
    overlay_hide_timer_.start(std::max(overlay_hide_timer_.interval(), KEPT_TITLE_RECHECK_MS));
    return;
  }
  overlay_->hide();
}

void VideoBlock::set_is_active(bool is_active) {
  is_active_ = is_active;
  // The border shows only with its setting, but it always hides.
  if (is_active && !Settings::instance().value<bool>(QStringLiteral("player/show_overlay_border"))) return;
  Q_EMIT is_active_change(is_active);
}

bool VideoBlock::is_under_cursor() const { return rect().contains(mapFromGlobal(QCursor::pos())); }

void VideoBlock::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!is_overlay_hide_on()) show_overlay();
}

void VideoBlock::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  hide_overlay();
}

void VideoBlock::customEvent(QEvent* event) {
  if (event->type() == constants::OVERLAY_ACTIVITY_EVENT) show_overlay();
  else QWidget::customEvent(event);
}

void VideoBlock::wheelEvent(QWheelEvent* event) {
  // The window sees the wheel too, whatever the block does with it.
  event->ignore();
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  if (ctx_.is_disable_wheel_seek) return;
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  const int percent = event->modifiers() & Qt::ShiftModifier ? WHEEL_SEEK_PERCENT_SHIFT : WHEEL_SEEK_PERCENT;
  // Turning the wheel towards the user moves forward.
  manual_seek(QStringLiteral("seek_shift_percent"), {delta < 0 ? percent : -percent});
}

void VideoBlock::mousePressEvent(QMouseEvent* event) {
  if (Settings::instance().value<bool>(QStringLiteral("internal/fake_overlay_invisibility"))) window()->raise();
  QWidget::mousePressEvent(event);
}

void VideoBlock::mouseReleaseEvent(QMouseEvent* event) {
  // The window still needs the release for drag and drop and the active block.
  event->ignore();
  // A cell that waits to reconnect tries at once.
  if (event->button() == Qt::LeftButton && health_->try_now()) return;
  if (!can_run({Guard::Initialized})) return;
  if (ctx_.is_disable_click_pause) return;
  if (event->button() == Qt::LeftButton) play_pause();
}
