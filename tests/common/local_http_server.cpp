/*
 * One thread accepts connections and gives each a thread of its own, which reads request heads,
 * records them, copies the matching route under the lock and sends the answer without it. Routes
 * are plain data that the serve_ methods fill in, and a route's kind decides how its body goes
 * out. The mutex guards the route tables, the recorded requests and the list of client
 * descriptors, while the flags read during sending are atomic. The destructor sets the stopping
 * flag and shuts the sockets down before it joins, so that threads blocked on them wake.
 */
#include "common/local_http_server.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Once this many bytes are pending without a blank line, the head is given up and the connection
// ends.
constexpr int MAX_REQUEST_HEAD = 64 * 1024;

// One send may take only part of the data, so the loop moves on by what was accepted. MSG_NOSIGNAL
// turns writing to a client that has left into an error return; otherwise SIGPIPE could end the
// whole test process.
bool send_all(int fd, const char* data, qint64 size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= sent;
  }
  return true;
}

// In three pieces of about equal size, then the last, empty one.
bool send_chunked(int client, const QByteArray& body) {
  // Rounded up, so there are at most three pieces: 10 bytes go as 4, 4 and 2. An empty body skips
  // the loop and sends just the closing chunk.
  const int piece = std::max(1, (body.size() + 2) / 3);
  for (int offset = 0; offset < body.size(); offset += piece) {
    const QByteArray chunk =
        QByteArray::number(std::min(piece, body.size() - offset), 16) + "\r\n" + body.mid(offset, piece) + "\r\n";
    if (!send_all(client, chunk.constData(), chunk.size())) return false;
  }
  return send_all(client, "0\r\n\r\n", 5);
}

QByteArray status_line(int status) {
  switch (status) {
    case 200: return "HTTP/1.1 200 OK\r\n";
    case 206: return "HTTP/1.1 206 Partial Content\r\n";
    case 403: return "HTTP/1.1 403 Forbidden\r\n";
    case 404: return "HTTP/1.1 404 Not Found\r\n";
    case 416: return "HTTP/1.1 416 Range Not Satisfiable\r\n";
    case 500: return "HTTP/1.1 500 Internal Server Error\r\n";
    // Other codes get a filler reason, so 302 reads "HTTP/1.1 302 Status".
    default: return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  }
}

// "bytes=a-" or "bytes=a-b" of a body of `size` bytes into [first, last]; false when unusable.
bool parse_range(const QByteArray& range, qint64 size, qint64& first, qint64& last) {
  if (!range.startsWith("bytes=")) return false;
  const QList<QByteArray> bounds = range.mid(6).split('-');
  // A suffix range such as "bytes=-500" has an empty first bound and is refused, and so is a list:
  // "0-1,5-6" splits into three parts.
  if (bounds.size() != 2 || bounds[0].isEmpty()) return false;
  bool ok = false;
  first = bounds[0].toLongLong(&ok);
  if (!ok) return false;
  // An end past the body is cut to its last byte: of 100 bytes, both "bytes=90-200" and
  // "bytes=90-" give 90 to 99. With an empty end, `ok` is still true from the first bound.
  last = bounds[1].isEmpty() ? size - 1 : std::min(bounds[1].toLongLong(&ok), size - 1);
  return ok && first <= last && first < size;
}

}  // namespace

LocalHttpServer::LocalHttpServer(quint16 port) {
  // Close-on-exec keeps the listening socket out of the commands that send_command_output starts,
  // which could otherwise hold the port beyond this server's life.
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // On every server, so that the connections it leaves in their closing states let a later one take its port.
  const int reuse = 1;
  if (listen_fd_ >= 0) ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // getsockname reads back the port the system chose when 0 was asked for. Listening begins before
  // the constructor returns, so a client may connect at once and wait in the backlog until
  // accept_loop takes it.
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listen_fd_, 64) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

// The order matters. The flag is set first, so that accept_loop returns when the shutdown makes
// its accept fail, instead of trying again. Once the acceptor is joined no client or handler can
// be added, so the two loops below reach all of them.
LocalHttpServer::~LocalHttpServer() {
  is_stopping_ = true;
  ::shutdown(listen_fd_, SHUT_RDWR);
  acceptor_.join();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Wakes handlers blocked in a read or holding a silent connection.
    for (int client : clients_) ::shutdown(client, SHUT_RDWR);
  }
  // Joined outside the lock, because each handler takes it on its way out to drop its descriptor
  // from `clients_`; holding it here would deadlock.
  for (std::thread& handler : handlers_) handler.join();
  ::close(listen_fd_);
}

QString LocalHttpServer::url(const QString& path) const {
  // The path goes in last, so a "%20" in it is not taken for a placeholder by a later arg.
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void LocalHttpServer::serve_file(const QString& path, const QString& local_file, const QByteArray& content_type,
                                 bool send_length) {
  add_route(path, file_route(local_file, content_type, send_length, 0));
}

// The length is always announced, because answer honours ranges only on routes that send one.
void LocalHttpServer::serve_file_paced(const QString& path, const QString& local_file, const QByteArray& content_type,
                                       qint64 bytes_per_second) {
  add_route(path, file_route(local_file, content_type, true, bytes_per_second));
}

// Keeps only the file's name. The file is read anew for each request, so a change on disk shows in
// the next answer, and a file that cannot be opened ends the connection without one.
LocalHttpServer::Route LocalHttpServer::file_route(const QString& local_file, const QByteArray& content_type,
                                                   bool send_length, qint64 bytes_per_second) {
  Route route;
  route.kind = Route::Kind::File;
  route.local_file = local_file;
  route.content_type = content_type;
  route.send_length = send_length;
  route.bytes_per_second = bytes_per_second;
  return route;
}

// The kind stays at its default, Text: answer sends such a body whole, whatever Range header the
// request has.
void LocalHttpServer::serve_text(const QString& path, const QByteArray& body, const QByteArray& content_type,
                                 int status, const RawHeaders& headers) {
  Route route;
  route.body = body;
  route.content_type = content_type;
  route.status = status;
  route.headers = headers;
  add_route(path, route);
}

// `send_length` stays true. For this kind it writes no Content-Length but lets the connection stay
// open, since the closing chunk marks the end of the body.
void LocalHttpServer::serve_chunked(const QString& path, const QByteArray& body, const QByteArray& content_type) {
  Route route;
  route.kind = Route::Kind::Chunked;
  route.body = body;
  route.content_type = content_type;
  add_route(path, route);
}

// A Text route with an empty body, so the answer carries "Content-Length: 0" beside the Location
// header.
void LocalHttpServer::serve_redirect(const QString& path, const QByteArray& location, int status) {
  Route route;
  route.content_type = "text/plain";
  route.status = status;
  route.location = location;
  add_route(path, route);
}

void LocalHttpServer::serve_silent(const QString& path) {
  Route route;
  route.kind = Route::Kind::Silent;
  add_route(path, route);
}

void LocalHttpServer::serve_head_only(const QString& path, const QByteArray& content_type) {
  Route route;
  route.kind = Route::Kind::HeadOnly;
  route.content_type = content_type;
  add_route(path, route);
}

void LocalHttpServer::serve_endless(const QString& path, const QByteArray& content_type) {
  Route route;
  route.kind = Route::Kind::Endless;
  route.content_type = content_type;
  add_route(path, route);
}

// The command travels in the route's `body`; for this kind answer runs it instead of sending it.
void LocalHttpServer::serve_command_output(const QString& path, const QByteArray& command,
                                           const QByteArray& content_type) {
  Route route;
  route.kind = Route::Kind::CommandOutput;
  route.body = command;
  route.content_type = content_type;
  add_route(path, route);
}

void LocalHttpServer::serve_stalled(const QString& path, const QByteArray& first_part) {
  Route route;
  route.kind = Route::Kind::Stalled;
  route.body = first_part;
  route.content_type = "application/octet-stream";
  add_route(path, route);
}

// One gate serves all gated routes, and once opened it stays open, so later requests pass without
// waiting.
void LocalHttpServer::serve_file_gated(const QString& path, const QString& local_file, const QByteArray& content_type,
                                       const QString& user_agent_part) {
  Route route;
  route.kind = Route::Kind::File;
  route.local_file = local_file;
  route.content_type = content_type;
  route.gated_agent = user_agent_part;
  add_route(path, route);
}

// A second route for the same path replaces the first. A request already being answered keeps the
// copy it took in handle.
void LocalHttpServer::add_route(const QString& path, const Route& route) {
  const std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = route;
}

// Returns a copy, since handler threads may append while the test reads.
std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Paths are compared as received, query included: a request for "/a?x=1" is not found under "/a".
std::vector<LocalHttpServer::Request> LocalHttpServer::requests_to(const QString& path) const {
  std::vector<Request> found;
  for (const Request& request : requests())
    if (request.path == path) found.push_back(request);
  return found;
}

// Requests are recorded before they are answered, so a test that has seen any byte of an answer
// finds its request here.
std::optional<LocalHttpServer::Request> LocalHttpServer::first_request_to(const QString& path) const {
  const std::vector<Request> found = requests_to(path);
  if (found.empty()) return std::nullopt;
  return found.front();
}

// Counts accepted connections and does not go down when they close, so a count below the number of
// requests shows that connections were reused.
int LocalHttpServer::connections() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return connection_count_;
}

void LocalHttpServer::accept_loop() {
  while (!is_stopping_) {
    // accept4 sets close-on-exec in the same step, leaving no gap in which a command started by
    // another handler could inherit the descriptor.
    const int client = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (is_stopping_) return;
      // A failure without a stop, such as a connection aborted before it was taken, must not end
      // the server.
      continue;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    ++connection_count_;
    // Listed before its thread starts, because handle looks the descriptor up at its end to erase
    // it. Finished threads stay in `handlers_` until the destructor joins them.
    clients_.push_back(client);
    handlers_.emplace_back([this, client] { handle(client); });
  }
}

// Runs on the connection's own thread, one request per turn of the loop. `pending` outlives the
// turns, so that bytes of the next request that arrived together with this one are not lost.
void LocalHttpServer::handle(int client) {
  QByteArray pending;
  for (;;) {
    const QByteArray head = read_request_head(client, pending);
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
    // An empty head, from a client that left or sent too much, has no second word and ends the
    // loop here.
    if (request_line.size() < 2) break;
    Request request{QString::fromLatin1(request_line[0]), QString::fromLatin1(request_line[1]), {}};
    for (int i = 1; i < lines.size(); ++i) {
      const int colon = lines[i].indexOf(':');
      if (colon <= 0) continue;
      // Only the first colon separates, so "Host: a:80" keeps "a:80" as its value. The reference
      // finds the value of an earlier line with the same name or creates an empty one, and trimmed
      // also drops the '\r' that splitting at '\n' leaves.
      QString& value = request.headers[QString::fromLatin1(lines[i].left(colon).trimmed()).toLower()];
      const QString more = QString::fromLatin1(lines[i].mid(colon + 1).trimmed());
      value = value.isEmpty() ? more : value + QStringLiteral(", ") + more;
    }
    Route route;
    {
      // Recording the request and copying its route take one short lock. The answer then works on
      // the copy, so a slow or held one blocks neither the test nor other connections.
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
      route = route_for(request);
    }
    const bool wants_close = request.headers.value(QStringLiteral("connection")).toLower() == QStringLiteral("close");
    if (!answer(client, request, route) || wants_close) break;
  }
  // Closed by the destructor's shutdown for a silent route; either way the descriptor goes here.
  ::shutdown(client, SHUT_RDWR);
  // Held until the function returns, so erasing and closing are one step for the destructor.
  // Otherwise it could shut down a number that the system had already given to another descriptor.
  const std::lock_guard<std::mutex> lock(mutex_);
  clients_.erase(std::find(clients_.begin(), clients_.end(), client));
  ::close(client);
}

// Receives only while `pending` holds no complete head, so a request that is already there is
// served without another read. The blank line's 4 bytes are removed with the head, and whatever
// follows stays for the next call.
QByteArray LocalHttpServer::read_request_head(int client, QByteArray& pending) const {
  char buffer[4096];
  while (!pending.contains("\r\n\r\n") && pending.size() < MAX_REQUEST_HEAD) {
    const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
    // Zero means that the client closed its side or that the destructor shut the socket down.
    if (got <= 0) return {};
    pending.append(buffer, static_cast<int>(got));
  }
  const int end = pending.indexOf("\r\n\r\n");
  if (end < 0) return {};
  const QByteArray head = pending.left(end);
  pending.remove(0, end + 4);
  return head;
}

// The gate comes first, then the kinds that write their own head and always return false; File,
// Text and Chunked share the rest. On false handle closes the connection, which is the only end a
// body with neither length nor chunks has.
bool LocalHttpServer::answer(int client, const Request& request, const Route& route) {
  const bool is_gated =
      !route.gated_agent.isEmpty() && request.headers.value(QStringLiteral("user-agent")).contains(route.gated_agent);
  if (is_gated && !wait_until(client, [this] { return is_gate_open_.load(); })) return false;
  if (route.kind == Route::Kind::Silent) {
    hold(client);
    return false;
  }
  if (route.kind == Route::Kind::HeadOnly || route.kind == Route::Kind::Endless) {
    // With neither a length nor chunked coding the body lasts until the connection closes, so the
    // client goes on waiting for more.
    const QByteArray head = status_line(200) + "Content-Type: " + route.content_type + "\r\n\r\n";
    if (!send_all(client, head.constData(), head.size())) return false;
    if (route.kind == Route::Kind::Endless) send_endless(client);
    else hold(client);
    return false;
  }
  if (route.kind == Route::Kind::CommandOutput) {
    const QByteArray head =
        status_line(200) + "Content-Type: " + route.content_type + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    if (send_all(client, head.constData(), head.size())) send_command_output(client, route.body);
    return false;
  }
  if (route.kind == Route::Kind::Stalled) {
    // A first part of 1000 bytes is announced as 2000, so the client waits for the other 1000
    // while hold keeps the connection. An empty part announces 0 and leaves nothing to wait for.
    const QByteArray head = status_line(200) + "Content-Type: " + route.content_type +
                            "\r\nContent-Length: " + QByteArray::number(route.body.size() * 2) + "\r\n\r\n" +
                            route.body;
    if (send_all(client, head.constData(), head.size())) hold(client);
    return false;
  }
  QByteArray body = route.body;
  if (route.kind == Route::Kind::File) {
    QFile file(route.local_file);
    if (!file.open(QIODevice::ReadOnly)) return false;
    body = file.readAll();
  }
  // Without a length the client can tell the end of the body only by the close, so such an answer
  // cannot keep its connection.
  const bool keeps_connection = is_keeping_connections_ && route.send_length;
  int status = route.status;
  QByteArray headers = "Content-Type: " + route.content_type + "\r\n";
  headers += keeps_connection ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  if (!route.location.isEmpty()) headers += "Location: " + route.location + "\r\n";
  for (const auto& header : route.headers) headers += header.first + ": " + header.second + "\r\n";
  qint64 first = 0;
  // `last` is inclusive, as in Content-Range. For an empty body it is -1, and the length last -
  // first + 1 comes to 0.
  qint64 last = body.size() - 1;
  const QByteArray range = request.headers.value(QStringLiteral("range")).toLatin1();
  if (route.kind == Route::Kind::Chunked) {
    headers += "Transfer-Encoding: chunked\r\n";
  } else if (route.send_length) {
    headers += "Accept-Ranges: bytes\r\n";
    if (!range.isEmpty() && route.kind == Route::Kind::File) {
      // "bytes=100-199" of a 1000-byte file gives "Content-Range: bytes 100-199/1000" and a
      // Content-Length of 100.
      if (parse_range(range, body.size(), first, last)) {
        status = 206;
        headers += "Content-Range: bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                   QByteArray::number(body.size()) + "\r\n";
      } else {
        status = 416;
        // parse_range may have changed both bounds before it failed. These values bring the length
        // to 0, so no body follows the 416.
        first = 0;
        last = -1;
      }
    }
    headers += "Content-Length: " + QByteArray::number(last - first + 1) + "\r\n";
  }
  const QByteArray head = status_line(status) + headers + "\r\n";
  if (!send_all(client, head.constData(), head.size())) return false;
  // HEAD gets the headers a GET would, length included, but the body must stay out, or a client
  // reusing the connection would read it as the next answer.
  if (request.method == QStringLiteral("HEAD")) return keeps_connection;
  if (route.kind == Route::Kind::Chunked) return send_chunked(client, body) && keeps_connection;
  if (route.bytes_per_second > 0)
    return send_paced(client, body.constData() + first, last - first + 1, route.bytes_per_second) && keeps_connection;
  return send_all(client, body.constData() + first, last - first + 1) && keeps_connection;
}

bool LocalHttpServer::send_paced(int client, const char* data, qint64 size, qint64 bytes_per_second) const {
  // At 500000 bytes a second, 50000 go out before each pause. Rates below 10 would give 0 and
  // never advance, hence the least piece of 1. The time spent sending adds to the pauses, so the
  // true rate is somewhat lower.
  const qint64 piece = std::max<qint64>(1, bytes_per_second / 10);
  for (qint64 sent = 0; sent < size; sent += piece) {
    if (is_stopping_ || !send_all(client, data + sent, std::min(piece, size - sent))) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// Blocks in send while the client does not read; the destructor's shutdown makes that send fail.
void LocalHttpServer::send_endless(int client) const {
  const QByteArray piece(64 * 1024, 'x');
  while (!is_stopping_ && send_all(client, piece.constData(), piece.size())) {}
}

void LocalHttpServer::send_command_output(int client, const QByteArray& command) {
  FILE* output = ::popen(command.constData(), "r");
  if (!output) return;
  char buffer[64 * 1024];
  bool is_client_there = true;
  while (is_client_there && !is_stopping_) {
    // fread returns once the buffer is full or the output ends, so a slow command reaches the
    // client in pieces of 64 KiB. Each becomes one chunk with its size in hexadecimal: 65536 is
    // written as "10000".
    const size_t got = std::fread(buffer, 1, sizeof(buffer), output);
    if (got == 0) break;
    const QByteArray size_line = QByteArray::number(static_cast<qulonglong>(got), 16) + "\r\n";
    is_client_there = send_all(client, size_line.constData(), size_line.size()) && send_all(client, buffer, got) &&
                      send_all(client, "\r\n", 2);
    // Counted once the socket has accepted the whole chunk, which may be before the client has
    // read it.
    if (is_client_there) command_bytes_sent_ += static_cast<qint64>(got);
  }
  if (is_client_there) send_all(client, "0\r\n\r\n", 5);
  ::pclose(output);
}

void LocalHttpServer::hold(int client) const {
  wait_until(client, [] { return false; });
}

bool LocalHttpServer::wait_until(int client, const std::function<bool()>& is_done) const {
  pollfd wait{client, POLLIN, 0};
  // Nothing signals a change of the flag or of `is_done`, so poll gives up after 100 ms to let
  // both be checked again.
  while (!is_stopping_ && !is_done() && ::poll(&wait, 1, 100) >= 0) {
    if (wait.revents & (POLLHUP | POLLERR)) return false;
    if ((wait.revents & POLLIN) && ::recv(client, nullptr, 0, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
  }
  // A failed poll also ends the loop, so the outcome is worked out afresh here. A stop wins even
  // over a condition that holds.
  return !is_stopping_ && is_done();
}

// The first match wins: header requirements, then exact routes, rolling playlists, directories and
// last the 404. A refused request therefore gets 403 even for an unknown path. Exact and rolling
// paths are compared with the query included, while directories cut it off.
LocalHttpServer::Route LocalHttpServer::route_for(const Request& request) const {
  if (!required_header_.isEmpty() && !request.headers.value(required_header_).startsWith(required_prefix_))
    return Route{Route::Kind::Text, {}, "forbidden", "text/plain", 403, true, {}, {}};
  for (const PathRequirement& requirement : path_requirements_)
    if (request.path.startsWith(requirement.path_prefix) &&
        !request.headers.value(requirement.header).contains(requirement.part))
      return Route{Route::Kind::Text, {}, "forbidden", "text/plain", 403, true, {}, {}};
  if (routes_.contains(request.path)) return routes_.value(request.path);
  if (rolling_.contains(request.path))
    return Route{Route::Kind::Text,
                 {},
                 rolling_playlist(rolling_.value(request.path)),
                 "application/vnd.apple.mpegurl",
                 200,
                 true,
                 {},
                 {}};
  // Prefixes come in key order, so "/a/" is tried before "/a/b/", and a file missing under one is
  // looked for under the next.
  for (auto it = directories_.begin(); it != directories_.end(); ++it) {
    if (!request.path.startsWith(it.key()) || request.path.contains(QLatin1String(".."))) continue;
    // Under the prefix "/hls/", "/hls/a/b.ts?sequence=7" becomes "a/b.ts".
    const QString name = request.path.mid(it.key().size()).section(QLatin1Char('?'), 0, 0);
    const QByteArray type = name.endsWith(QLatin1String(".m3u8"))   ? "application/vnd.apple.mpegurl"
                            : name.endsWith(QLatin1String(".ts"))   ? "video/mp2t"
                            : name.endsWith(QLatin1String(".mpd"))  ? "application/dash+xml"
                            : name.endsWith(QLatin1String(".mp4"))  ? "video/mp4"
                            : name.endsWith(QLatin1String(".html")) ? "text/html; charset=utf-8"
                                                                    : "application/octet-stream";
    if (QFile::exists(it.value() + QLatin1Char('/') + name))
      return Route{Route::Kind::File, it.value() + QLatin1Char('/') + name, {}, type, 200, true, {}, {}};
  }
  return Route{Route::Kind::Text, {}, "not found", "text/plain", 404, true, {}, {}};
}

// Builds the list from the clock at each request, so no timer is needed. It adds no end tag of its
// own, and without one players take the list for live and fetch it again. The duration must be
// above zero and the segment list not empty, as both are divisors here.
QByteArray LocalHttpServer::rolling_playlist(const Rolling& rolling) const {
  const qint64 elapsed_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - rolling.start).count();
  // Whole segments passed since the start: after 7000 ms with 2 s segments this is 3, and a window
  // of 5 lists entries 3 to 7.
  const qint64 first = elapsed_ms / (rolling.duration_s * 1000);
  QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + QByteArray::number(rolling.duration_s) +
                    "\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(rolling.first_sequence + first) + "\n" +
                    rolling.header_tags;
  const int count = rolling.segments.size();
  for (qint64 k = first; k < first + rolling.window; ++k) {
    // With 3 segments, entries 3 and 6 restart the cycle and are marked, even when one of them
    // opens the window; entry 0 has nothing before it. From a first sequence of 100, entry 3 is
    // segment 0 with "?sequence=103".
    if (k > 0 && k % count == 0) text += "#EXT-X-DISCONTINUITY\n";
    text += "#EXTINF:" + QByteArray::number(rolling.duration_s) + ".0,\n" + rolling.segments[k % count].toUtf8() +
            "?sequence=" + QByteArray::number(rolling.first_sequence + k) + "\n";
  }
  return text;
}

// Only the pair is stored. route_for looks for the file at each request, so files written later
// are served too.
void LocalHttpServer::serve_directory(const QString& prefix, const QString& local_dir) {
  const std::lock_guard<std::mutex> lock(mutex_);
  directories_[prefix] = local_dir;
}

void LocalHttpServer::serve_rolling_playlist(const QString& path, const QStringList& segments, int duration_s,
                                             int window, qint64 first_sequence, const QByteArray& header_tags) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The clock starts here, so a second call for the same path begins again at `first_sequence`.
  rolling_[path] = Rolling{segments, duration_s, window, first_sequence, header_tags, std::chrono::steady_clock::now()};
}

// Requirements add up, and a request must meet each one whose prefix fits its path. The name must
// be in lower case, as handle stores header names that way.
void LocalHttpServer::require_header_part(const QString& path_prefix, const QString& lower_case_name,
                                          const QString& part) {
  const std::lock_guard<std::mutex> lock(mutex_);
  path_requirements_.push_back({path_prefix, lower_case_name, part});
}

// There is one such requirement at a time, and a new call replaces it. A request without the
// header counts as having an empty value and fails a prefix that is not empty.
void LocalHttpServer::require_header_prefix(const QString& lower_case_name, const QString& prefix) {
  const std::lock_guard<std::mutex> lock(mutex_);
  required_header_ = lower_case_name;
  required_prefix_ = prefix;
}
