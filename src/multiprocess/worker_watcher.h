#pragma once

#include <QString>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

// Notices at once when a worker process ends, however it ends (a normal exit, a crash in native
// code, the OOM killer, SIGKILL from outside): a thread of its own polls the workers' process
// descriptors and reports each worker once, by its id, when its descriptor becomes readable.
// Without a descriptor (an old kernel, or a checker such as valgrind that does not know the
// call) it looks at the child's state a few times a second instead.
class WorkerWatcher {
 public:
  // Called on the watcher's thread, once per watched worker that ended.
  using EndedFunc = std::function<void(const QString& worker_id)>;

  // Starts the thread. Throws std::system_error when it cannot.
  explicit WorkerWatcher(EndedFunc ended);
  // Stops the thread and closes every descriptor.
  ~WorkerWatcher();
  WorkerWatcher(const WorkerWatcher&) = delete;
  WorkerWatcher& operator=(const WorkerWatcher&) = delete;

  // Watches the child process `pid`, through `pidfd` (its process descriptor, copied here) when
  // it is not -1. Throws std::system_error when the descriptor cannot be copied. The child is
  // never reaped here.
  void watch(const QString& worker_id, pid_t pid, int pidfd);
  // Stops watching; no report comes after it returns. A second call does nothing.
  void stop();

 private:
  // How often children without a descriptor are looked at.
  static constexpr int CHILD_CHECK_MS = 200;

  struct Watched {
    QString worker_id;
    pid_t pid;
    // -1: looked at by its state.
    int pidfd;
  };
  void run();
  void wake() const;

  EndedFunc ended_;
  // Wakes the thread for a new worker or for the stop.
  int wake_fd_ = -1;
  std::mutex mutex_;
  std::vector<Watched> watched_;
  bool is_stopped_ = false;
  std::thread thread_;
};
