#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>

// Work that was cancelled ends with this; nobody is waiting for its answer any more.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("Operation cancelled") {}
};

// Lets one thread stop another's blocking network and process waits at once: the waits poll
// `fd()` next to their own descriptors, and it becomes readable when `cancel()` is called.
// Shared between the thread that cancels and the one that waits. The descriptors are made by the
// first wait, so one that never waits (a block of a local file) holds none.
class Cancellation {
 public:
  Cancellation();
  ~Cancellation();
  Cancellation(const Cancellation&) = delete;
  Cancellation& operator=(const Cancellation&) = delete;

  // Safe from any thread, any number of times.
  void cancel();
  bool is_cancelled() const { return is_cancelled_.load(); }
  // Throws OperationCancelled once cancelled.
  void throw_if_cancelled() const;
  // Readable for ever once cancelled; never read from.
  int fd() const;

 private:
  std::atomic<bool> is_cancelled_{false};
  // Guards the pipe's making and its one write.
  mutable std::mutex pipe_lock_;
  mutable int read_fd_ = -1;
  mutable int write_fd_ = -1;
};
