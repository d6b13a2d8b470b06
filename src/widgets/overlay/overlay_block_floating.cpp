/*
 * Keeps a frameless window on top of the video block and hands the input it gets back to the
 * widgets underneath. The constructor decides once between translucent and opaque drawing, and
 * paintEvent() follows that choice. Layout calls, events of the top-level window and the window's
 * own moves all put it back on the block's corner. In event(), mouse, wheel, menu and drag-enter
 * input goes to the block and the rest of a drag to the main window, before the base class handles
 * the same event.
 */
#include "widgets/overlay/overlay_block_floating.h"

#include "player/managers_manager.h"
#include "settings/settings.h"
#include "widgets/overlay/overlay_border.h"
#include "widgets/overlay/overlay_labels.h"
#include "widgets/overlay/overlay_widget.h"
#include "widgets/overlay/window_translucency.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QRegion>
#include <QWheelEvent>

#include <stdexcept>

namespace {

// Runs while the base class argument is evaluated, so a null block throws before any base
// constructor sees it and before the body calls block->window().
QWidget* required(QWidget* block) {
  if (!block) throw std::invalid_argument("A floating overlay needs the video block it covers");
  return block;
}

}  // namespace

OverlayBlockFloating::OverlayBlockFloating(QWidget* block) : OverlayBlock(required(block)) {
  // Text would turn grey whenever this window is not the active one.
  QPalette colors = palette();
  colors.setColor(QPalette::Inactive, QPalette::Text, colors.color(QPalette::Active, QPalette::ButtonText));
  setPalette(colors);

  // A tool window stays above the window of its parent, and refusing the focus leaves the keyboard
  // with the main window.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11NetWmWindowTypeDesktop);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setAcceptDrops(true);

  // Without a compositor a translucent window is black wherever it is transparent.
  if (Settings::instance().value<bool>(QStringLiteral("internal/opaque_hw_overlay")) ||
      !is_window_translucency_supported()) {
    is_opaque_ = true;
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    draw_opaque();
    hover_tip()->set_opaque(true);
  }

  top_level_ = block->window();
  top_level_->installEventFilter(this);
}

// Only the size of the rectangle is used: this is a window, so move() needs screen coordinates,
// which come from the block itself.
void OverlayBlockFloating::set_layout_geometry(const QRect& rect) {
  move(block()->mapToGlobal(QPoint(0, 0)));
  setFixedSize(rect.size());
}

void OverlayBlockFloating::follow_block() {
  const QPoint corner = block()->mapToGlobal(QPoint(0, 0));
  // The comparison ends the recursion: move() leads to moveEvent(), which calls this method again
  // and then finds the corner already right.
  if (pos() != corner) move(corner);
}

bool OverlayBlockFloating::eventFilter(QObject* watched, QEvent* event) {
  // LayoutRequest counts as well as Move because the block can shift inside a window that stays
  // where it is.
  if (watched == top_level_ && (event->type() == QEvent::Move || event->type() == QEvent::LayoutRequest))
    follow_block();
  else if (watched == block() && event->type() == QEvent::Hide) hide();
  // Returning false lets the watched widget still handle its own event.
  return false;
}

void OverlayBlockFloating::moveEvent(QMoveEvent* event) {
  OverlayBlock::moveEvent(event);
  follow_block();
}

bool OverlayBlockFloating::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter: forward_to_block(event); break;
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
      // Qt sends the rest of a drag to the window that took its enter, this one: passed to the
      // block, they would come straight back.
      forward_to_main_window(event);
      break;
    default: break;
  }
  return OverlayBlock::event(event);
}

// A separate window does not pass its input up to the block as a child widget would, so it is
// handed on in the block's coordinates.
void OverlayBlockFloating::forward_to_block(QEvent* event) {
  QWidget* target = block();
  // The overlay's origin in block coordinates: zero when the two line up. With the overlay at
  // screen (105, 200) and the block at (100, 200) it is (5, 0), so a pointer at (20, 30) here
  // becomes (25, 30) there.
  const QPoint offset = target->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
  const QPoint window_offset = target->mapTo(target->window(), QPoint(0, 0));
  switch (event->type()) {
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      QWheelEvent forwarded(wheel->position() + offset, wheel->globalPosition(), wheel->pixelDelta(),
                            wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                            wheel->inverted(), wheel->source());
      QCoreApplication::sendEvent(target, &forwarded);
      return;
    }
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      QContextMenuEvent forwarded(menu->reason(), menu->pos() + offset, menu->globalPos(), menu->modifiers());
      QCoreApplication::sendEvent(target, &forwarded);
      return;
    }
    // The event itself is sent, not a copy, so the block's acceptance lands on the object Qt reads
    // to decide whether the drag may go on.
    case QEvent::DragEnter: QCoreApplication::sendEvent(target, event); return;
    // The cast relies on event() sending only the four mouse types this way; a new type added
    // there needs its own case here.
    default: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF local = mouse->localPos() + offset;
      QMouseEvent forwarded(mouse->type(), local, local + window_offset, mouse->screenPos(), mouse->button(),
                            mouse->buttons(), mouse->modifiers(), mouse->source());
      QCoreApplication::sendEvent(target, &forwarded);
    }
  }
}

void OverlayBlockFloating::forward_to_main_window(QEvent* event) {
  if (auto* host = dynamic_cast<ManagersManager*>(block()->window())) host->filter_event(event);
}

QRegion OverlayBlockFloating::controls_mask() const {
  const QRegion origin(0, 0, 1, 1);
  QRegion region = origin;
  for (const OverlayWidget* control : painted_controls()) {
    if (!control->isVisible()) continue;
    // An empty mask means none was set, so the whole rectangle counts; a control with a mask, such
    // as the border, adds just that shape.
    const QRegion shape = control->mask().isEmpty() ? QRegion(control->rect()) : control->mask();
    region += shape.translated(control->mapTo(this, QPoint(0, 0)));
  }
  if (border()->isHidden()) region -= origin;
  return region;
}

void OverlayBlockFloating::paintEvent(QPaintEvent* event) {
  // Rebuilt at every paint, so that controls shown, hidden or moved since the last one are cut out
  // correctly.
  if (is_opaque_) setMask(controls_mask());
  OverlayBlock::paintEvent(event);
}
