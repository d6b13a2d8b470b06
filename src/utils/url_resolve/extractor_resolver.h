#pragma once

#include "params/enums.h"
#include "utils/url_resolve/liveness_probe.h"
#include "utils/url_resolve/resolver_base.h"

#include <QJsonObject>

#include <functional>

// A resolver that asks one of the extractors through the bridge. `answer_for` gives that
// extractor's answer, fetched on first use.
class ExtractorResolver : public ResolverBase {
 protected:
  ExtractorResolver(QString url, URLResolver kind, std::function<QJsonObject()> answer_for, LivenessProbe probe,
                    bool is_hls_via_live_extractor);

  // The extractor's answer. One whose library could not be loaded declines with a warning.
  QJsonObject ask_extractor() const;
  static HeaderMap header_map(const QJsonObject& object);

  const URLResolver kind_;
  const LivenessProbe probe_;
  const bool is_hls_via_live_extractor_;

 private:
  std::function<QJsonObject()> answer_for_;
};

// The protocol a stream the extractor calls HLS gets: read live by the HLS reader only when the
// source is live and the setting asks for it, else rewritten by the proxy.
QString hls_hand_over(bool is_live, bool is_hls_via_live_extractor);
