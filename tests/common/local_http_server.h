#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 for tests: files (with byte ranges), fixed texts, and paths
// that accept a request and never answer, or stop answering halfway. Every answer closes its
// connection unless asked otherwise. Requests and connections are recorded for the test to read.
class LocalHttpServer {
 public:
  using RawHeaders = QList<QPair<QByteArray, QByteArray>>;

  struct Request {
    QString method;
    QString path;
    QMap<QString, QString> headers;  // names lower-cased; repeated ones joined with ", "
  };

  // Port 0 takes a free one; another port is taken again even just after a server on it ended, as
  // a restarted server does.
  explicit LocalHttpServer(quint16 port = 0);
  // Stops at once: listening ends and every open connection is cut, as when a server is killed.
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  QString url(const QString& path) const;

  // `send_length` false leaves out Content-Length and ranges, as live sources do.
  void serve_file(const QString& path, const QString& local_file, const QByteArray& content_type,
                  bool send_length = true);
  // A file with ranges, its body sent at about `bytes_per_second`, as a server farther away does:
  // a player then holds only a little of it ahead.
  void serve_file_paced(const QString& path, const QString& local_file, const QByteArray& content_type,
                        qint64 bytes_per_second);
  // `headers` are sent as given, after the server's own.
  void serve_text(const QString& path, const QByteArray& body, const QByteArray& content_type, int status = 200,
                  const RawHeaders& headers = {});
  // The body in chunked transfer coding, a few pieces of it.
  void serve_chunked(const QString& path, const QByteArray& body, const QByteArray& content_type);
  // Answers `status` with a Location header and no body.
  void serve_redirect(const QString& path, const QByteArray& location, int status = 302);
  // Reads the request and keeps the connection open without a byte of answer.
  void serve_silent(const QString& path);
  // Answers a head without a length, then keeps the connection open without a byte of body, as a
  // live source does between its pieces.
  void serve_head_only(const QString& path, const QByteArray& content_type);
  // Without a length, a body that never ends: bytes for as long as the client reads.
  void serve_endless(const QString& path, const QByteArray& content_type);
  // The standard output of a shell command started anew for each request, in chunked transfer
  // coding, until it ends or the client leaves (the command then meets a closed pipe).
  void serve_command_output(const QString& path, const QByteArray& command, const QByteArray& content_type);
  // Body bytes sent so far by the commands of serve_command_output, all requests together.
  qint64 command_bytes_sent() const { return command_bytes_sent_; }
  // Announces twice the length of `first_part`, sends that part, then nothing more.
  void serve_stalled(const QString& path, const QByteArray& first_part);
  // A file, as serve_file; requests whose User-Agent contains `user_agent_part` (a player's, say,
  // and not the checks before it) wait without a byte of answer until open_gate.
  void serve_file_gated(const QString& path, const QString& local_file, const QByteArray& content_type,
                        const QString& user_agent_part);
  void open_gate() { is_gate_open_ = true; }

  // Answers of known length leave their connection open for the client's next request.
  void keep_connections_open() { is_keeping_connections_ = true; }

  // Files under `local_dir` at paths that start with `prefix`, typed by their extension; a query
  // is ignored.
  void serve_directory(const QString& prefix, const QString& local_dir);
  // A live media playlist that moves on by one segment every `duration_s` seconds from now: a
  // window of `window` entries over `segments` (paths, repeated in a cycle with a discontinuity at
  // each restart), numbered from `first_sequence`. Each entry carries its number as the query
  // "?sequence=N", so that the requests for one segment can be told from those for another.
  // `header_tags` (whole lines) stand before the first entry.
  void serve_rolling_playlist(const QString& path, const QStringList& segments, int duration_s, int window,
                              qint64 first_sequence, const QByteArray& header_tags = {});
  // Every request whose header does not start with `prefix` gets 403.
  void require_header_prefix(const QString& lower_case_name, const QString& prefix);
  // Every request for a path that starts with `path_prefix` whose header does not contain `part`
  // gets 403.
  void require_header_part(const QString& path_prefix, const QString& lower_case_name, const QString& part);

  std::vector<Request> requests() const;
  // The requests for one path, in the order they came.
  std::vector<Request> requests_to(const QString& path) const;
  std::optional<Request> first_request_to(const QString& path) const;
  int connections() const;

 private:
  struct Rolling {
    QStringList segments;
    int duration_s = 2;
    int window = 5;
    qint64 first_sequence = 0;
    QByteArray header_tags;
    std::chrono::steady_clock::time_point start;
  };
  QByteArray rolling_playlist(const Rolling& rolling) const;

  struct Route {
    enum class Kind { File, Text, Chunked, Silent, HeadOnly, Endless, CommandOutput, Stalled } kind = Kind::Text;
    QString local_file;
    QByteArray body;
    QByteArray content_type;
    int status = 200;
    bool send_length = true;
    // 0: as fast as the client reads.
    qint64 bytes_per_second = 0;
    QByteArray location;
    RawHeaders headers;
    // Requests whose User-Agent contains it wait for the gate; none when empty.
    QString gated_agent;
  };

  QMap<QString, QString> directories_;
  QMap<QString, Rolling> rolling_;
  QString required_header_;
  QString required_prefix_;
  struct PathRequirement {
    QString path_prefix;
    QString header;
    QString part;
  };
  std::vector<PathRequirement> path_requirements_;

  static Route file_route(const QString& local_file, const QByteArray& content_type, bool send_length,
                          qint64 bytes_per_second);
  // The route a request gets, under the lock.
  Route route_for(const Request& request) const;
  void add_route(const QString& path, const Route& route);
  void accept_loop();
  void handle(int client);
  // The next request's head from the connection, `pending` holding bytes read beyond it; empty
  // when the client is gone.
  QByteArray read_request_head(int client, QByteArray& pending) const;
  // Whether the connection may take another request.
  bool answer(int client, const Request& request, const Route& route);
  void send_endless(int client) const;
  // Tenths of the rate every tenth of a second, until the server stops.
  bool send_paced(int client, const char* data, qint64 size, qint64 bytes_per_second) const;
  void send_command_output(int client, const QByteArray& command);
  // Until the client gives up or the server stops.
  void hold(int client) const;
  // Until `is_done` holds (true), or the client gives up or the server stops (false).
  bool wait_until(int client, const std::function<bool()>& is_done) const;

  int listen_fd_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> is_stopping_{false};
  std::atomic<bool> is_keeping_connections_{false};
  std::atomic<bool> is_gate_open_{false};
  std::atomic<qint64> command_bytes_sent_{0};
  mutable std::mutex mutex_;
  QMap<QString, Route> routes_;
  std::vector<Request> requests_;
  std::vector<int> clients_;
  int connection_count_ = 0;
  std::vector<std::thread> handlers_;
  std::thread acceptor_;
};
