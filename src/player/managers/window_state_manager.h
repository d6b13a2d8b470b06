#pragma once

#include "models/window_state.h"
#include "player/manager_base.h"

#include <QPointer>
#include <QSize>

class QWidget;
class VideoBlock;

// Full screen, minimising with automatic pause and resume, the window's minimum size, raising it,
// closing (which ends the program) and the placement that playlists save and restore.
class WindowStateManager : public ManagerBase {
  Q_OBJECT
 public:
  WindowStateManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  EventMap event_map() override;
  void init() override;

  WindowState window_state() const;
  void fullscreen();

 public Q_SLOTS:
  void set_minimum_size(const QSize& size);
  void restore_to_minimum();
  void activate_window();
  void restore_window_state(const WindowState& state);

 Q_SIGNALS:
  void pause_on_minimize();
  void closing();

 private:
  bool on_window_state_change(QEvent* event);
  bool on_close(QEvent* event);

  QList<QPointer<VideoBlock>> paused_on_minimize_;
};
