/*
 * A single thread sleeps in poll() on an eventfd and on copies of the workers' process
 * descriptors. watch() and stop() change the shared list or the stop flag under mutex_, then write
 * to the eventfd so that the thread looks again. Ended workers are removed under the lock and
 * reported after it is released.
 */
#include "multiprocess/worker_watcher.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

WorkerWatcher::WorkerWatcher(EndedFunc ended) : ended_(std::move(ended)) {
  wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_fd_ < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch worker processes");
  // The destructor does not run when a constructor throws, so the eventfd is closed here.
  try {
    thread_ = std::thread([this] { run(); });
  } catch (...) {
    ::close(wake_fd_);
    throw;
  }
}

WorkerWatcher::~WorkerWatcher() {
  stop();
  for (const Watched& watched : watched_)
    if (watched.pidfd >= 0) ::close(watched.pidfd);
  ::close(wake_fd_);
}

void WorkerWatcher::watch(const QString& worker_id, pid_t pid, int pidfd) {
  // With a copy of its own, the watcher is unaffected when the caller closes the original.
  const int copy = pidfd < 0 ? -1 : ::fcntl(pidfd, F_DUPFD_CLOEXEC, 0);
  if (pidfd >= 0 && copy < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch a worker process");
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    watched_.push_back({worker_id, pid, copy});
  }
  wake();
}

void WorkerWatcher::stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (is_stopped_) return;
    is_stopped_ = true;
  }
  // The lock is released by now, as the thread needs it to see the flag. The callback must not
  // call stop(), since the thread would then join itself.
  wake();
  if (thread_.joinable()) thread_.join();
}

void WorkerWatcher::wake() const {
  const std::uint64_t one = 1;
  // A full counter wakes the thread just as well.
  [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

namespace {

// Whether the child has ended, leaving it to be reaped by its owner.
bool has_exited(pid_t pid) {
  // Zeroed because waitid also succeeds while the child still runs, leaving si_pid at 0. WNOWAIT
  // keeps the child reapable.
  siginfo_t info{};
  if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
  return info.si_pid == pid;
}

}  // namespace

void WorkerWatcher::run() {
  for (;;) {
    // The wake descriptor first, then one entry per watched worker with a descriptor.
    std::vector<pollfd> polled{{wake_fd_, POLLIN, 0}};
    bool is_checking_state = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (is_stopped_) return;
      for (const Watched& watched : watched_) {
        if (watched.pidfd >= 0) polled.push_back({watched.pidfd, POLLIN, 0});
        else is_checking_state = true;
      }
    }
    if (::poll(polled.data(), polled.size(), is_checking_state ? CHILD_CHECK_MS : -1) < 0) continue;
    if (polled[0].revents) {
      std::uint64_t count = 0;
      // Resets the counter; otherwise each later poll would return at once.
      [[maybe_unused]] const ssize_t read = ::read(wake_fd_, &count, sizeof count);
    }
    std::vector<QString> ended;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (is_stopped_) return;
      // A worker added during the poll is not in `polled`, so it counts as running until the next
      // round.
      const auto is_readable = [&](int pidfd) {
        for (std::size_t i = 1; i < polled.size(); ++i)
          if (polled[i].fd == pidfd) return polled[i].revents != 0;
        return false;
      };
      for (auto it = watched_.begin(); it != watched_.end();) {
        if (it->pidfd >= 0 ? !is_readable(it->pidfd) : !has_exited(it->pid)) {
          ++it;
          continue;
        }
        ended.push_back(it->worker_id);
        if (it->pidfd >= 0) ::close(it->pidfd);
        it = watched_.erase(it);
      }
    }
    // Called without the lock, so the callback may call watch().
    for (const QString& worker_id : ended) ended_(worker_id);
  }
}
