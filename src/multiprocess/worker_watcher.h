#pragma once

#include <QString>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Notices at once when a worker process ends, however it ends (a normal exit, a crash in native
// code, the OOM killer, SIGKILL from outside): a thread of its own polls the workers' process
// descriptors and reports each worker once, by its id, when its descriptor becomes readable.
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

  // Watches the process behind `pidfd` (a process descriptor, copied here). Throws
  // std::system_error when it cannot be copied.
  void watch(const QString& worker_id, int pidfd);
  // Stops watching; no report comes after it returns. A second call does nothing.
  void stop();

 private:
  struct Watched {
    QString worker_id;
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
