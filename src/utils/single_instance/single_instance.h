#pragma once

#include "utils/single_instance/instance_endpoint.h"
#include "utils/single_instance/instance_message.h"

#include <QStringList>

#include <memory>

// Decides this process's role; a process that finds no other instance opens the listening
// endpoint and becomes the primary. True when another instance holds the endpoint.
bool is_other_instance_running();

// True when the arguments were handed to a running primary: this process should then exit.
// Paths are made absolute here first, since the primary has a working folder of its own.
bool is_delegated_to_primary(const QStringList& arguments);

// Sends one message to the endpoint at the address.
SendResult send_instance_message(const QString& address, const InstanceMessage& message);

// The endpoint this process opened as the primary, handed to its listener; nothing if none.
std::unique_ptr<InstanceEndpoint> take_instance_endpoint();
