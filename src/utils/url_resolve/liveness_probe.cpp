/*
 * Binds the liveness checks to a cancellation and to per-call headers, so that resolvers need not
 * know about HTTP sessions.
 */
#include "utils/url_resolve/liveness_probe.h"

#include "utils/cancellation.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/url_resolve/liveness.h"

namespace {

// A default session with the stream's headers added to its own.
HttpSession session_with(std::shared_ptr<const Cancellation> cancel, const HeaderMap& headers) {
  HttpSession session(std::move(cancel));
  session.add_headers(headers);
  return session;
}

}  // namespace

LivenessProbe make_liveness_probe(std::shared_ptr<const Cancellation> cancel) {
  LivenessProbe probe;
  // The pointer is captured by value, so the cancellation lives as long as the probe. Each call
  // builds its own session, which keeps one stream's headers out of the next request.
  probe.http = [cancel](const QString& url, const HeaderMap& headers) {
    return is_http_live_stream(url, session_with(cancel, headers));
  };
  probe.hls = [cancel](const QString& url, const HeaderMap& headers) {
    return is_hls_live_stream(url, session_with(cancel, headers));
  };
  return probe;
}
