#pragma once

#include "player/manager_base.h"

#include <QTimer>

// Hides the pointer over the application after a while without input; any input shows it again.
// Installed as a global event filter: it sees the events of every object, native video surfaces
// included, and consumes none.
class MouseHideManager : public ManagerBase {
  Q_OBJECT
 public:
  MouseHideManager(Context& ctx, QObject* parent);
  // The blank cursor it set goes with it.
  ~MouseHideManager() override;

  EventMap event_map() override;
  const QTimer& hide_timer() const { return timer_; }

 public Q_SLOTS:
  void show_cursor();

 private:
  void hide_cursor();

  QTimer timer_;
};
