#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for player tests. It either answers every request with the
// given body and no Content-Length (the end of the body is the end of the connection), or
// reads each request and never answers. Everything ends with the server.
class HttpTestServer {
 public:
  enum class Mode { SERVE_WITHOUT_LENGTH, STALL };

  HttpTestServer(Mode mode, QByteArray body = {});
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // "http://127.0.0.1:<port>/<name>"
  QString url(const QString& name) const;
  int requests() const { return requests_; }

 private:
  void accept_loop();
  void handle(int client);

  Mode mode_;
  QByteArray body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex clients_mutex_;
  std::vector<int> stalled_clients_;
  std::thread thread_;
};
