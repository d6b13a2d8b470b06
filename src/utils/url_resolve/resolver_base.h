#pragma once

#include "utils/logging.h"
#include "utils/url_resolve/resolved_video.h"

#include <QString>

// One way of turning a web URL into streams. An object serves one resolution and computes each
// derived value once. NoResolverPlugin from any accessor means "try the next resolver".
class ResolverBase {
 public:
  ResolverBase(QString url, const QString& class_name) : url(std::move(url)), log_(class_name) {}
  virtual ~ResolverBase() = default;
  ResolverBase(const ResolverBase&) = delete;
  ResolverBase& operator=(const ResolverBase&) = delete;

  virtual QString title() = 0;
  virtual bool is_live() = 0;
  virtual Streams streams() = 0;

  // Title first, then streams, then liveness.
  ResolvedVideo resolve() {
    ResolvedVideo video;
    video.title = title();
    video.streams = streams();
    video.is_live = is_live();
    return video;
  }

  const QString url;

 protected:
  const Logger& log() const { return log_; }

 private:
  Logger log_;
};
