/*
 * Creates one StreamProxy on the first add_stream call and registers this and later streams with
 * its server; the mutex covers creating and dropping the proxy.
 */
#include "player/managers/stream_proxy_manager.h"

#include "utils/stream_proxy/stream_proxy.h"

StreamProxyManager::StreamProxyManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {}

StreamProxyManager::~StreamProxyManager() { cleanup(); }

CommandMap StreamProxyManager::commands() {
  return {{QStringLiteral("add_stream"),
           [this](const QVariantList& args) { return QVariant(add_stream(args.value(0).value<Stream>())); }}};
}

QString StreamProxyManager::add_stream(const Stream& stream) {
  StreamProxy* proxy = nullptr;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!proxy_) {
      try {
        // A constructor that throws leaves proxy_ null, so the caller gets an empty string and the
        // next call tries to create the proxy again.
        proxy_ = std::make_unique<StreamProxy>();
      } catch (const std::exception& failure) {
        log().error(QString::fromStdString(failure.what()));
        return QString();
      }
      proxy_->start();
    }
    proxy = proxy_.get();
  }
  return proxy->server().add_stream(stream);
}

void StreamProxyManager::cleanup() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Shut down and waited for by its destructor.
  proxy_.reset();
}
