#pragma once

#include <stdexcept>

// Media that had to start paused was found playing.
class NotPausedError : public std::runtime_error {
 public:
  NotPausedError() : std::runtime_error("Video failed to initialize paused") {}
};
