/*
 * Moves URL resolution onto a thread with its own event loop and brings the answers back. A
 * request crosses over as a queued signal to the worker, which handles one URL at a time and emits
 * the outcome; the resolver then re-emits it on its own thread. Both sides share one cancellation
 * object, set by cleanup and checked before a request starts and before an answer is passed on.
 */
#include "utils/url_resolve/video_url_resolver.h"

#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/url_resolution.h"

namespace {

const Logger& logger() {
  static const Logger instance(QStringLiteral("VideoURLResolverWorker"));
  return instance;
}

}  // namespace

VideoURLResolverWorker::VideoURLResolverWorker(std::shared_ptr<const Cancellation> cancel) : cancel_(std::move(cancel)) {}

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
    // Empty after a reported failure, whose signals already went out through the failure callback.
    if (video) Q_EMIT url_resolved(*video);
  } catch (const OperationCancelled&) {
    // A cancelled resolution ends with this log line alone; neither error nor url_resolved
    // follows.
    logger().debug(QStringLiteral("URL resolution cancelled: ") + url);
  }
}

VideoURLResolver::VideoURLResolver(QObject* parent)
    : QObject(parent), cancel_(std::make_shared<Cancellation>()), thread_(new QThread) {
  // Queued signals store copies of their arguments, which Qt can do only for registered types.
  qRegisterMetaType<ResolvedVideo>();
  // Made without a parent, because moveToThread refuses objects that have one; the finished signal
  // frees it instead.
  auto* worker = new VideoURLResolverWorker(cancel_);
  worker->moveToThread(thread_);
  connect(thread_, &QThread::finished, worker, &QObject::deleteLater);
  // The QThread object belongs to the thread that created it, so its deletion runs in that
  // thread's event loop.
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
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
  connect(this, &VideoURLResolver::resolve_requested, worker, &VideoURLResolverWorker::resolve);
  thread_->start();
}

VideoURLResolver::~VideoURLResolver() { cleanup(); }

void VideoURLResolver::resolve(const QString& url) { Q_EMIT resolve_requested(url, QPrivateSignal()); }

void VideoURLResolver::cleanup() {
  // Also guards thread_: after a first cleanup the thread object may already have deleted itself,
  // and the destructor calls this again.
  if (cancel_->is_cancelled()) return;
  // Requests still queued see the cancellation and return at once.
  cancel_->cancel();
  // Takes effect once the slot that is running returns to the event loop.
  thread_->quit();
}
