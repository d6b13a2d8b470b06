#pragma once

#include <stdexcept>
#include <string>

// A crash of a player, driver or worker, raised on the interface thread with the crash's report
// as its message so that it ends in the crash hook.
class PlayerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
