#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <QStringList>

#include <atomic>
#include <chrono>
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

  // Files under `local_dir` at paths that start with `prefix`, typed by their extension.
  void serve_directory(const QString& prefix, const QString& local_dir);
  // A live media playlist that moves on by one segment every `duration_s` seconds from now: a
  // window of `window` entries over `segments` (paths, repeated in a cycle with a discontinuity at
  // each restart), numbered from `first_sequence`.
  void serve_rolling_playlist(const QString& path, const QStringList& segments, int duration_s, int window,
                              qint64 first_sequence);
  // Every request whose header does not start with `prefix` gets 403.
  void require_header_prefix(const QString& lower_case_name, const QString& prefix);

  std::vector<Request> requests() const;

 private:
  struct Rolling {
    QStringList segments;
    int duration_s = 2;
    int window = 5;
    qint64 first_sequence = 0;
    std::chrono::steady_clock::time_point start;
  };
  QByteArray rolling_playlist(const Rolling& rolling) const;

  struct Route {
    enum class Kind { File, Text, Silent, HeadOnly } kind = Kind::Text;
    QString local_file;
    QByteArray body;
    QByteArray content_type;
    int status = 200;
    bool send_length = true;
    QByteArray location;
  };

  QMap<QString, QString> directories_;
  QMap<QString, Rolling> rolling_;
  QString required_header_;
  QString required_prefix_;

  // The route a request gets, under the lock.
  Route route_for(const Request& request) const;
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
