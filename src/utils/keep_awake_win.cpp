/*
 * Keeps a Windows display on through the thread execution state and also switches the screensaver
 * setting off. screensaver_on undoes both steps, and a failed setting change is only logged.
 */
#include "utils/keep_awake.h"

#include "utils/logging.h"

#include <windows.h>

namespace {

const Logger& log() {
  static const Logger logger(QStringLiteral("keep_awake_win"));
  return logger;
}

}  // namespace

// The execution state belongs to the calling thread: both calls run on the interface thread.
struct KeepAwake::Platform {};

KeepAwake::KeepAwake(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>()) {}

KeepAwake::~KeepAwake() = default;

void KeepAwake::screensaver_off() {
  if (is_screensaver_off_) return;
  log().debug(QStringLiteral("Inhibiting screensaver"));
  // ES_CONTINUOUS makes the request last until the next call that uses it; without it the idle
  // timers would be reset just once.
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  // The last argument of 0 keeps the change out of the user profile.
  if (SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0) != 1)
    log().warning(QStringLiteral("ON - SystemParametersInfo failed"));
  is_screensaver_off_ = true;
}

void KeepAwake::screensaver_on() {
  if (!is_screensaver_off_) return;
  log().debug(QStringLiteral("UnInhibiting screensaver"));
  // ES_CONTINUOUS alone clears the system and display requests made earlier.
  SetThreadExecutionState(ES_CONTINUOUS);
  if (SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0) != 1)
    log().warning(QStringLiteral("OFF - SystemParametersInfo failed"));
  is_screensaver_off_ = false;
}
