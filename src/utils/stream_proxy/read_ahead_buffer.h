#pragma once

#include "utils/stream_proxy/http_transfer.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>

// Between a transfer's thread, which fills it, and a reader, which empties it. Holds at most
// `capacity` bytes: a full buffer holds the transfer back until the reader takes some or closes it.
class ReadAheadBuffer : public ResponseSink {
 public:
  explicit ReadAheadBuffer(qint64 capacity);

  bool on_head(const HttpHead& head) override;
  bool on_body(const char* data, std::size_t size) override;
  // The transfer has ended: `failure` empty at the end of the body.
  void finish(std::exception_ptr failure);

  // Until the head is in or the transfer ended before it (then its failure is thrown).
  const HttpHead& wait_head();
  // At most `max` bytes, waiting for some; empty at the end. Throws the transfer's failure once the
  // data before it is taken, and OperationCancelled once closed.
  QByteArray take(qint64 max);
  // Wakes both sides for good: the transfer stops at its next piece.
  void close();

 private:
  std::mutex mutex_;
  // Signalled only when someone waits on it: most pieces pass without a wake-up.
  std::condition_variable has_data_;
  std::condition_variable has_room_;
  bool is_reader_waiting_ = false;
  bool is_writer_waiting_ = false;
  qint64 capacity_;
  std::optional<HttpHead> head_;
  std::deque<QByteArray> pieces_;
  // Bytes of the first piece already taken.
  int taken_ = 0;
  qint64 size_ = 0;
  bool is_finished_ = false;
  bool is_closed_ = false;
  std::exception_ptr failure_;
};
