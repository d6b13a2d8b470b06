#include "utils/cancellation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Cancellation::Cancellation() = default;

Cancellation::~Cancellation() {
  if (read_fd_ < 0) return;
  close(read_fd_);
  close(write_fd_);
}

int Cancellation::fd() const {
  const std::lock_guard<std::mutex> guard(pipe_lock_);
  if (read_fd_ < 0) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
      throw std::runtime_error(std::string("Cannot create a cancellation pipe: ") + std::strerror(errno));
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    // Cancelled before anyone waited: readable from the start.
    if (is_cancelled()) {
      const char byte = 1;
      [[maybe_unused]] const ssize_t written = write(write_fd_, &byte, 1);
    }
  }
  return read_fd_;
}

void Cancellation::cancel() {
  if (is_cancelled_.exchange(true)) return;
  const std::lock_guard<std::mutex> guard(pipe_lock_);
  if (write_fd_ < 0) return;
  const char byte = 1;
  // Non-blocking, and at most two writes ever (here and in fd()): the pipe can never fill.
  [[maybe_unused]] const ssize_t written = write(write_fd_, &byte, 1);
}

void Cancellation::throw_if_cancelled() const {
  if (is_cancelled()) throw OperationCancelled();
}
