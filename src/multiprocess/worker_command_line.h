#pragma once

#include "multiprocess/worker_params.h"

#include <QStringList>

#include <stdexcept>

#include <sys/types.h>

// The hidden command line of a worker process: the marker, "<class name>_<id>" (which names the
// process in a process list), the values of WorkerParams, the numbers of the inherited
// descriptors, and after "--" the libVLC options, one argument each (no shell is involved).
namespace worker_command_line {

inline constexpr const char* WORKER_ARGUMENT = "--tessamorph-worker";

// The inherited descriptors as numbered in the worker process; `log_queue` is -1 without one.
struct Descriptors {
  int pipe_own = -1;
  int pipe_self = -1;
  int pm_callback = -1;
  int state = -1;
  int log_queue = -1;

  bool operator==(const Descriptors& other) const {
    return pipe_own == other.pipe_own && pipe_self == other.pipe_self && pm_callback == other.pm_callback &&
           state == other.state && log_queue == other.log_queue;
  }
};

struct Launch {
  WorkerParams params;
  Descriptors descriptors;
  pid_t interface_pid = 0;
};

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything after argv[0].
QStringList build(const Launch& launch);
// Throws ParseError for a command line that build() did not make.
Launch parse(const QStringList& arguments);

}  // namespace worker_command_line
