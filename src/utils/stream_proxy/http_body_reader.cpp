/*
 * Runs a transfer on its own thread and hands its body to the reader through a buffer. start()
 * comes before any read: it launches the thread and blocks until the head is in. The thread ends
 * by calling finish() on the buffer, with the exception if the transfer threw one.
 */
#include "utils/cancellation.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/http_transfer.h"
#include "utils/stream_proxy/read_ahead_buffer.h"

HttpBodyReader::HttpBodyReader(std::unique_ptr<ReadAheadBuffer> buffer, std::unique_ptr<HttpTransfer> transfer,
                               std::shared_ptr<const Cancellation> cancel)
    : cancel_(std::move(cancel)), buffer_(std::move(buffer)), transfer_(std::move(transfer)) {}

HttpBodyReader::~HttpBodyReader() { close(); }

void HttpBodyReader::start() {
  thread_ = std::thread([this] {
    try {
      transfer_->run();
      buffer_->finish(nullptr);
    } catch (...) { buffer_->finish(std::current_exception()); }
  });
  try {
    head_ = buffer_->wait_head();
  } catch (...) {
    close();
    throw;
  }
}

QByteArray HttpBodyReader::read(qint64 max) {
  if (cancel_) cancel_->throw_if_cancelled();
  return buffer_->take(max);
}

void HttpBodyReader::close() {
  // Both sides are told to stop before the join, which would otherwise last as long as the
  // transfer.
  buffer_->close();
  transfer_->stop();
  // Concurrent callers wait for the one that joins.
  const std::lock_guard<std::mutex> lock(join_mutex_);
  if (thread_.joinable()) thread_.join();
}
