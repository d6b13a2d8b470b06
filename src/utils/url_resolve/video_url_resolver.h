#pragma once

#include "utils/url_resolve/resolved_video.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class Cancellation;

// Runs resolutions one after another on the resolver's thread.
class VideoURLResolverWorker : public QObject {
  Q_OBJECT
 public:
  explicit VideoURLResolverWorker(std::shared_ptr<const Cancellation> cancel);

 public Q_SLOTS:
  // Emits url_resolved, or update_status with the failure text followed by error.
  void resolve(const QString& url);

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);

 private:
  std::shared_ptr<const Cancellation> cancel_;
};

// A video block's access to URL resolution: requests go to a thread of their own so that slow
// extractors never hold up the interface; results come back as queued signals.
class VideoURLResolver : public QObject {
  Q_OBJECT
 public:
  explicit VideoURLResolver(QObject* parent = nullptr);
  ~VideoURLResolver() override;

  // Returns at once; the answer arrives through the signals.
  virtual void resolve(const QString& url);
  // Cancels a resolution in progress (its bridge process is killed, its request aborted) and
  // lets the thread end on its own; never waits for it.
  virtual void cleanup();

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);
  void resolve_requested(const QString& url, QPrivateSignal);

 private:
  // Cancelled by cleanup; answers that arrive after it are dropped.
  std::shared_ptr<Cancellation> cancel_;
  // Deletes itself once it has finished, which may be after this object is gone.
  QThread* thread_ = nullptr;
};

// How a video block makes each of its resolvers; tests hand in doubles.
using VideoURLResolverFactory = std::function<VideoURLResolver*(QObject* parent)>;
