#pragma once

#include "models/streams.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/proxy_ids.h"
#include "utils/stream_proxy/proxy_keys.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// All requests of the streams of one service with the same headers go through one HTTP session.
struct StreamSession {
  StreamSession(StreamSessionOpts opts, std::shared_ptr<const Cancellation> cancel, const HttpTimeouts& timeouts);

  const StreamSessionOpts opts;
  HttpSession http;
};

// The local HTTP server the players read web streams from: it fetches upstream with each
// stream's session headers, rewrites HLS playlists so their segments come through it too, reads
// live HLS as one stream, and pairs a video playlist with its audio. Bound to 127.0.0.1 on a port
// the system picks; it only ever fetches URLs that it handed out itself, signed.
class StreamProxyServer {
 public:
  // Throws std::runtime_error when it cannot listen.
  explicit StreamProxyServer(HttpTimeouts timeouts = {});
  // Shuts down and waits for every connection's thread.
  ~StreamProxyServer();
  StreamProxyServer(const StreamProxyServer&) = delete;
  StreamProxyServer& operator=(const StreamProxyServer&) = delete;

  const QString& base_url() const { return base_url_; }
  // The local URL that plays the stream; safe from any thread.
  QString add_stream(const Stream& stream);
  // The local URL of an HLS key, fetched in the session of `opts`; it names the key by an
  // identifier, never by its address. Safe from any thread.
  QString add_key(const QString& key_url, const StreamSessionOpts& opts);
  // Accepts connections until shut down; one thread per connection.
  void serve();
  // Ends serve(), closes every connection and stops every upstream request at once.
  void shutdown();

  // For the connections.
  std::shared_ptr<StreamSession> session(const QString& id) const;
  std::optional<Stream> muxed_stream(const QString& id) const;
  std::optional<QString> key_url(const QString& id) const { return keys_.url(id); }
  const UrlSigner& signer() const { return signer_; }
  std::shared_ptr<const Cancellation> cancellation() const { return cancel_; }
  const Logger& log() const { return log_; }

  // Connections served at once; more wait to be accepted.
  static constexpr int MAX_CONNECTIONS = 64;

 private:
  struct Acceptor;
  struct Connection;

  void reap_finished_connections();
  // The identifier of the session for `opts`, which is created when there is none.
  QString session_id_for(const StreamSessionOpts& opts);

  const Logger log_{QStringLiteral("StreamProxyServer")};
  const QUuid namespace_ = QUuid::createUuid();
  const UrlSigner signer_;
  const std::shared_ptr<Cancellation> cancel_ = std::make_shared<Cancellation>();
  const HttpTimeouts timeouts_;
  std::unique_ptr<Acceptor> acceptor_;
  QString base_url_;

  mutable std::mutex sessions_mutex_;
  QHash<QString, std::shared_ptr<StreamSession>> sessions_;
  mutable std::mutex muxed_mutex_;
  QHash<QString, Stream> muxed_streams_;
  ProxyKeys keys_{namespace_};

  std::mutex connections_mutex_;
  std::list<std::unique_ptr<Connection>> connections_;
  bool is_shut_down_ = false;
};
