/*
 * Holds an IOKit power assertion while media plays. screensaver_off creates it and keeps its ID in
 * Platform, and screensaver_on releases that ID. A flag makes a repeated call return early, so a
 * second assertion is not created over the first.
 */
#include "utils/keep_awake.h"

#include "utils/logging.h"

#include <IOKit/pwr_mgt/IOPMLib.h>

#include <optional>

namespace {

const Logger& log() {
  static const Logger logger(QStringLiteral("keep_awake_macos"));
  return logger;
}

}  // namespace

struct KeepAwake::Platform {
  std::optional<IOPMAssertionID> assertion;
};

KeepAwake::KeepAwake(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>()) {}

// Defined here because unique_ptr needs the complete Platform type to delete it.
KeepAwake::~KeepAwake() = default;

void KeepAwake::screensaver_off() {
  if (is_screensaver_off_) return;
  log().debug(QStringLiteral("Inhibiting screensaver"));
  IOPMAssertionID id = 0;
  const IOReturn result =
      IOPMAssertionCreateWithName(kIOPMAssertionTypeNoIdleSleep, kIOPMAssertionLevelOn, CFSTR("Playing media"), &id);
  if (result == kIOReturnSuccess) platform_->assertion = id;
  else platform_->assertion.reset();
  is_screensaver_off_ = true;
}

void KeepAwake::screensaver_on() {
  if (!is_screensaver_off_) return;
  log().debug(QStringLiteral("UnInhibiting screensaver"));
  if (!platform_->assertion) {
    log().warning(QStringLiteral("Assertion ID is empty"));
    return;
  }
  IOPMAssertionRelease(*platform_->assertion);
  platform_->assertion.reset();
  is_screensaver_off_ = false;
}
