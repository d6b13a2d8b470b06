#pragma once

#include "utils/url_resolve/extractor_resolver.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One stream as the live-stream extractor listed it.
struct LiveRawStream {
  QString name;
  QString url;
  QString type;  // "hls" or "http"
  bool is_hls = false;
  bool is_multi = false;   // HLS with separate audio renditions
  QStringList substreams;  // of a multi stream: the video playlist, then the audio renditions
  QString master_url;      // the master playlist, when it has audio or subtitle renditions
};

// Asks the live-stream extractor (through the bridge answer `answer_for` gives, fetched on first
// use) and turns its plug-in's streams into named streams.
class LiveExtractorResolver : public ExtractorResolver {
 public:
  LiveExtractorResolver(QString url, std::function<QJsonObject()> answer_for, LivenessProbe probe,
                        bool is_hls_via_live_extractor);

  QString title() override;
  bool is_live() override;
  Streams streams() override;

 private:
  // The resolved answer; NoResolverPlugin for every other outcome.
  const QJsonObject& answer();
  const std::vector<LiveRawStream>& raw_streams();
  Stream convert(const LiveRawStream& raw, bool is_live, bool is_audio_only) const;
  Stream convert_plain(const QString& url, const QString& type, bool is_live, bool is_audio_only) const;
  StreamSessionOpts session() const;

  std::optional<QJsonObject> answer_;
  std::optional<std::vector<LiveRawStream>> raw_streams_;
  std::optional<bool> is_live_;
  std::optional<Streams> streams_;
};
