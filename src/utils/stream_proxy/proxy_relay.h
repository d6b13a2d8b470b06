#pragma once

#include "utils/stream_proxy/proxy_response.h"

#include <QByteArray>

class StreamProxyServer;

// Chunks moved at a time.
inline constexpr qint64 CHUNK_SIZE = 8192;

// Whether the request target is a local URL the proxy issued, with its signature.
bool is_signed_target(const StreamProxyServer& server, const QByteArray& target);

// Answers one GET of the proxy. False when the connection must close: an answer that was left
// incomplete, a body whose end only the close can tell, or a request answered with nothing.
bool handle_get(StreamProxyServer& server, const QByteArray& target, const RawHeaders& request_headers,
                ResponseWriter& writer);
