#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What one connection to the primary carries: arguments to open, or a text ("ping" probes
// liveness). Nothing on the wire stops the listener: only its own process does.
using InstanceMessage = std::variant<QStringList, QString>;

// Largest framed message either side handles; a whole command line fits many times over.
inline constexpr int INSTANCE_MESSAGE_MAX_BYTES = 8 * 1024 * 1024;

// One message framed for the wire: its payload length, then the payload.
QByteArray encode_instance_message(const InstanceMessage& message);
// The message of exactly one framed payload; nothing for truncated, oversized or foreign bytes.
std::optional<InstanceMessage> decode_instance_message(const QByteArray& bytes);
// For the log: the list or text as written.
QString describe_instance_message(const InstanceMessage& message);
