#pragma once

#include "utils/url_resolve/liveness_probe.h"
#include "utils/url_resolve/resolver_base.h"

#include <optional>

// Plays the URL as it is, as the one stream "generic"; never declines.
class DirectResolver : public ResolverBase {
 public:
  DirectResolver(QString url, LivenessProbe probe);

  QString title() override { return url; }
  // A request that fails throws BadURLException "Cannot open URL <url>".
  bool is_live() override;
  Streams streams() override;

 private:
  LivenessProbe probe_;
  std::optional<bool> is_live_;
};
