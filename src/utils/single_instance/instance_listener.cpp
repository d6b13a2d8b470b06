/*
 * Runs one background thread that blocks on the endpoint, decodes what arrives and emits non-empty
 * argument lists as a signal. The thread begins in start() and ends when cleanup() wakes it; the
 * destructor calls cleanup() too, so the thread cannot outlive the object. Bad input is logged and
 * the loop goes on.
 */
#include "utils/single_instance/instance_listener.h"

#include "utils/single_instance/instance_message.h"

Listener::Listener(std::unique_ptr<InstanceEndpoint> endpoint, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)) {}

Listener::~Listener() { cleanup(); }

void Listener::start() {
  if (!endpoint_) {
    log_.warning(QStringLiteral("Couldn't start single instance listener"));
    return;
  }
  // Assigning to a std::thread that is still joinable would terminate the program, so a second
  // start() does nothing.
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { run(); });
}

void Listener::cleanup() {
  if (!thread_.joinable()) return;
  log_.debug(QStringLiteral("Terminating instance socket"));
  // Only this process stops its listener: nothing that arrives on the socket can.
  endpoint_->wake();
  // The join comes before the reset because run() uses endpoint_ without a lock until it returns.
  thread_.join();
  endpoint_.reset();
}

void Listener::run() {
  log_.debug(QStringLiteral("Instance socket listening at %1").arg(endpoint_->address()));
  for (;;) {
    const ReceivedBytes received = endpoint_->receive();
    if (received.status == ReceivedBytes::Woken) return;
    if (received.status == ReceivedBytes::Dropped) {
      log_.warning(QStringLiteral("Dropped a connection from another instance: %1").arg(received.reason));
      continue;
    }
    const std::optional<InstanceMessage> message = decode_instance_message(received.data);
    if (!message) {
      log_.warning(
          QStringLiteral("Dropped a malformed message of %1 bytes from another instance").arg(received.data.size()));
      continue;
    }
    if (const auto* text = std::get_if<QString>(&*message)) {
      if (*text == QLatin1String("ping")) log_.debug(QStringLiteral("Received ping from another instance"));
    } else if (const auto* files = std::get_if<QStringList>(&*message); files && !files->isEmpty()) {
      Q_EMIT open_files(*files);
    }
  }
}
