#include "utils/url_resolve/video_url_resolver.h"

#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/url_resolution.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

const Logger& logger() {
  static const Logger instance(QStringLiteral("VideoURLResolverWorker"));
  return instance;
}

// Every block's resolutions, in the order asked for. Idle threads end after a while.
QThreadPool& resolver_pool() {
  static QThreadPool* pool = [] {
    auto* made = new QThreadPool;
    made->setMaxThreadCount(VideoURLResolver::pool_size());
    return made;
  }();
  return *pool;
}

}  // namespace

VideoURLResolverWorker::VideoURLResolverWorker(std::shared_ptr<const Cancellation> cancel)
    : cancel_(std::move(cancel)) {}

void VideoURLResolverWorker::resolve(const QString& url) {
  if (cancel_->is_cancelled()) return;
  try {
    const std::optional<ResolvedVideo> video = resolve_url_reporting(
        url, environment_from_settings(cancel_), [this](const QString& text) { Q_EMIT update_status(text); },
        [this](const QString& failure) {
          Q_EMIT update_status(failure);
          Q_EMIT error();
        },
        logger());
    if (video) Q_EMIT url_resolved(*video);
  } catch (const OperationCancelled&) { logger().debug(QStringLiteral("URL resolution cancelled: ") + url); }
}

VideoURLResolver::VideoURLResolver(QObject* parent) : QObject(parent), cancel_(std::make_shared<Cancellation>()) {
  qRegisterMetaType<ResolvedVideo>();
}

VideoURLResolver::~VideoURLResolver() { cleanup(); }

int VideoURLResolver::pool_size() {
  // Resolutions mostly wait on the network and on the one bridge process, whose threads bound them too.
  return std::clamp(QThread::idealThreadCount() / 2, 4, EXTRACTOR_BRIDGE_THREADS);
}

void VideoURLResolver::resolve(const QString& url) {
  auto* worker = new VideoURLResolverWorker(cancel_);
  // Answers still queued when the resolver is cleaned up belong to a block that moved on.
  connect(worker, &VideoURLResolverWorker::url_resolved, this, [this](const ResolvedVideo& video) {
    if (!cancel_->is_cancelled()) Q_EMIT url_resolved(video);
  });
  connect(worker, &VideoURLResolverWorker::error, this, [this] {
    if (!cancel_->is_cancelled()) Q_EMIT error();
  });
  connect(worker, &VideoURLResolverWorker::update_status, this, [this](const QString& status) {
    if (!cancel_->is_cancelled()) Q_EMIT update_status(status);
  });
  resolver_pool().start([worker, url] {
    worker->resolve(url);
    worker->deleteLater();
  });
}

void VideoURLResolver::cleanup() {
  // A queued resolution sees the cancellation and returns at once; a running one is stopped.
  cancel_->cancel();
}
