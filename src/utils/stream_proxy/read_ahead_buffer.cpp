/*
 * Passes a response from the thread that receives it to the one that reads it, as a queue of
 * pieces behind one mutex. The writer delivers the head, then body pieces, then finish; the reader
 * waits for the head and takes bytes until an empty result. Either side sleeps while it cannot go
 * on, and closing releases both.
 */
#include "utils/stream_proxy/read_ahead_buffer.h"

#include "utils/cancellation.h"

#include <algorithm>

ReadAheadBuffer::ReadAheadBuffer(qint64 capacity) : capacity_(capacity) {}

bool ReadAheadBuffer::on_head(const HttpHead& head) {
  const std::lock_guard<std::mutex> lock(mutex_);
  head_ = head;
  has_data_.notify_all();
  return !is_closed_;
}

bool ReadAheadBuffer::on_body(const char* data, std::size_t size) {
  if (size == 0) return true;
  std::unique_lock<std::mutex> lock(mutex_);
  // Room is checked before the piece is added, not for its size: with a capacity of 100 and 99
  // bytes held, a piece of 50 still goes in whole.
  if (!is_closed_ && size_ >= capacity_) {
    is_writer_waiting_ = true;
    has_room_.wait(lock, [this] { return is_closed_ || size_ < capacity_; });
    is_writer_waiting_ = false;
  }
  if (is_closed_) return false;
  pieces_.emplace_back(data, static_cast<int>(size));
  size_ += static_cast<qint64>(size);
  if (is_reader_waiting_) has_data_.notify_all();
  return true;
}

void ReadAheadBuffer::finish(std::exception_ptr failure) {
  const std::lock_guard<std::mutex> lock(mutex_);
  is_finished_ = true;
  failure_ = std::move(failure);
  has_data_.notify_all();
}

const HttpHead& ReadAheadBuffer::wait_head() {
  std::unique_lock<std::mutex> lock(mutex_);
  has_data_.wait(lock, [this] { return head_ || is_finished_ || is_closed_; });
  if (head_) return *head_;
  if (failure_) std::rethrow_exception(failure_);
  throw OperationCancelled();
}

QByteArray ReadAheadBuffer::take(qint64 max) {
  if (max <= 0) return {};
  std::unique_lock<std::mutex> lock(mutex_);
  if (!is_closed_ && pieces_.empty() && !is_finished_) {
    is_reader_waiting_ = true;
    has_data_.wait(lock, [this] { return is_closed_ || !pieces_.empty() || is_finished_; });
    is_reader_waiting_ = false;
  }
  // Closing wins over data: pieces still queued are not handed out any more.
  if (is_closed_) throw OperationCancelled();
  // A failure shows only here, after the pieces received before it.
  if (pieces_.empty()) {
    if (failure_) std::rethrow_exception(failure_);
    return {};
  }
  QByteArray& first = pieces_.front();
  // A take stays within one piece: with pieces of 10 and 5, take(8) gives 8 bytes, and the next
  // take(8) gives the remaining 2.
  const int length = static_cast<int>(std::min<qint64>(max, first.size() - taken_));
  QByteArray data;
  if (taken_ == 0 && length == first.size()) {
    data = std::move(first);
    pieces_.pop_front();
  } else {
    data = QByteArray(first.constData() + taken_, length);
    taken_ += length;
    if (taken_ == first.size()) {
      pieces_.pop_front();
      taken_ = 0;
    }
  }
  size_ -= length;
  // Half empty before the transfer goes on, so that it is not woken for every read.
  if (is_writer_waiting_ && size_ <= capacity_ / 2) has_room_.notify_all();
  return data;
}

void ReadAheadBuffer::close() {
  const std::lock_guard<std::mutex> lock(mutex_);
  is_closed_ = true;
  has_data_.notify_all();
  has_room_.notify_all();
}
