/*
 * Carries out changes of the main window's state and reacts to those made from outside through its
 * event handlers. Whether the window was maximised before full screen is kept in the shared
 * context, where the toggle, saving and restoring all use it. A minimise event records the playing
 * blocks and pauses them, and the restore event resumes those that still exist. A close event
 * first asks for the playlist to be closed, and a refusal keeps the window open.
 */
#include "player/managers/window_state_manager.h"

#include "main/force_terminate.h"
#include "params/env.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "widgets/video_block.h"

#include <QCloseEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

WindowStateManager::WindowStateManager(Context& context, QObject* parent) : ManagerBase(context, parent) {
  ctx.window_state.provide([this] { return window_state(); });
}

WindowState WindowStateManager::window_state() const {
  WindowState state;
  // A full-screen window does not count as maximised, so the remembered flag stands in for it and
  // the saved state keeps both facts.
  state.is_maximized = window()->isMaximized() || ctx.is_maximized_pre_fullscreen;
  state.is_fullscreen = window()->isFullScreen();
  state.geometry = QString::fromLatin1(window()->saveGeometry().toBase64());
  return state;
}

CommandMap WindowStateManager::commands() {
  return {
      {"minimize",
       [this](const QVariantList&) {
         window()->showMinimized();
         return QVariant();
       }},
      {"close",
       [this](const QVariantList&) {
         window()->close();
         return QVariant();
       }},
      {"fullscreen",
       [this](const QVariantList&) {
         fullscreen();
         return QVariant();
       }},
      {"is_fullscreen", [this](const QVariantList&) -> QVariant { return window()->isFullScreen(); }},
  };
}

ManagerBase::EventMap WindowStateManager::event_map() {
  return {{QEvent::WindowStateChange, [this](QEvent* e) { return on_window_state_change(e); }},
          {QEvent::Close, [this](QEvent* e) { return on_close(e); }}};
}

void WindowStateManager::init() {
  // Qt hides a visible window when its flags change, so this has to run before the window is
  // shown.
  if (!env().IS_LINUX && Settings::instance().value<bool>("player/stay_on_top"))
    window()->setWindowFlag(Qt::WindowStaysOnTopHint);
}

void WindowStateManager::fullscreen() {
  QWidget* w = window();
  if (w->isFullScreen()) {
    if (ctx.is_maximized_pre_fullscreen) w->showMaximized();
    else w->showNormal();
    // Cleared on leaving; otherwise window_state() would go on reporting a maximised window after
    // the user had made it smaller.
    ctx.is_maximized_pre_fullscreen = false;
  } else {
    // Must be read before showFullScreen() replaces the state it looks at.
    ctx.is_maximized_pre_fullscreen = w->windowState() == Qt::WindowMaximized;
    w->showFullScreen();
  }
}

void WindowStateManager::set_minimum_size(const QSize& size) { window()->setMinimumSize(size); }

void WindowStateManager::restore_to_minimum() {
  QWidget* w = window();
  if (!w->isMaximized() && !w->isFullScreen()) w->resize(w->minimumSize());
}

void WindowStateManager::activate_window() {
  window()->raise();
  window()->activateWindow();
}

void WindowStateManager::restore_window_state(const WindowState& state) {
  QWidget* w = window();
  w->restoreGeometry(QByteArray::fromBase64(state.geometry.toLatin1()));
  if (state.is_fullscreen && state.is_maximized) {
    // Set so that leaving full screen later returns to the maximised window. A state that is full
    // screen only needs no branch, because restoreGeometry() brings that back itself.
    ctx.is_maximized_pre_fullscreen = true;
    w->showFullScreen();
  } else if (state.is_maximized) {
    w->showMaximized();
  }
}

// Returns false on every path, so the window still handles the event itself.
bool WindowStateManager::on_window_state_change(QEvent* event) {
  if (!Settings::instance().value<bool>("player/pause_minimized")) return false;
  const bool was_minimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
  if (window()->isMinimized()) {
    // Another change while minimised (maximised behind the icon) finds everything paused by us:
    // the blocks to resume are those remembered on the way down.
    if (was_minimized) return false;
    paused_on_minimize_.clear();
    // The list has to be filled before the signal, which pauses the blocks and would leave
    // unpaused() with nothing to find. Blocks the user had paused are not in it and so stay paused
    // on restore.
    for (VideoBlock* block : ctx.video_blocks->unpaused()) paused_on_minimize_.append(block);
    Q_EMIT pause_on_minimize();
  } else if (was_minimized) {
    for (const QPointer<VideoBlock>& block : paused_on_minimize_)
      if (block) block->set_pause(false);
    paused_on_minimize_.clear();
  }
  return false;
}

bool WindowStateManager::on_close(QEvent* event) {
  // A false result means the playlist was not closed: the event is ignored and consumed, and the
  // program goes on.
  if (!ctx.commands().call(QStringLiteral("close_playlist")).toBool()) {
    event->ignore();
    return true;
  }
  // The process ends two lines further on, so slots of closing() must finish their work directly;
  // a queued one would not get to run.
  Q_EMIT closing();
  window()->hide();
  force_terminate(0);
}
