/*
 * Builds the driver's logger on first use, named after the object's actual class.
 */
#include "vlc_player/video_driver.h"

VLCVideoDriver::VLCVideoDriver(QObject* parent) : QObject(parent) {}

VLCVideoDriver::~VLCVideoDriver() = default;

const Logger& VLCVideoDriver::log() const {
  // Not done in the constructor, where metaObject() would still name the base class.
  if (!log_) log_.emplace(QString::fromLatin1(metaObject()->className()));
  return *log_;
}
