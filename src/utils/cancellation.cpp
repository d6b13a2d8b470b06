/*
 * Signals cancellation twice over: a flag for checks between steps, and a byte in a pipe that
 * wakes a waiting poll.
 */
#include "utils/cancellation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Cancellation::Cancellation() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error(std::string("Cannot create a cancellation pipe: ") + std::strerror(errno));
  read_fd_ = fds[0];
  write_fd_ = fds[1];
}

Cancellation::~Cancellation() {
  close(read_fd_);
  close(write_fd_);
}

void Cancellation::cancel() {
  // exchange returns the old value, so of several simultaneous callers just one writes.
  if (is_cancelled_.exchange(true)) return;
  const char byte = 1;
  // Non-blocking, and only the first call writes: the pipe can never fill.
  [[maybe_unused]] const ssize_t written = write(write_fd_, &byte, 1);
}

void Cancellation::throw_if_cancelled() const {
  if (is_cancelled()) throw OperationCancelled();
}
