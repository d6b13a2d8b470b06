/*
 * Turns the web-video extractor's JSON answer into a title, a liveness flag and named streams.
 * info() sorts the answer into a record or an exception, selection() divides the record's formats
 * into main and audio lists, and build() makes streams out of those lists. Each step calls the one
 * it depends on and keeps its result in an optional member, so title(), is_live() and streams()
 * work in whatever order they are called. A step that throws keeps nothing.
 */
#include "utils/url_resolve/site_extractor_resolver.h"

#include "utils/url_resolve/resolver_errors.h"
#include "utils/url_resolve/site_format_fields.h"

#include <QJsonArray>

using namespace site_format;

namespace {

const QString SERVICE_PREFIX = QStringLiteral("site_extractor-");

// Compares the whole protocol word, where is_hls() accepts a word that merely contains "m3u8". So
// "m3u8_native" goes to hls_hand_over() and "https" gives HTTP, while "http_dash_segments" or a
// missing field ends as DIRECT.
QString stream_protocol_of(const QJsonObject& format, bool is_live, bool is_hls_via_live_extractor) {
  const QString protocol = format.value(QLatin1String("protocol")).toString();
  if (protocol == QLatin1String("m3u8") || protocol == QLatin1String("m3u8_native"))
    return hls_hand_over(is_live, is_hls_via_live_extractor);
  if (protocol == QLatin1String("http") || protocol == QLatin1String("https")) return stream_protocol::HTTP;
  return stream_protocol::DIRECT;
}

// A missing vcodec passes has_video(), so the second half asks for a sign of a picture: video_ext,
// resolution or width. Width is tried both ways because number() rejects strings and text()
// rejects numbers: 1280 and "1280" each count.
bool is_audio_only(const QJsonObject& format) {
  return !has_video(format) || (!text(format, "video_ext") && !text(format, "resolution") && !number(format, "width") &&
                                !text(format, "width"));
}

}  // namespace

SiteExtractorResolver::SiteExtractorResolver(QString url, std::function<QJsonObject()> answer_for, LivenessProbe probe,
                                             bool is_hls_via_live_extractor)
    : ExtractorResolver(std::move(url), URLResolver::SITE_EXTRACTOR, std::move(answer_for), std::move(probe),
                        is_hls_via_live_extractor) {}

const QJsonObject& SiteExtractorResolver::info() {
  if (info_) return *info_;
  const QJsonObject answer = ask_extractor();
  const QString outcome = answer.value(QStringLiteral("outcome")).toString();
  const QString message = answer.value(QStringLiteral("message")).toString();
  // The exception type decides what follows: StreamOfflineError ends the whole resolution, while
  // NoResolverPlugin lets resolve_url() try the next resolver.
  if (outcome == QLatin1String("offline")) throw StreamOfflineError(message.toStdString());
  if (outcome == QLatin1String("unsupported")) throw NoResolverPlugin("Unsupported URL");
  if (outcome == QLatin1String("download_error")) {
    // The error text itself says "offline" for a stream that exists but does not run.
    if (message.contains(QLatin1String("offline"))) throw StreamOfflineError(message.toStdString());
    log().debug(answer.value(QStringLiteral("traceback")).toString());
    throw NoResolverPlugin("Download error");
  }
  if (outcome != QLatin1String("resolved")) throw NoResolverPlugin("Unexpected answer");
  info_ = answer.value(QStringLiteral("info")).toObject();
  return *info_;
}

QString SiteExtractorResolver::title() {
  const QString title = info().value(QStringLiteral("title")).toString();
  return title.isEmpty() ? url : title;
}

const SiteExtractorResolver::Selection& SiteExtractorResolver::selection() {
  if (selection_) return *selection_;
  const QJsonObject& record = info();
  // A direct link to another address (a page's JSON-LD contentUrl) plays through its formats:
  // handing the page itself to the direct resolver would play the page.
  const QString address = record.value(QStringLiteral("url")).toString();
  if (record.value(QStringLiteral("direct")).toBool() && (address.isEmpty() || address == url)) {
    log().debug(QStringLiteral("yt-dlp reports a direct link, handed to the direct resolver: ") + url);
    throw NoResolverPlugin("Direct link");
  }
  std::vector<QJsonObject> http_formats;
  for (const QJsonValue& value : record.value(QStringLiteral("formats")).toArray()) {
    const QJsonObject format = value.toObject();
    if (format.value(QLatin1String("url")).toString().startsWith(QLatin1String("http"))) http_formats.push_back(format);
  }
  Selection selection;
  std::vector<QJsonObject> video;
  for (const QJsonObject& format : http_formats) {
    if (!has_video(format) && has_audio(format)) selection.audio.push_back(format);
    // Video without sound stays only as HLS, where renditions can bring the sound.
    if (has_video(format) && (has_audio(format) || is_hls(format))) video.push_back(format);
  }
  if (!video.empty()) {
    selection.main = std::move(video);
  } else {
    // Without a usable video every http format becomes a main one, sound-only ones included. The
    // audio list must then be emptied, or build() would handle those formats twice.
    selection.main = std::move(http_formats);
    selection.audio.clear();
  }
  if (selection.main.empty()) {
    log().error(QStringLiteral("yt-dlp: no streams found"));
    throw BadURLException("yt-dlp found no streams for " + url.toStdString());
  }
  log().debug(QStringLiteral("yt-dlp found %1 formats").arg(selection.main.size() + selection.audio.size()));
  selection_ = std::move(selection);
  return *selection_;
}

bool SiteExtractorResolver::is_live() {
  if (is_live_) return *is_live_;
  const QJsonValue reported = info().value(QStringLiteral("is_live"));
  // A reported false is final; only null, a missing field or another type leads to the probe.
  if (reported.isBool()) {
    is_live_ = reported.toBool();
    return *is_live_;
  }
  // selection() throws when main would be empty, so back() has an element. This one format decides
  // for the whole video.
  const QJsonObject& last = selection().main.back();
  const QString protocol = last.value(QLatin1String("protocol")).toString();
  const HeaderMap headers = session(last).session_headers();
  const QString address = last.value(QLatin1String("url")).toString();
  if (protocol.contains(QLatin1String("m3u8"))) is_live_ = probe_.hls(address, headers);
  else if (protocol.contains(QLatin1String("http"))) is_live_ = probe_.http(address, headers);
  else is_live_ = false;
  return *is_live_;
}

// Dereferences info_ without calling info(), which a const method cannot do: a caller must have
// gone through info() or selection() before.
StreamSessionOpts SiteExtractorResolver::session(const QJsonObject& format) const {
  return StreamSessionOpts(SERVICE_PREFIX + info_->value(QStringLiteral("extractor")).toString(),
                           header_map(format.value(QLatin1String("http_headers")).toObject()));
}

// Builds the HLS audio first, as renditions for the main formats, through a call to itself that
// goes no deeper because its own audio list is empty. The audio formats still appear as streams of
// their own.
Streams SiteExtractorResolver::build(const std::vector<QJsonObject>& main, const std::vector<QJsonObject>& audio,
                                     bool is_live) const {
  std::optional<Streams> renditions;
  if (!audio.empty()) {
    std::vector<QJsonObject> hls_audio;
    for (const QJsonObject& format : audio)
      if (is_hls(format)) hls_audio.push_back(format);
    renditions = build(hls_audio, {}, false);
  }
  Streams streams;
  // Counts on across both lists, so two nameless formats, one in each, are numbered 1 and 2.
  int unknown_counter = 1;
  for (const std::vector<QJsonObject>* list : {&main, &audio}) {
    for (const QJsonObject& format : *list) {
      // Renditions go only to HLS without sound: with a silent m3u8 video, an https video with
      // sound and one m3u8 audio, the first alone carries them. It is then treated as not live,
      // like the renditions themselves.
      const bool takes_renditions = is_hls(format) && !has_audio(format) && renditions && !renditions->is_empty();
      const bool live = takes_renditions ? false : is_live;
      const Stream stream(format.value(QLatin1String("url")).toString(),
                          stream_protocol_of(format, live, is_hls_via_live_extractor_), is_audio_only(format),
                          session(format), takes_renditions ? renditions : std::nullopt);
      streams.set(stream_name(format, takes_renditions, unknown_counter), stream);
    }
  }
  return streams;
}

Streams SiteExtractorResolver::streams() {
  if (streams_) return *streams_;
  const Selection& chosen = selection();
  streams_ = build(chosen.main, chosen.audio, is_live());
  return *streams_;
}
