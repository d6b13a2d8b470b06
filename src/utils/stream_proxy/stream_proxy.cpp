/*
 * Runs the server's accept loop on this thread; shutdown stops the server first, then waits up to
 * five seconds for the thread, and does nothing when called again.
 */
#include "utils/stream_proxy/stream_proxy.h"

namespace {

constexpr int SHUTDOWN_WAIT_MS = 5000;

}  // namespace

StreamProxy::StreamProxy(HttpTimeouts timeouts) : server_(timeouts) {}

StreamProxy::~StreamProxy() { shutdown(); }

void StreamProxy::run() {
  server_.log().info(QStringLiteral("Starting stream proxy server"));
  server_.serve();
}

void StreamProxy::shutdown() {
  if (is_shut_down_) return;
  is_shut_down_ = true;
  server_.log().info(QStringLiteral("Shutting down stream proxy server"));
  server_.shutdown();
  if (!wait(SHUTDOWN_WAIT_MS)) server_.log().warning(QStringLiteral("The stream proxy server did not stop in time"));
}
