#pragma once

#include "models/streams.h"

#include <QByteArray>

#include <optional>

class StreamProxyServer;
struct StreamSession;

// The master playlist that offers a stream's variant with every audio and subtitle rendition of its
// master (`Stream::master_url`), each playlist through the proxy in the stream's session. Absent
// when the master cannot be fetched or read or no longer names the variant; the failure is logged.
// Runs on a connection's thread.
std::optional<QByteArray> rendition_master(StreamProxyServer& server, const StreamSession& session,
                                           const Stream& stream);
