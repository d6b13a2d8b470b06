/*
 * Moves log records from the workers to the interface's log. In a worker, child_process_config
 * installs a sink that sends each record as a message; in the interface, a listener thread
 * receives, decodes and writes them. The thread ends on a stop message, a closed channel or a
 * failed read. The stop message goes through the same queue as the records, so those queued
 * earlier are written first.
 */
#include "multiprocess/log_queue.h"

#include "multiprocess/message_args.h"
#include "multiprocess/message_codec.h"
#include "multiprocess/message_send.h"

#include <memory>

#include <sys/socket.h>

namespace {

const QString LOG_RECORD = QStringLiteral("log_record");
const QString STOP = QStringLiteral("loop_stop");
// Keeps every record well inside one message.
constexpr int MAX_MESSAGE_CHARS = 64 * 1024;

// Writes a worker's record unless the interface's level is above it; anything else is dropped.
void handle_record(const message_codec::Decoded& decoded, const Logger& log) {
  if (!decoded.ok()) {
    log.warning(QStringLiteral("Dropped a malformed log record: %1").arg(decoded.error));
    return;
  }
  // The call counts as a fit even when the level test drops the record, so a filtered record
  // causes no warning.
  const bool fits =
      decoded.message.name == LOG_RECORD &&
      message_args::call_with_args<qint64, qint64, QString, int, QString>(
          decoded.message.args, [](qint64 time, qint64 pid, const QString& name, int level, const QString& message) {
            if (level < root_level()) return;
            handle_log_record({QDateTime::fromMSecsSinceEpoch(time), pid, name, level, message});
          });
  if (!fits) log.warning(QStringLiteral("Dropped a message that is no log record: \"%1\"").arg(decoded.message.name));
}

}  // namespace

QueueListenerRoot::QueueListenerRoot(ChannelPair queue) : queue_(std::move(queue)) {}

QueueListenerRoot::~QueueListenerRoot() { stop(); }

void QueueListenerRoot::start() {
  // After stop the thread is joined and no longer joinable, so the listener can be started again.
  if (thread_.joinable()) throw std::logic_error("The log listener runs already");
  thread_ = std::thread([this] { run(); });
}

void QueueListenerRoot::stop() {
  if (!thread_.joinable()) return;
  try {
    send_message(queue_.self, STOP);
  } catch (const std::exception& error) {
    // Without the stop message the thread still sees the end of its socket.
    log_.critical(QStringLiteral("Cannot stop the log listener: %1").arg(QString::fromUtf8(error.what())));
    ::shutdown(queue_.own.fd(), SHUT_RDWR);
  }
  thread_.join();
}

void QueueListenerRoot::run() {
  // Reused for each message: the decoder copies names and texts out of it, so the next receive
  // overwrites nothing still in use.
  const std::unique_ptr<char[]> buffer(new char[MAX_DATAGRAM_SIZE]);
  while (true) {
    ChannelEnd::Received received;
    try {
      received = queue_.own.receive(buffer.get(), MAX_DATAGRAM_SIZE);
    } catch (const std::exception& error) {
      log_.critical(QStringLiteral("Cannot read worker log records: %1").arg(QString::fromUtf8(error.what())));
      return;
    }
    if (received.status == ChannelEnd::Received::Status::Closed) return;
    if (received.status == ChannelEnd::Received::Status::Oversized) {
      log_.warning(QStringLiteral("Dropped an oversized log record"));
      continue;
    }
    const message_codec::Decoded decoded = message_codec::decode(buffer.get(), received.size, received.ends);
    // Tested before handle_record, which would report the stop message as no log record.
    if (decoded.ok() && decoded.message.name == STOP) return;
    handle_record(decoded, log_);
  }
}

void child_process_config(const ChannelEnd& queue, int level) {
  // The sink holds its own copy of the channel end until child_process_close replaces the sink.
  set_log_sink([queue](const LogRecord& record) {
    try {
      // The arguments must keep the order and kinds that handle_record asks for, or the listener
      // drops them. The text is cut to 65536 UTF-16 units, at most 196608 bytes in UTF-8.
      send_message(queue, LOG_RECORD,
                   {record.time.toMSecsSinceEpoch(), record.pid, record.name, record.level,
                    record.message.left(MAX_MESSAGE_CHARS)});
    } catch (const std::exception&) {
      // A record that cannot be sent is lost: there is nowhere else to tell.
    }
  });
  set_root_level(level);
}

void child_process_close() { set_log_sink({}); }
