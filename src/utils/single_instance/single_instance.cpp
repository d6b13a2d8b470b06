/*
 * Decides at start-up whether this process hands its arguments to a running instance or listens
 * itself. When the probe finds nobody, the endpoint is opened and kept in a static holder until
 * take_instance_endpoint moves it out.
 */
#include "utils/single_instance/single_instance.h"

#include "utils/logging.h"
#include "utils/qt_helpers.h"

#include <QDir>

namespace {

const Logger& log() {
  static const Logger logger(QStringLiteral("single_instance"));
  return logger;
}

// Opened once during start-up; the listener takes it when the window's managers are made.
std::unique_ptr<InstanceEndpoint>& held_endpoint() {
  static std::unique_ptr<InstanceEndpoint> endpoint;
  return endpoint;
}

}  // namespace

SendResult send_instance_message(const QString& address, const InstanceMessage& message) {
  log().debug(QStringLiteral("Sending data to running instance: %1").arg(describe_instance_message(message)));
  return send_instance_bytes(address, encode_instance_message(message));
}

bool is_other_instance_running() {
  const std::optional<QString> address = instance_endpoint_address();
  if (!address) return false;
  if (probe_instance_endpoint(*address, encode_instance_message(QStringLiteral("ping")))) return true;
  held_endpoint() = InstanceEndpoint::open(*address);
  if (!held_endpoint())
    log().debug(QStringLiteral("Couldn't start single instance listener, probably other process is using it"));
  // A failed open also counts as another instance, since one may have bound the address after the
  // probe.
  return !held_endpoint();
}

bool is_delegated_to_primary(const QStringList& arguments) {
  if (!is_other_instance_running()) return false;
  QStringList absolute;
  for (const QString& argument : arguments) {
    // Path handling would mangle a URL and turn an empty argument into the current folder, so both
    // pass unchanged. From /home/a, "../b.mkv" becomes "/home/b.mkv".
    const bool is_path = !is_url(argument) && !argument.isEmpty();
    absolute.append(is_path ? QDir::cleanPath(QDir::current().absoluteFilePath(argument)) : argument);
  }
  // The address has a value here, because is_other_instance_running returns false without one and
  // the choice is cached for the process.
  if (send_instance_message(*instance_endpoint_address(), absolute) == SendResult::Delivered) return true;
  log().warning(QStringLiteral("The running instance did not take the arguments: starting on its own"));
  return false;
}

std::unique_ptr<InstanceEndpoint> take_instance_endpoint() { return std::move(held_endpoint()); }
