#pragma once

#include "utils/stream_proxy/stream_proxy_server.h"

#include <QThread>

// The thread that runs the proxy server; the server listens from construction on, so its port is
// known at once.
class StreamProxy : public QThread {
  Q_OBJECT
 public:
  explicit StreamProxy(HttpTimeouts timeouts = {});
  // Shuts the server down and waits a bounded time for the thread.
  ~StreamProxy() override;

  StreamProxyServer& server() { return server_; }
  void shutdown();

 protected:
  void run() override;

 private:
  StreamProxyServer server_;
  bool is_shut_down_ = false;
};
