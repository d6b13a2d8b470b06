#pragma once

#include "utils/url_resolve/resolved_video.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Cancellation;

// Runs one resolution on a thread of the resolver pool; lives on the interface thread, so its
// signals reach the resolver queued. Deletes itself once the resolution is over.
class VideoURLResolverWorker : public QObject {
  Q_OBJECT
 public:
  explicit VideoURLResolverWorker(std::shared_ptr<const Cancellation> cancel);

  // On a pool thread: emits url_resolved, or update_status with the failure text followed by error.
  void resolve(const QString& url);

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);

 private:
  std::shared_ptr<const Cancellation> cancel_;
};

// A video block's access to URL resolution: requests run on a pool shared by every block, with a
// few resolutions at once (all served by the one extractor bridge process) and a queue behind it,
// so that slow extractors never hold up the interface and a long list never floods the machine. A
// block waiting for nothing holds no thread. Results come back as queued signals.
class VideoURLResolver : public QObject {
  Q_OBJECT
 public:
  explicit VideoURLResolver(QObject* parent = nullptr);
  ~VideoURLResolver() override;

  // Resolutions at once, for every block of the program together.
  static int pool_size();

  // Returns at once; the answer arrives through the signals.
  virtual void resolve(const QString& url);
  // Cancels a resolution in progress (the bridge is told and its answer dropped, its request
  // aborted) or still queued; never waits for it.
  virtual void cleanup();

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);

 private:
  // Cancelled by cleanup; answers that arrive after it are dropped.
  std::shared_ptr<Cancellation> cancel_;
};

// How a video block makes each of its resolvers; tests hand in doubles.
using VideoURLResolverFactory = std::function<VideoURLResolver*(QObject* parent)>;
