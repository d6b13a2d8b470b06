#pragma once

#include "utils/url_resolve/extractor_resolver.h"

#include <QJsonObject>

#include <functional>
#include <optional>
#include <vector>

// Asks the web-video extractor (through the bridge answer `answer_for` gives, fetched on first
// use) for its information record and turns the record's formats into named streams.
class SiteExtractorResolver : public ExtractorResolver {
 public:
  SiteExtractorResolver(QString url, std::function<QJsonObject()> answer_for, LivenessProbe probe,
                        bool is_hls_via_live_extractor);

  QString title() override;
  bool is_live() override;
  Streams streams() override;

 private:
  struct Selection {
    std::vector<QJsonObject> main;
    std::vector<QJsonObject> audio;
  };

  // The record of a resolved answer; NoResolverPlugin or StreamOfflineError otherwise.
  const QJsonObject& info();
  const Selection& selection();
  Streams build(const std::vector<QJsonObject>& main, const std::vector<QJsonObject>& audio, bool is_live) const;
  StreamSessionOpts session(const QJsonObject& format) const;

  std::optional<QJsonObject> info_;
  std::optional<Selection> selection_;
  std::optional<bool> is_live_;
  std::optional<Streams> streams_;
};
