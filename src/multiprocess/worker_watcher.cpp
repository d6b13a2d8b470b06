#include "multiprocess/worker_watcher.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

WorkerWatcher::WorkerWatcher(EndedFunc ended) : ended_(std::move(ended)) {
  wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_fd_ < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch worker processes");
  try {
    thread_ = std::thread([this] { run(); });
  } catch (...) {
    ::close(wake_fd_);
    throw;
  }
}

WorkerWatcher::~WorkerWatcher() {
  stop();
  for (const Watched& watched : watched_) ::close(watched.pidfd);
  ::close(wake_fd_);
}

void WorkerWatcher::watch(const QString& worker_id, int pidfd) {
  const int copy = ::fcntl(pidfd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch a worker process");
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    watched_.push_back({worker_id, copy});
  }
  wake();
}

void WorkerWatcher::stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (is_stopped_) return;
    is_stopped_ = true;
  }
  wake();
  if (thread_.joinable()) thread_.join();
}

void WorkerWatcher::wake() const {
  const std::uint64_t one = 1;
  // A full counter wakes the thread just as well.
  [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

void WorkerWatcher::run() {
  for (;;) {
    std::vector<pollfd> polled{{wake_fd_, POLLIN, 0}};
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (is_stopped_) return;
      for (const Watched& watched : watched_) polled.push_back({watched.pidfd, POLLIN, 0});
    }
    if (::poll(polled.data(), polled.size(), -1) < 0) continue;
    if (polled[0].revents) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t read = ::read(wake_fd_, &count, sizeof count);
    }
    std::vector<QString> ended;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (is_stopped_) return;
      // New entries only ever go to the back, so the polled ones keep their places.
      for (std::size_t i = polled.size() - 1; i >= 1; --i) {
        if (!polled[i].revents) continue;
        ended.push_back(watched_[i - 1].worker_id);
        ::close(watched_[i - 1].pidfd);
        watched_.erase(watched_.begin() + std::ptrdiff_t(i - 1));
      }
    }
    for (auto it = ended.rbegin(); it != ended.rend(); ++it) ended_(*it);
  }
}
