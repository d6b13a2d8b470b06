/*
 * Runs one endpoint of a conversation in named messages. Sending encodes a name with its arguments
 * and writes them to the peer or, through the self end, back into this endpoint's own inbox.
 * cmd_loop_run blocks on that inbox and passes well-formed messages to cmd_process_command, which
 * finds the handler by name. Stopping takes the same route, as a reserved message queued behind
 * earlier ones.
 */
#include "multiprocess/command_loop.h"

#include "multiprocess/message_codec.h"

#include <QStringList>

namespace {

// The loop compares this name before any handler lookup, and a peer that sends it stops the loop
// as well.
const QString LOOP_STOP = QStringLiteral("loop_stop");

void write_message(const ChannelEnd& end, const QString& name, const QVariantList& args) {
  const message_codec::Encoded encoded = message_codec::encode(name, args);
  end.send(encoded.bytes, encoded.ends);
}

QString describe_kinds(const QVariantList& args) {
  QStringList kinds;
  for (const QVariant& arg : args)
    kinds.append(arg.isValid() ? QString::fromLatin1(arg.typeName()) : QStringLiteral("absent"));
  return kinds.join(QStringLiteral(", "));
}

}  // namespace

CommandLoop::CommandLoop(QString class_name, std::optional<ChannelPair> pipe)
    : pipe_(pipe ? std::move(*pipe) : ChannelPair::create()), log_(std::move(class_name)) {}

CommandLoop::~CommandLoop() { *alive_ = false; }

void CommandLoop::cmd_send(const QString& name, const QVariantList& args) { write_message(pipe_.own, name, args); }

void CommandLoop::cmd_send_self(const QString& name, const QVariantList& args) {
  write_message(pipe_.self, name, args);
}

void CommandLoop::cmd_loop_run() {
  // Copies, so that a handler may destroy this endpoint and the loop still leaves cleanly.
  const std::shared_ptr<std::atomic<bool>> alive = alive_;
  const ChannelEnd inbox = pipe_.own;
  // Not zeroed: only the pages that messages use are ever touched.
  const std::unique_ptr<char[]> buffer(new char[MAX_DATAGRAM_SIZE]);
  while (true) {
    const ChannelEnd::Received received = inbox.receive(buffer.get(), MAX_DATAGRAM_SIZE);
    if (received.status == ChannelEnd::Received::Status::Closed) {
      log_.warning(QStringLiteral("Command channel closed by its peer; leaving the loop"));
      return;
    }
    if (received.status == ChannelEnd::Received::Status::Oversized) {
      log_.warning(QStringLiteral("Dropped a message of more than %1 bytes or %2 channel ends")
                       .arg(MAX_DATAGRAM_SIZE)
                       .arg(MAX_PASSED_ENDS));
      continue;
    }
    const message_codec::Decoded decoded = message_codec::decode(buffer.get(), received.size, received.ends);
    if (!decoded.ok()) {
      log_.warning(QStringLiteral("Dropped a malformed message: %1").arg(decoded.error));
      continue;
    }
    if (decoded.message.name == LOOP_STOP) return;
    cmd_process_command(decoded.message.args, decoded.message.name);
    // Must come straight after the handler: once the endpoint is destroyed, log_ and the handler
    // table are gone.
    if (!*alive) return;
  }
}

void CommandLoop::cmd_process_command(const QVariantList& args, const QString& name) {
  // The pointer is copied under the lock and called after its release, so a handler can register
  // others without deadlock and outlives its own replacement.
  std::shared_ptr<const Handler> handler;
  {
    const std::lock_guard<std::mutex> lock(handlers_mutex_);
    handler = handlers_.value(name);
  }
  if (!handler) return;
  if (!(*handler)(args))
    log_.warning(
        QStringLiteral("Dropped message \"%1\": its arguments (%2) do not fit").arg(name, describe_kinds(args)));
}

void CommandLoop::cmd_loop_terminate() { cmd_send_self(LOOP_STOP); }

void CommandLoop::add_handler(const QString& name, Handler handler) {
  const std::lock_guard<std::mutex> lock(handlers_mutex_);
  // A second handler for the same name replaces the first.
  handlers_.insert(name, std::make_shared<const Handler>(std::move(handler)));
}
