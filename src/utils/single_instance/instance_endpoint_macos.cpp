#include "utils/single_instance/instance_endpoint.h"

// The system hands file-open events to the running program instead: there is no endpoint.

struct InstanceEndpoint::Impl {
  QString address;
};

std::optional<QString> instance_endpoint_address() { return std::nullopt; }

SendResult send_instance_bytes(const QString&, const QByteArray&) { return SendResult::Refused; }

bool probe_instance_endpoint(const QString&, const QByteArray&) { return false; }

std::unique_ptr<InstanceEndpoint> InstanceEndpoint::open(const QString&) { return nullptr; }

InstanceEndpoint::InstanceEndpoint(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

InstanceEndpoint::~InstanceEndpoint() = default;

ReceivedBytes InstanceEndpoint::receive() { return {ReceivedBytes::Woken, {}, {}}; }

void InstanceEndpoint::wake() {}

const QString& InstanceEndpoint::address() const { return impl_->address; }
