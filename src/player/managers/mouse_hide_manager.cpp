/*
 * Lets one timer decide when the application's override cursor turns blank. The input events in
 * event_map lead to show_cursor, which removes the blank cursor and restarts the wait; a timeout
 * leads to hide_cursor, which ends the wait until the next input. The override cursor is shared by
 * the whole application, so the code sets one only when there is none and removes one only when it
 * is blank.
 */
#include "player/managers/mouse_hide_manager.h"

#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <chrono>

namespace {

bool is_hide_on() { return Settings::instance().value<bool>("misc/mouse_hide"); }
std::chrono::seconds hide_timeout() {
  return std::chrono::seconds(Settings::instance().value<int>("misc/mouse_hide_timeout"));
}
// Keeps an override set elsewhere, such as a wait cursor, from being popped in place of the blank
// one.
bool is_blank_override() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::BlankCursor;
}

}  // namespace

MouseHideManager::MouseHideManager(Context& context, QObject* parent) : ManagerBase(context, parent) {
  connect(&timer_, &QTimer::timeout, this, &MouseHideManager::hide_cursor);
  if (is_hide_on()) timer_.start(hide_timeout());
  connect(qApp, &QGuiApplication::focusObjectChanged, this, &MouseHideManager::show_cursor);
}

MouseHideManager::~MouseHideManager() {
  if (is_blank_override()) QApplication::restoreOverrideCursor();
}

ManagerBase::EventMap MouseHideManager::event_map() {
  const EventHandler show = [this](QEvent*) {
    show_cursor();
    // False lets the event go on to its receiver.
    return false;
  };
  EventMap map;
  for (const QEvent::Type type :
       {QEvent::ShortcutOverride, QEvent::NonClientAreaMouseMove, QEvent::NonClientAreaMouseButtonPress,
        QEvent::ContextMenu, QEvent::HoverMove, QEvent::KeyPress, QEvent::MouseMove, QEvent::Wheel,
        QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    map.insert(type, show);
  return map;
}

void MouseHideManager::hide_cursor() {
  // A QTimer repeats by default, so it is stopped here to give one timeout per input.
  timer_.stop();
  if (ctx.video_blocks->isEmpty() || is_modal_open()) return;
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::BlankCursor);
}

void MouseHideManager::show_cursor() {
  if (is_blank_override()) QApplication::restoreOverrideCursor();
  // Turned off in the settings: no hiding from the next input on, not even once more.
  if (window()->isVisible() && is_hide_on()) timer_.start(hide_timeout());
  else timer_.stop();
}
