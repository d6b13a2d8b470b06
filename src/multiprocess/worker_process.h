#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include <sys/types.h>

// How a worker process starts, besides its program, arguments and inherited descriptors.
struct ProcessStartOptions {
  // The descriptors of this process that become the new one's standard input, output and error.
  std::array<int, 3> standard_streams{0, 1, 2};
  // A process group of its own, led by the new process: signals then reach everything it
  // started too.
  bool own_process_group = false;
};

// A worker process: a fresh start of an executable. It inherits only the standard streams and
// the descriptors it is given, and reads the environment of this process. Reaping is safe from
// several threads at once.
class WorkerProcess {
 public:
  // The descriptor number of the first inherited descriptor in the new process; the others
  // follow in order.
  static constexpr int FIRST_INHERITED_FD = 3;

  // Starts `executable` with `arguments` (argv[0] is the executable) and `inherited` as
  // descriptors FIRST_INHERITED_FD, FIRST_INHERITED_FD + 1... Throws std::system_error.
  WorkerProcess(const QString& executable, const QStringList& arguments, const std::vector<int>& inherited,
                const ProcessStartOptions& options = {});
  // Kills the process if it still runs and reaps it.
  ~WorkerProcess();
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Readable once the process has ended; -1 on a kernel without process descriptors.
  int pidfd() const { return pidfd_; }
  // Reaps the process when it has ended; never waits.
  bool has_ended();
  // Waits until the process has ended and reaps it, at most `timeout` when given; whether it ended.
  bool wait(std::optional<std::chrono::milliseconds> timeout = std::nullopt);
  // SIGTERM, unless the process has ended (to its group when it has its own).
  void terminate();
  // SIGKILL, unless the process has ended (to its group when it has its own).
  void kill();
  // Once reaped here: the signal that ended the process, 0 when it exited or is not known.
  int exit_signal();
  // Once reaped here: its exit status, -1 when a signal ended it or it is not known.
  int exit_status();

 private:
  void signal(int number);

  pid_t pid_ = -1;
  // Refers to this very process even after its id is reused, so waiting never confuses them.
  int pidfd_ = -1;
  bool own_process_group_ = false;
  std::mutex reap_mutex_;
  bool reaped_ = false;
  // As waitpid reported it; absent when this object did not reap the process.
  std::optional<int> wait_status_;
};
