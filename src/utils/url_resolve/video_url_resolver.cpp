#include "utils/url_resolve/video_url_resolver.h"

#include "utils/logging.h"
#include "utils/qt_helpers.h"

namespace {

const Logger& logger() {
  static const Logger instance(QStringLiteral("VideoURLResolverWorker"));
  return instance;
}

}  // namespace

void VideoURLResolverWorker::resolve(const QString& url) {
  // No resolver back-end is built in yet: every web URL fails the way a failed resolution does.
  logger().error(QStringLiteral("URL resolution is not available yet: ") + url);
  Q_EMIT update_status(translate("Video Error", "URL resolution is not available yet"));
  Q_EMIT error();
}

VideoURLResolver::VideoURLResolver(QObject* parent) : QObject(parent) {
  qRegisterMetaType<ResolvedVideo>();
  auto* worker = new VideoURLResolverWorker;
  worker->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
  // Answers still queued when the resolver is cleaned up belong to a block that moved on.
  connect(worker, &VideoURLResolverWorker::url_resolved, this, [this](const ResolvedVideo& video) {
    if (!is_cleaned_up_) Q_EMIT url_resolved(video);
  });
  connect(worker, &VideoURLResolverWorker::error, this, [this] {
    if (!is_cleaned_up_) Q_EMIT error();
  });
  connect(worker, &VideoURLResolverWorker::update_status, this, [this](const QString& status) {
    if (!is_cleaned_up_) Q_EMIT update_status(status);
  });
  connect(this, &VideoURLResolver::resolve_requested, worker, &VideoURLResolverWorker::resolve);
  thread_.start();
}

VideoURLResolver::~VideoURLResolver() { cleanup(); }

void VideoURLResolver::resolve(const QString& url) { Q_EMIT resolve_requested(url, QPrivateSignal()); }

void VideoURLResolver::cleanup() {
  is_cleaned_up_ = true;
  thread_.quit();
  thread_.wait();
}
