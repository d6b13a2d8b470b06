#pragma once

#include "utils/url_resolve/resolved_video.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

// Runs resolutions one after another on the resolver's thread.
class VideoURLResolverWorker : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 public Q_SLOTS:
  // Emits url_resolved, or update_status with the failure text followed by error.
  void resolve(const QString& url);

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);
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
  // Ends the thread, waiting for a resolution in progress to finish.
  virtual void cleanup();

 Q_SIGNALS:
  void url_resolved(const ResolvedVideo& video);
  void error();
  void update_status(const QString& status);
  void resolve_requested(const QString& url, QPrivateSignal);

 private:
  QThread thread_;
  bool is_cleaned_up_ = false;
};

// How a video block makes each of its resolvers; tests hand in doubles.
using VideoURLResolverFactory = std::function<VideoURLResolver*(QObject* parent)>;
