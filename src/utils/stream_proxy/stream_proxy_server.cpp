/*
 * Listens on a loopback port and serves each accepted connection on a thread of its own, while
 * other threads register streams and keys and get signed local URLs back. A registration stores
 * the session, and for a stream with audio tracks or a master URL the stream itself, under an
 * identifier that the URL carries, so that a connection can look them up again. The port is bound
 * in the constructor, so URLs can be built before serve() runs. Separate mutexes guard the
 * sessions, the stored streams, and the connections with the shut-down flag.
 */
#include "utils/stream_proxy/stream_proxy_server.h"

#include "utils/stream_proxy/proxy_connection.h"

#include <QUrl>

#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

QString form_encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

// The session headers replace the defaults.
HttpSession session_for(const StreamSessionOpts& opts, std::shared_ptr<const Cancellation> cancel,
                        const HttpTimeouts& timeouts) {
  HttpSession http(std::move(cancel), timeouts);
  http.add_headers(opts.session_headers());
  return http;
}

}  // namespace

// Members are initialised in the order of their declaration, opts before http. The session must
// read this->opts, because the parameter of the same name has already been moved from.
StreamSession::StreamSession(StreamSessionOpts opts, std::shared_ptr<const Cancellation> cancel,
                             const HttpTimeouts& timeouts)
    : opts(std::move(opts)), http(session_for(this->opts, std::move(cancel), timeouts)) {}

// The acceptor is built on io, so io must stay declared first. The server declares its Acceptor
// before its connections, so this io_context also outlives their sockets.
struct StreamProxyServer::Acceptor {
  asio::io_context io;
  tcp::acceptor acceptor{io};
};

struct StreamProxyServer::Connection {
  explicit Connection(asio::io_context& io) : socket(io) {}
  tcp::socket socket;
  std::thread thread;
  std::atomic<bool> is_done{false};
  // A request on it carried the proxy's signature: the player's own, never let go for another.
  std::atomic<bool> is_signed{false};
  // Let go to make room; its thread ends at once.
  bool is_evicted = false;
};

namespace {

// Said to a client the proxy has no room for, before closing: never waits on the client.
void refuse_as_full(tcp::socket& socket) {
  static constexpr char ANSWER[] =
      "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 1\r\n\r\n";
  // Runs while serve() holds connections_mutex_, so a blocking send would also hold up shutdown();
  // MSG_DONTWAIT gives up instead. The size less one leaves out the terminating null.
  [[maybe_unused]] const ssize_t sent =
      ::send(socket.native_handle(), ANSWER, sizeof(ANSWER) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  boost::system::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_both, ignored);
}

}  // namespace

StreamProxyServer::StreamProxyServer(HttpTimeouts timeouts)
    : timeouts_(timeouts), acceptor_(std::make_unique<Acceptor>()) {
  // A client that goes away mid-write must never end the program.
  std::signal(SIGPIPE, SIG_IGN);
  boost::system::error_code error;
  // Port 0 lets the system pick a free port, which is read back below for base_url_.
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  tcp::acceptor& acceptor = acceptor_->acceptor;
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("Cannot start the stream proxy server: " + error.message());
  base_url_ = QStringLiteral("http://127.0.0.1:%1").arg(acceptor.local_endpoint().port());
}

StreamProxyServer::~StreamProxyServer() {
  shutdown();
  // Every wait of a connection ends with its socket or the cancellation.
  for (const std::unique_ptr<Connection>& connection : connections_)
    if (connection->thread.joinable()) connection->thread.join();
}

QString StreamProxyServer::session_id_for(const StreamSessionOpts& opts) {
  const QString session_id = proxy_identifier(namespace_, opts.hash());
  // Lookup and insertion share one lock, so two threads adding the same options cannot create two
  // sessions.
  const std::lock_guard<std::mutex> lock(sessions_mutex_);
  if (!sessions_.contains(session_id))
    sessions_.insert(session_id, std::make_shared<StreamSession>(opts, cancel_, timeouts_));
  return session_id;
}

QString StreamProxyServer::add_key(const QString& key_url, const StreamSessionOpts& opts) {
  const QString session_id = session_id_for(opts);
  const QString key_id = keys_.add(key_url);
  return base_url_ + QStringLiteral("/?key_id=") + form_encoded(key_id) + QStringLiteral("&session_id=") +
         form_encoded(session_id) + QStringLiteral("&sig=") + signer_.sign({key_id, session_id});
}

QString StreamProxyServer::add_stream(const Stream& stream) {
  const QString session_id = session_id_for(stream.session().value_or(StreamSessionOpts()));
  // The plain form at the end carries just one URL and a protocol, so a stream with audio tracks
  // or a master URL is kept here and named by its identifier.
  if ((stream.audio_tracks() && !stream.audio_tracks()->is_empty()) || !stream.master_url().isEmpty()) {
    const QString stream_id = proxy_identifier(namespace_, stream.hash());
    {
      const std::lock_guard<std::mutex> lock(muxed_mutex_);
      if (!muxed_streams_.contains(stream_id)) muxed_streams_.insert(stream_id, stream);
    }
    return base_url_ + QStringLiteral("/?stream_id=") + form_encoded(stream_id) + QStringLiteral("&session_id=") +
           form_encoded(session_id) + QStringLiteral("&sig=") + signer_.sign({stream_id, session_id});
  }
  return base_url_ + QStringLiteral("/?url=") + form_encoded(stream.url()) + QStringLiteral("&protocol=") +
         form_encoded(stream.protocol()) + QStringLiteral("&session_id=") + form_encoded(session_id) +
         QStringLiteral("&sig=") + signer_.sign({stream.url(), stream.protocol(), session_id});
}

std::shared_ptr<StreamSession> StreamProxyServer::session(const QString& id) const {
  const std::lock_guard<std::mutex> lock(sessions_mutex_);
  // An unknown identifier gives a null pointer, which callers must test for.
  return sessions_.value(id);
}

std::optional<Stream> StreamProxyServer::muxed_stream(const QString& id) const {
  const std::lock_guard<std::mutex> lock(muxed_mutex_);
  const auto found = muxed_streams_.constFind(id);
  if (found == muxed_streams_.constEnd()) return std::nullopt;
  return *found;
}

void StreamProxyServer::reap_finished_connections() {
  const std::lock_guard<std::mutex> lock(connections_mutex_);
  for (auto it = connections_.begin(); it != connections_.end();) {
    if ((*it)->is_done) {
      (*it)->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

// Expects connections_mutex_ to be held. New connections are appended, so the first unsigned one
// met is the oldest. With 64 serving, of which the first 3 are signed and the fourth is not, the
// fourth is evicted and the answer is true; with all 64 signed nothing is closed and the answer is
// false.
bool StreamProxyServer::make_room_locked() {
  int serving = 0;
  Connection* oldest_unsigned = nullptr;
  for (const std::unique_ptr<Connection>& connection : connections_) {
    // Evicted connections stop counting before their threads have ended, so for a short time more
    // than MAX_CONNECTIONS threads can exist.
    if (connection->is_done || connection->is_evicted) continue;
    ++serving;
    if (!oldest_unsigned && !connection->is_signed) oldest_unsigned = connection.get();
  }
  if (serving < MAX_CONNECTIONS) return true;
  if (!oldest_unsigned) return false;
  // A client that never showed a signature gives way: the player's own requests always can.
  oldest_unsigned->is_evicted = true;
  ::shutdown(oldest_unsigned->socket.native_handle(), SHUT_RDWR);
  log_.debug(QStringLiteral("Closed the oldest connection without a signed request to make room"));
  return true;
}

void StreamProxyServer::serve() {
  tcp::acceptor& acceptor = acceptor_->acceptor;
  for (;;) {
    reap_finished_connections();
    auto connection = std::make_unique<Connection>(acceptor_->io);
    boost::system::error_code error;
    acceptor.accept(connection->socket, error);
    const std::lock_guard<std::mutex> lock(connections_mutex_);
    // Checked under the same mutex that shutdown() holds while setting it: a connection is either
    // in the list in time to be shut down there, or is dropped here.
    if (is_shut_down_) return;
    if (error) {
      log_.debug(QStringLiteral("Accepting a connection failed: ") + QString::fromStdString(error.message()));
      continue;
    }
    if (!make_room_locked()) {
      log_.warning(QStringLiteral("Refused a connection: all %1 are serving the player").arg(MAX_CONNECTIONS));
      refuse_as_full(connection->socket);
      continue;
    }
    // The list owns the object, whose address stays the same when the pointer moves, so the thread
    // may keep using it; reaping joins the thread before erasing the object.
    Connection* accepted = connection.get();
    connections_.push_back(std::move(connection));
    accepted->thread = std::thread([this, accepted] {
      serve_connection(*this, accepted->socket, accepted->is_signed);
      accepted->is_done = true;
    });
  }
}

void StreamProxyServer::shutdown() {
  // A second call does nothing, so the destructor can follow an explicit shutdown.
  const std::lock_guard<std::mutex> lock(connections_mutex_);
  if (is_shut_down_) return;
  is_shut_down_ = true;
  cancel_->cancel();
  // Wakes the blocking accept and every blocking read; the descriptors close with their owners.
  ::shutdown(acceptor_->acceptor.native_handle(), SHUT_RDWR);
  for (const std::unique_ptr<Connection>& connection : connections_)
    ::shutdown(connection->socket.native_handle(), SHUT_RDWR);
}
