#pragma once

#include "multiprocess/channel.h"

#include <QString>
#include <QVariantList>

// Writes one command message through a channel end that belongs to no command loop of this
// process: the process manager's inbox as a worker holds it, or a log queue. Throws
// MessageError for arguments that cannot travel and std::system_error when the channel refuses.
void send_message(const ChannelEnd& end, const QString& name, const QVariantList& args = {});
