/*
 * Turns the live extractor's JSON answer into playable streams. Data passes through stages that
 * are each fetched on first use and then kept: answer() checks the outcome, raw_streams() parses
 * the entries, is_live() probes one of them, and streams() converts them all. A stage that throws
 * stores nothing, so a later call tries it again. session() and the convert methods read answer_
 * directly and so need answer() to have succeeded before.
 */
#include "utils/url_resolve/live_extractor_resolver.h"

#include "utils/url_resolve/resolver_errors.h"

#include <QJsonArray>
#include <QSet>

namespace {

const QString SERVICE_PREFIX = QStringLiteral("live_extractor-");
const QString DASH_STREAM_TYPE = QStringLiteral("dash");

// Missing keys become empty strings or false. In substreams the first address is the video
// playlist and the rest are audio, an order the rest of the code relies on.
LiveRawStream raw_stream(const QJsonObject& object) {
  LiveRawStream raw;
  raw.name = object.value(QStringLiteral("name")).toString();
  raw.url = object.value(QStringLiteral("url")).toString();
  raw.type = object.value(QStringLiteral("type")).toString();
  raw.is_hls = object.value(QStringLiteral("is_hls")).toBool();
  raw.is_multi = object.value(QStringLiteral("is_multi")).toBool();
  for (const QJsonValue& sub : object.value(QStringLiteral("substreams")).toArray()) raw.substreams << sub.toString();
  raw.master_url = object.value(QStringLiteral("master_url")).toString();
  // A multi stream without its video playlist cannot be played as one.
  if (raw.substreams.isEmpty()) raw.is_multi = false;
  return raw;
}

}  // namespace

LiveExtractorResolver::LiveExtractorResolver(QString url, std::function<QJsonObject()> answer_for, LivenessProbe probe,
                                             bool is_hls_via_live_extractor)
    : ExtractorResolver(std::move(url), URLResolver::LIVE_EXTRACTOR, std::move(answer_for), std::move(probe),
                        is_hls_via_live_extractor) {}

const QJsonObject& LiveExtractorResolver::answer() {
  if (answer_) return *answer_;
  const QJsonObject answer = ask_extractor();
  const QString outcome = answer.value(QStringLiteral("outcome")).toString();
  const QString plugin = answer.value(QStringLiteral("plugin")).toString();
  if (outcome == QLatin1String("no_plugin")) throw NoResolverPlugin("No plug-in for the URL");
  if (outcome == QLatin1String("plugin_error")) {
    log().warning(QStringLiteral("Streamlink plug-in %1 failed: %2")
                      .arg(plugin, answer.value(QStringLiteral("message")).toString()));
    log().debug(answer.value(QStringLiteral("traceback")).toString());
    throw NoResolverPlugin("Plug-in error");
  }
  if (outcome == QLatin1String("no_streams")) {
    log().debug(QStringLiteral("Streamlink plug-in %1 found no streams").arg(plugin));
    throw NoResolverPlugin("No streams");
  }
  // Also catches an answer without an outcome, which reads as an empty string. Past this point
  // answer_ holds only resolved answers.
  if (outcome != QLatin1String("resolved")) throw NoResolverPlugin("Unexpected answer");
  answer_ = answer;
  return *answer_;
}

// Keeps the order of the answer, since is_live() takes the last entry as the best, and never
// returns an empty list, so back() is valid there.
const std::vector<LiveRawStream>& LiveExtractorResolver::raw_streams() {
  if (raw_streams_) return *raw_streams_;
  std::vector<LiveRawStream> streams;
  for (const QJsonValue& value : answer().value(QStringLiteral("streams")).toArray()) {
    LiveRawStream raw = raw_stream(value.toObject());
    // Synonyms of other entries.
    if (raw.name == QLatin1String("best") || raw.name == QLatin1String("worst")) continue;
    streams.push_back(std::move(raw));
  }
  if (streams.empty()) {
    log().debug(QStringLiteral("Streamlink found no streams for ") + url);
    throw NoResolverPlugin("No streams");
  }
  log().debug(QStringLiteral("Streamlink found %1 streams").arg(streams.size()));
  raw_streams_ = std::move(streams);
  return *raw_streams_;
}

// Falls back to the URL when the title is missing, empty or not a string.
QString LiveExtractorResolver::title() {
  const QJsonValue title = answer().value(QStringLiteral("title"));
  return title.isString() && !title.toString().isEmpty() ? title.toString() : url;
}

bool LiveExtractorResolver::is_live() {
  if (is_live_) return *is_live_;
  // This call also fills answer_, which session() reads two steps later, so the order matters.
  const LiveRawStream& best = raw_streams().back();
  const HeaderMap headers = session().session_headers();
  // Multi is tested first because such a stream is probed through its video playlist. raw_stream()
  // clears is_multi when there are no substreams, so first() has an element.
  if (best.is_multi) is_live_ = probe_.hls(best.substreams.first(), headers);
  else if (best.is_hls) is_live_ = probe_.hls(best.url, headers);
  else is_live_ = probe_.http(best.url, headers);
  return *is_live_;
}

// Being const, it cannot fetch the answer and dereferences answer_ unchecked. For a plug-in named
// "abc" the service is "live_extractor-abc".
StreamSessionOpts LiveExtractorResolver::session() const {
  return StreamSessionOpts(SERVICE_PREFIX + answer_->value(QStringLiteral("plugin")).toString(),
                           header_map(answer_->value(QStringLiteral("headers")).toObject()));
}

// A type that is neither HLS nor DASH is passed on unchanged as the protocol.
Stream LiveExtractorResolver::convert_plain(const QString& stream_url, const QString& type, bool is_live,
                                            bool is_audio_only) const {
  // A DASH manifest goes to libVLC's own DASH reader: the proxy rewrites only HLS.
  const QString protocol = type == stream_protocol::HLS ? hls_hand_over(is_live, is_hls_via_live_extractor_)
                           : type == DASH_STREAM_TYPE   ? stream_protocol::DIRECT
                                                        : type;
  return Stream(stream_url, protocol, is_audio_only, session());
}

Stream LiveExtractorResolver::convert(const LiveRawStream& raw, bool is_live, bool is_audio_only) const {
  // The proxy offers the renditions of the master with a rewritten playlist only.
  const QString master_url = is_audio_only ? QString() : raw.master_url;
  if (!raw.is_multi) {
    const Stream plain = convert_plain(raw.url, raw.type, is_live, is_audio_only);
    // A master is attached only if the stream really goes through the proxy; a live one handed to
    // the HLS reader is returned without it.
    if (master_url.isEmpty() || plain.protocol() != stream_protocol::HLS_PROXY) return plain;
    return Stream(plain.url(), plain.protocol(), false, session(), std::nullopt, master_url);
  }
  Streams audio_tracks;
  // Starts at 1 to skip the video, while labels count from 0: for {v, a, b}, "Audio 0" is a and
  // "Audio 1" is b. Passing false for live sends the tracks through the proxy, as the video below
  // is, whatever the setting says.
  for (int i = 1; i < raw.substreams.size(); ++i)
    audio_tracks.set(QStringLiteral("Audio %1").arg(i - 1),
                     convert_plain(raw.substreams[i], stream_protocol::HLS, false, true));
  return Stream(raw.substreams.first(), stream_protocol::HLS_PROXY, false, session(), audio_tracks, master_url);
}

Streams LiveExtractorResolver::streams() {
  if (streams_) return *streams_;
  const std::vector<LiveRawStream>& raw = raw_streams();
  const bool live = is_live();
  Streams video;
  Streams audio_only;
  for (const LiveRawStream& stream : raw) {
    // The match is case-sensitive and finds "audio" anywhere in the name.
    if (stream.name.contains(QLatin1String("audio"))) audio_only.set(stream.name, convert(stream, live, true));
    else video.set(stream.name, convert(stream, live, false));
  }
  // Several qualities often share the same audio, so each address is listed once, numbered across
  // all streams: {v1, a, b} and {v2, a, c} give a as 0, b as 1 and c as 2.
  QSet<QString> seen;
  int rendition = 0;
  for (const LiveRawStream& stream : raw) {
    if (!stream.is_multi) continue;
    for (int i = 1; i < stream.substreams.size(); ++i) {
      const QString& address = stream.substreams[i];
      if (seen.contains(address)) continue;
      seen.insert(address);
      // Unlike the tracks in convert(), these play alone, so the real live state is passed and the
      // HLS reader may be chosen.
      audio_only.set(QStringLiteral("Audio Only %1").arg(rendition++),
                     convert_plain(address, stream_protocol::HLS, live, true));
    }
  }
  // Video entries go in first, with the audio-only ones after them.
  Streams all = video;
  for (const auto& [name, stream] : audio_only) all.set(name, stream);
  streams_ = all;
  return *streams_;
}
