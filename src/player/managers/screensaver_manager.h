#pragma once

#include "player/manager_base.h"

class KeepAwake;

// Keeps the display awake while at least one video plays, when the settings allow it.
class ScreensaverManager : public ManagerBase {
  Q_OBJECT
 public:
  ScreensaverManager(Context& ctx, QObject* parent);

  const KeepAwake& keep_awake() const { return *keep_awake_; }

 public Q_SLOTS:
  void screensaver_check(int playing_count);

 private:
  KeepAwake* keep_awake_;
};
