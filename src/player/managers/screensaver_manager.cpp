/*
 * Turns the screensaver off only while the setting asks for it and at least one video plays; each
 * check reads the setting afresh.
 */
#include "player/managers/screensaver_manager.h"

#include "settings/settings.h"
#include "utils/keep_awake.h"

ScreensaverManager::ScreensaverManager(Context& context, QObject* parent)
    : ManagerBase(context, parent), keep_awake_(new KeepAwake(this)) {}

void ScreensaverManager::screensaver_check(int playing_count) {
  if (Settings::instance().value<bool>("player/inhibit_screensaver") && playing_count > 0)
    keep_awake_->screensaver_off();
  else keep_awake_->screensaver_on();
}
