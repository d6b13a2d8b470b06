#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 for tests: files (with byte ranges), fixed texts, and paths
// that accept a request and never answer. Every answer closes its connection. Requests are
// recorded for the test to read.
class LocalHttpServer {
 public:
  struct Request {
    QString method;
    QString path;
    QMap<QString, QString> headers;  // names lower-cased; repeated ones joined with ", "
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  QString url(const QString& path) const;

  // `send_length` false leaves out Content-Length and ranges, as live sources do.
  void serve_file(const QString& path, const QString& local_file, const QByteArray& content_type,
                  bool send_length = true);
  void serve_text(const QString& path, const QByteArray& body, const QByteArray& content_type, int status = 200);
  // Answers `status` with a Location header and no body.
  void serve_redirect(const QString& path, const QByteArray& location, int status = 302);
  // Reads the request and keeps the connection open without a byte of answer.
  void serve_silent(const QString& path);
  // Answers a head without a length, then keeps the connection open without a byte of body, as a
  // live source does between its pieces.
  void serve_head_only(const QString& path, const QByteArray& content_type);

  std::vector<Request> requests() const;

 private:
  struct Route {
    enum class Kind { File, Text, Silent, HeadOnly } kind = Kind::Text;
    QString local_file;
    QByteArray body;
    QByteArray content_type;
    int status = 200;
    bool send_length = true;
    QByteArray location;
  };

  void accept_loop();
  void handle(int client);
  void answer(int client, const Request& request, const Route& route, const QByteArray& range);
  // Until the client gives up or the server stops.
  void hold(int client) const;

  int listen_fd_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> is_stopping_{false};
  mutable std::mutex mutex_;
  QMap<QString, Route> routes_;
  std::vector<Request> requests_;
  std::vector<int> clients_;
  std::vector<std::thread> handlers_;
  std::thread acceptor_;
};
