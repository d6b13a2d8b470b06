/*
 * Feeds LiveExtractorResolver and SiteExtractorResolver with extractor answers in JSON and checks
 * the names, protocols, sessions, titles and liveness that come out. Most tests write the answer
 * as raw JSON and pass it through live() or site(), which wrap it in a callback; one reads
 * recorded answers from fixture files. A RecordingProbe stands in for the network: it answers a
 * fixed liveness and logs each question. Its log is then compared with the expected one, since
 * which URL is probed, how often and with which User-Agent is part of the behaviour under test.
 * The probe has to outlive the resolver that holds its callbacks.
 */
#include "utils/url_resolve/live_extractor_resolver.h"
#include "utils/url_resolve/resolver_errors.h"
#include "utils/url_resolve/site_extractor_resolver.h"
#include "utils/log_capture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// A parse error marks the test as failed but does not end it; the caller then goes on with an
// empty object, so later failures in the same test may only follow from a broken literal.
QJsonObject json(const char* text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.object();
}

// Probes that record what they were asked and answer `is_live`.
struct RecordingProbe {
  // One entry per question, as kind, URL and User-Agent with spaces between. Without a User-Agent
  // the entry still ends in a space, which is why some expected strings do too.
  QStringList calls;
  // Read when a callback runs, not when probe() is called, so it may still be changed after the
  // resolver is built.
  bool is_live = false;

  // Both callbacks keep a pointer to this object. A copy of the struct would not receive the
  // calls; they would still land in the one that probe() was called on.
  LivenessProbe probe() {
    LivenessProbe probe;
    probe.http = [this](const QString& url, const HeaderMap& headers) {
      calls << "http " + url + " " + headers.value("User-Agent");
      return is_live;
    };
    probe.hls = [this](const QString& url, const HeaderMap& headers) {
      calls << "hls " + url + " " + headers.value("User-Agent");
      return is_live;
    };
    return probe;
  }
};

// The live extractor's answer with the given streams.
QJsonObject live_answer(const char* streams) {
  // The joined QByteArray converts to the const char* that json() takes. The temporary lives until
  // the call is over, and json() copies the text before parsing.
  return json(QByteArray(R"({"extractor": "live_extractor", "outcome": "resolved", "plugin": "twitchy",
      "module": "twitchy", "title": "Live show", "headers": {"User-Agent": "UA-1"}, "streams": )") +
              streams + "}");
}

// The answer is captured by value, so callers can pass a temporary. The probe is taken by
// reference because its callbacks point back to the caller's object.
LiveExtractorResolver live(const QJsonObject& answer, RecordingProbe& probe, bool via_live_extractor = true) {
  return LiveExtractorResolver(
      "https://live.example/ch", [answer] { return answer; }, probe.probe(), via_live_extractor);
}

TEST(LiveExtractorResolver, SynonymsGoAudioNamesSortAndTheBestStreamDecidesLiveness) {
  RecordingProbe probe;
  auto resolver = live(live_answer(R"([
      {"name": "audio_only", "url": "http://h/a.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []},
      {"name": "720p", "url": "http://h/720.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []},
      {"name": "Audio HQ", "url": "http://h/hq", "type": "http", "is_hls": false, "is_multi": false, "substreams": []},
      {"name": "1080p", "url": "http://h/1080.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []},
      {"name": "worst", "url": "http://h/720.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []},
      {"name": "best", "url": "http://h/1080.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []}])"),
                       probe);
  const ResolvedVideo video = resolver.resolve();
  EXPECT_EQ(video.title, "Live show");
  // "worst" and "best" repeat the URLs of 720p and 1080p and disappear. audio_only moves from the
  // front to the end, while the others keep the order of the answer.
  EXPECT_EQ(video.streams.names(), QStringList({"720p", "Audio HQ", "1080p", "audio_only"}));
  EXPECT_EQ(probe.calls, QStringList{"hls http://h/1080.m3u8 UA-1"}) << "probed once, with the session's headers";
  EXPECT_TRUE(video.streams.value("audio_only")->is_audio_only());
  EXPECT_FALSE(video.streams.value("Audio HQ")->is_audio_only()) << "only lower-case audio counts";
  const Stream best = *video.streams.value("1080p");
  // The service name joins the extractor and the plug-in of the answer, "live_extractor" and
  // "twitchy", and the headers of the answer go along with it.
  EXPECT_EQ(best.session(), StreamSessionOpts("live_extractor-twitchy", {{"User-Agent", "UA-1"}}));
  EXPECT_EQ(video.streams.value("Audio HQ")->protocol(), "http");
}

TEST(LiveExtractorResolver, PlainHLSIsReadLiveOnlyWhenLiveAndAskedFor) {
  const char* streams =
      R"([{"name": "720p", "url": "http://h/720.m3u8", "type": "hls", "is_hls": true, "is_multi": false, "substreams": []}])";
  // Plain HLS is "hls" only with both flags true. Turning off either one, the liveness or the wish
  // to read through the live extractor, gives "hls_proxy".
  const struct {
    bool is_live;
    bool via_live_extractor;
    const char* protocol;
  } cases[] = {{true, true, "hls"}, {false, true, "hls_proxy"}, {true, false, "hls_proxy"}};
  for (const auto& c : cases) {
    RecordingProbe probe;
    probe.is_live = c.is_live;
    auto resolver = live(live_answer(streams), probe, c.via_live_extractor);
    EXPECT_EQ(resolver.streams().value("720p")->protocol(), c.protocol) << c.is_live << c.via_live_extractor;
  }
}

TEST(LiveExtractorResolver, SeparateAudioBecomesTracksAndAudioOnlyStreamsWithoutRepeats) {
  RecordingProbe probe;
  // With a live source, the "hls_proxy" expected below for the pair and its tracks cannot come
  // from a negative probe.
  probe.is_live = true;
  // The first substream is the video playlist itself and the rest are audio renditions. The
  // English one is listed under both qualities.
  auto resolver = live(live_answer(R"([
      {"name": "480p", "url": "http://h/480.m3u8", "type": "hls-multi", "is_hls": true, "is_multi": true,
       "substreams": ["http://h/480.m3u8", "http://h/en.m3u8", "http://h/de.m3u8"]},
      {"name": "1080p", "url": "http://h/1080.m3u8", "type": "hls-multi", "is_hls": true, "is_multi": true,
       "substreams": ["http://h/1080.m3u8", "http://h/en.m3u8", "http://h/fr.m3u8"]}])"),
                       probe);
  const Streams streams = resolver.streams();
  // The two streams list four audio URLs, one of them twice, so three audio-only streams remain.
  // The French one is new in the second stream and therefore gets number 2.
  EXPECT_EQ(streams.names(), QStringList({"480p", "1080p", "Audio Only 0", "Audio Only 1", "Audio Only 2"}));
  EXPECT_EQ(probe.calls, QStringList{"hls http://h/1080.m3u8 UA-1"}) << "the video playlist of the best decides";
  const Stream video = *streams.value("1080p");
  EXPECT_EQ(video.protocol(), "hls_proxy") << "a pair always goes through the proxy";
  EXPECT_FALSE(video.is_audio_only());
  ASSERT_TRUE(video.audio_tracks());
  // Tracks are numbered within their own stream: the French rendition is "Audio 1" here, though it
  // is "Audio Only 2" in the main list.
  EXPECT_EQ(video.audio_tracks()->names(), QStringList({"Audio 0", "Audio 1"}));
  EXPECT_EQ(video.audio_tracks()->value("Audio 1")->url(), "http://h/fr.m3u8");
  EXPECT_EQ(video.audio_tracks()->value("Audio 1")->protocol(), "hls_proxy") << "tracks are taken as not live";
  EXPECT_TRUE(video.audio_tracks()->value("Audio 1")->is_audio_only());
  EXPECT_EQ(streams.value("Audio Only 2")->url(), "http://h/fr.m3u8");
  EXPECT_EQ(streams.value("Audio Only 2")->protocol(), "hls") << "renditions alone keep the source's liveness";
}

TEST(LiveExtractorResolver, AMasterWithRenditionsGoesWithTheStreamsThatThePlaylistRewritingServes) {
  // All three entries name the same master. What differs is how each is played: audio alone, plain
  // HLS, and a video and audio pair.
  const char* streams = R"([
      {"name": "audio_only", "url": "http://h/en.m3u8", "type": "hls", "is_hls": true, "is_multi": false,
       "substreams": [], "master_url": "http://h/master.m3u8"},
      {"name": "360p", "url": "http://h/360.m3u8", "type": "hls", "is_hls": true, "is_multi": false,
       "substreams": [], "master_url": "http://h/master.m3u8"},
      {"name": "720p", "url": "http://h/720.m3u8", "type": "hls-multi", "is_hls": true, "is_multi": true,
       "substreams": ["http://h/720.m3u8", "http://h/en.m3u8"], "master_url": "http://h/master.m3u8"}])";
  const struct {
    // Decides how 360p is served: not live means through the proxy, which keeps the master, and
    // live means read directly, which leaves it empty. The 720p pair is proxied in both cases and
    // keeps it.
    bool is_live;
    const char* plain_master;  // of 360p: only a rewritten playlist can take the master with it
  } cases[] = {{false, "http://h/master.m3u8"}, {true, ""}};
  for (const auto& c : cases) {
    RecordingProbe probe;
    probe.is_live = c.is_live;
    // The resolver is a temporary that is gone after this statement, so the streams are held by
    // value.
    const Streams resolved = live(live_answer(streams), probe).streams();
    EXPECT_EQ(resolved.value("360p")->master_url(), c.plain_master) << c.is_live;
    EXPECT_EQ(resolved.value("720p")->master_url(), "http://h/master.m3u8") << c.is_live;
    EXPECT_EQ(resolved.value("audio_only")->master_url(), "") << "audio alone plays its own playlist";
    // The same en.m3u8 as audio_only, now as the rendition of the 720p pair. It is listed under
    // both names, so dropping repeats does not reach across to a stream of its own.
    EXPECT_EQ(resolved.value("Audio Only 0")->master_url(), "");
  }
}

TEST(LiveExtractorResolver, EveryOutcomeButResolvedDeclines) {
  // Has to exist before the first resolve() to catch what is logged for the plug-in error.
  LogCapture log;
  // The last answer does say "resolved", but its one stream is the synonym "best". With that
  // removed nothing is left to play, so it declines like the others.
  const char* answers[] = {
      R"({"extractor": "live_extractor", "outcome": "no_plugin"})",
      R"({"extractor": "live_extractor", "outcome": "plugin_error", "plugin": "p", "message": "boom", "traceback": "tb"})",
      R"({"extractor": "live_extractor", "outcome": "no_streams", "plugin": "p"})",
      R"({"extractor": "live_extractor", "outcome": "unavailable", "message": "No module named 'streamlink'"})",
      R"({"extractor": "live_extractor", "outcome": "resolved", "plugin": "p", "headers": {}, "streams": [
          {"name": "best", "url": "http://h/x", "type": "http", "is_hls": false, "is_multi": false, "substreams": []}]})",
  };
  for (const char* answer : answers) {
    RecordingProbe probe;
    auto resolver = live(json(answer), probe);
    EXPECT_THROW(resolver.resolve(), NoResolverPlugin) << answer;
  }
  // Declining throws the same exception type for each answer, so the log is where the plug-in's
  // name and its own message can be found.
  EXPECT_TRUE(log.messages().contains("Streamlink plug-in p failed: boom"));
}

TEST(LiveExtractorResolver, AMissingTitleIsTheURL) {
  RecordingProbe probe;
  auto resolver = live(json(R"({"extractor": "live_extractor", "outcome": "resolved", "plugin": "p", "title": null,
      "headers": {}, "streams": [{"name": "live", "url": "http://h/x", "type": "http", "is_hls": false,
      "is_multi": false, "substreams": []}]})"),
                       probe);
  // A null title falls back to the address that live() passes to the resolver.
  EXPECT_EQ(resolver.title(), "https://live.example/ch");
  EXPECT_EQ(probe.calls, QStringList{}) << "the title needs no probe";
  // Called for its effect on the probe's log; the result does not matter here. The empty headers
  // of the answer explain the trailing space in the expected entry.
  resolver.is_live();
  EXPECT_EQ(probe.calls, QStringList{"http http://h/x "});
}

// The web-video extractor's record with the given formats and liveness ("null" for unknown).
QJsonObject site_answer(const char* formats, const char* is_live = "null") {
  return json(QByteArray(R"({"extractor": "site_extractor", "outcome": "resolved", "info": {"title": "Clip",
      "extractor": "generic", "is_live": )") +
              is_live + R"(, "formats": )" + formats + "}}");
}

// The address given here also matters to the direct link test, where an answer that points back to
// this same URL is declined.
SiteExtractorResolver site(const QJsonObject& answer, RecordingProbe& probe, bool via_live_extractor = true) {
  return SiteExtractorResolver(
      "https://site.example/v/1", [answer] { return answer; }, probe.probe(), via_live_extractor);
}

TEST(SiteExtractorResolver, NamesFromNotesHeightsCodecsAndFormatTexts) {
  RecordingProbe probe;
  // No format with a picture has sound or HLS delivery, so every HTTP format is in the main list.
  auto resolver = site(site_answer(R"([
      {"url": "http://h/137", "protocol": "https", "format_id": "137", "height": 1080, "vcodec": "avc1.640028",
       "acodec": "none", "tbr": 4400.5, "video_ext": "mp4"},
      {"url": "http://h/299", "protocol": "https", "format_note": "1080p60", "format_id": "299", "height": 1080,
       "vcodec": "avc1", "acodec": "none", "video_ext": "mp4"},
      {"url": "http://h/u1", "protocol": "https", "acodec": "none"},
      {"url": "http://h/u2", "protocol": "https", "format": "odd one", "acodec": "opus", "vcodec": "none"},
      {"url": "http://h/u3", "protocol": "https", "acodec": "none", "tbr": 0},
      {"url": "http://h/h", "protocol": "https", "format_id": "h7", "height": 720, "acodec": "none"},
      {"url": "rtmp://h/skipped", "protocol": "rtmp", "format_id": "x"}])",
                                   "false"),
                       probe);
  const Streams streams = resolver.streams();
  // Height 1080 gives "1080p", "avc1.640028" is cut to "avc1" and 4400.5 to 4400. A note such as
  // "1080p60" replaces the height, and h7 shows its format id because it has neither codec nor
  // bitrate. "odd one" uses up number 2, so the next nameless format is Unknown 3; its tbr of 0
  // adds no bitrate. The rtmp format is left out.
  EXPECT_EQ(streams.names(),
            QStringList({"1080p [avc1 4400kbps] (video only)", "1080p60 (video only)", "Unknown 1 (video only)",
                         "odd one [opus]", "Unknown 3 (video only)", "720p [h7] (video only)"}));
  EXPECT_TRUE(streams.value("odd one [opus]")->is_audio_only());
  // Name and flag are worked out separately: "(video only)" follows from acodec being "none",
  // while the flag asks for signs of a picture. This format has neither sound nor such signs, so
  // the two disagree.
  EXPECT_TRUE(streams.value("Unknown 1 (video only)")->is_audio_only())
      << "no extension, resolution or width: no picture";
  EXPECT_FALSE(streams.value("1080p60 (video only)")->is_audio_only());
  EXPECT_EQ(streams.value("720p [h7] (video only)")->session(), StreamSessionOpts("site_extractor-generic"));
  EXPECT_EQ(probe.calls, QStringList{}) << "a reported liveness needs no probe";
}

TEST(SiteExtractorResolver, OnlyAudioFormatsGiveOneAudioOnlyStreamEach) {
  RecordingProbe probe;
  // The J in the raw string delimiter is needed because texts like "(low)" put a closing
  // parenthesis right before a quote, which would end a plain raw string there.
  auto resolver = site(site_answer(R"J([
      {"url": "http://h/a1", "protocol": "https", "format_id": "139", "format_note": "low", "format": "139 - audio only (low)",
       "vcodec": "none", "acodec": "mp4a.40.5", "tbr": 48.7},
      {"url": "http://h/a2", "protocol": "https", "format_id": "251", "format_note": "medium", "format": "251 - audio only (medium)",
       "vcodec": "none", "acodec": "opus", "tbr": 130}])J"),
                       probe);
  const ResolvedVideo video = resolver.resolve();
  // The names start with the format text, not with the note "low" or "medium". Bitrates are cut,
  // not rounded: 48.7 becomes 48.
  EXPECT_EQ(video.streams.names(),
            QStringList({"139 - audio only (low) [mp4a 48kbps]", "251 - audio only (medium) [opus 130kbps]"}));
  // Nothing but audio was offered, so the formats form the main list themselves, and each one
  // still has to be marked as audio only.
  for (const auto& [name, stream] : video.streams) {
    EXPECT_TRUE(stream.is_audio_only()) << name.toStdString();
    EXPECT_EQ(stream.protocol(), "http");
  }
  EXPECT_EQ(probe.calls, QStringList{"http http://h/a2 "}) << "the last main format decides";
}

TEST(SiteExtractorResolver, HLSVideoWithoutSoundTakesTheHLSAudioAsTracks) {
  RecordingProbe probe;
  // Four formats, one for each pairing of audio or video with HLS or plain HTTP. The only HLS
  // video has no sound, which is what turns HLS audio into tracks.
  auto resolver = site(site_answer(R"([
      {"url": "http://h/a.m3u8", "protocol": "m3u8_native", "format_id": "audio-en", "format": "audio-en - audio only",
       "vcodec": "none", "acodec": "mp4a", "http_headers": {"User-Agent": "UA-2"}},
      {"url": "http://h/a.mp4", "protocol": "https", "format_id": "audio-de", "vcodec": "none", "acodec": "mp4a"},
      {"url": "http://h/v720.m3u8", "protocol": "m3u8_native", "format_id": "hls-720", "height": 720,
       "vcodec": "avc1.4d401f", "acodec": "none", "resolution": "1280x720", "http_headers": {"User-Agent": "UA-2"}},
      {"url": "http://h/v.mp4", "protocol": "https", "format_id": "mp4-1", "height": 360, "vcodec": "avc1",
       "acodec": "none", "resolution": "640x360"}])",
                                   "true"),
                       probe);
  const Streams streams = resolver.streams();
  // Video comes first and audio after it, although the answer lists audio first. audio-de has no
  // format text, so it becomes Unknown, with number 2 because audio-en before it counts as 1.
  EXPECT_EQ(streams.names(), QStringList({"720p [avc1]", "audio-en - audio only [mp4a]", "Unknown 2 [mp4a]"}))
      << "video without sound outside HLS is dropped";
  const Stream video = *streams.value("720p [avc1]");
  EXPECT_EQ(video.protocol(), "hls_proxy") << "a pair goes through the proxy even when live";
  ASSERT_TRUE(video.audio_tracks());
  // The audio file served over plain HTTP is not offered as a track of the HLS video; it stays a
  // stream of its own.
  EXPECT_EQ(video.audio_tracks()->names(), QStringList{"audio-en - audio only [mp4a]"});
  EXPECT_EQ(video.audio_tracks()->value("audio-en - audio only [mp4a]")->protocol(), "hls_proxy");
  EXPECT_EQ(video.session(), StreamSessionOpts("site_extractor-generic", {{"User-Agent", "UA-2"}}));
  EXPECT_EQ(streams.value("audio-en - audio only [mp4a]")->protocol(), "hls") << "live HLS audio alone is read live";
}

TEST(SiteExtractorResolver, UnknownLivenessIsProbedOnTheLastMainFormatWithItsHeaders) {
  const struct {
    const char* protocol;
    // The one log entry expected, or null where no probe may be asked.
    const char* call;
  } cases[] = {{"m3u8", "hls http://h/best UA-3"}, {"https", "http http://h/best UA-3"}, {"rtmp", nullptr}};
  for (const auto& c : cases) {
    RecordingProbe probe;
    // The probe would say live, so a false result for rtmp shows that it was not asked. The https
    // format before it is not tried in its place.
    probe.is_live = true;
    // Kept in a named variable because site_answer() takes a bare pointer, which has to stay valid
    // during the call.
    const QByteArray formats =
        QByteArray(R"([{"url": "http://h/worst", "protocol": "https", "format_id": "a", "height": 1},
        {"url": "http://h/best", "protocol": ")") +
        c.protocol + R"(", "format_id": "b", "height": 2, "http_headers": {"User-Agent": "UA-3"}}])";
    auto resolver = site(site_answer(formats.constData()), probe);
    EXPECT_EQ(resolver.is_live(), c.call != nullptr) << c.protocol;
    EXPECT_EQ(probe.calls, c.call ? QStringList{c.call} : QStringList{}) << c.protocol;
  }
}

TEST(SiteExtractorResolver, OutcomesMapToTheirErrorKinds) {
  const struct {
    const char* answer;
    // One of "decline", "offline" or "bad", standing for NoResolverPlugin, StreamOfflineError and
    // BadURLException. A download_error can be either of the first two, depending on its message:
    // a 404 declines, but an event reported as offline is an offline stream.
    const char* kind;
  } cases[] = {
      {R"({"outcome": "unsupported"})", "decline"},
      {R"({"outcome": "download_error", "message": "HTTP Error 404", "traceback": "tb"})", "decline"},
      {R"({"outcome": "unavailable", "message": "No module named 'yt_dlp'"})", "decline"},
      {R"({"outcome": "offline", "message": "The channel is offline"})", "offline"},
      {R"({"outcome": "download_error", "message": "This live event is offline"})", "offline"},
      {R"({"outcome": "resolved", "info": {"direct": true, "formats": [{"url": "http://h/v.mp4", "protocol": "http"}]}})",
       "decline"},
      {R"({"outcome": "resolved", "info": {"formats": [{"url": "rtmp://h/v", "protocol": "rtmp"}]}})", "bad"},
      {R"({"outcome": "resolved", "info": {"title": "No formats at all"}})", "bad"},
  };
  for (const auto& c : cases) {
    RecordingProbe probe;
    auto resolver = site(json(c.answer), probe);
    // Turned into a std::string so that the comparisons below look at the text; two const char*
    // would be compared by address.
    const std::string kind = c.kind;
    // EXPECT_THROW needs the exception type written out at compile time, so the table holds a word
    // and the branches choose the type.
    if (kind == "decline") {
      EXPECT_THROW(resolver.resolve(), NoResolverPlugin) << c.answer;
    } else if (kind == "offline") {
      EXPECT_THROW(resolver.resolve(), StreamOfflineError) << c.answer;
    } else {
      EXPECT_THROW(resolver.resolve(), BadURLException) << c.answer;
    }
  }
}

// The first answer of a bridge run the real extractors gave on the served HLS master.
QJsonObject recorded_answer(const char* file) {
  // A file that cannot be opened is reported without stopping the test, and the caller then gets
  // an empty object.
  QFile recorded(QStringLiteral(TESSAMORPH_SOURCE_DIR "/tests/fixtures/bridge/") + file);
  EXPECT_TRUE(recorded.open(QIODevice::ReadOnly)) << file;
  return QJsonDocument::fromJson(recorded.readAll()).object().value("answers").toArray().first().toObject();
}

TEST(RecordedAnswers, TheServedHLSMasterGivesTwoProxiedVariantsFromEitherExtractor) {
  // {PORT} is a literal part of the recorded addresses. It stays as it is, since nothing here
  // opens a connection.
  const QString master = "http://127.0.0.1:{PORT}/hls/master.m3u8";
  RecordingProbe live_probe;
  const QJsonObject live_answer = recorded_answer("hls-master-live_extractor.json");
  // Built directly, not through live(), because the asked URL has to be the master. The local
  // names hide the helpers in this scope, and the answer is captured by reference, so it is
  // declared before the resolver.
  LiveExtractorResolver live(
      master, [&] { return live_answer; }, live_probe.probe(), true);
  const ResolvedVideo from_live = live.resolve();
  EXPECT_EQ(from_live.streams.names(), QStringList({"90p", "180p"}));
  EXPECT_EQ(from_live.title, master);
  EXPECT_EQ(from_live.streams.value("180p")->session()->service(), "live_extractor-hls");

  RecordingProbe site_probe;
  const QJsonObject site_answer = recorded_answer("hls-master-site_extractor.json");
  SiteExtractorResolver site(
      master, [&] { return site_answer; }, site_probe.probe(), true);
  const ResolvedVideo from_site = site.resolve();
  // The same two variants as above, but named with codec and bitrate, which the live extractor's
  // names do not carry.
  EXPECT_EQ(from_site.streams.names(), QStringList({"90p [avc1 162kbps]", "180p [avc1 382kbps]"}));
  EXPECT_EQ(from_site.title, "master");
  EXPECT_EQ(from_site.streams.value("180p [avc1 382kbps]")->session()->service(), "site_extractor-generic");

  // Whatever the names, both extractors must agree on the best playlist and on the protocol. It is
  // the proxy because both probes answer false.
  for (const ResolvedVideo* video : {&from_live, &from_site}) {
    EXPECT_FALSE(video->is_live);
    EXPECT_EQ(video->streams.best()->second.url(), "http://127.0.0.1:{PORT}/hls/v0.m3u8");
    for (const auto& [name, stream] : video->streams) EXPECT_EQ(stream.protocol(), "hls_proxy") << name.toStdString();
  }
  EXPECT_EQ(live_probe.calls.size(), 1);
  // Only the start is compared, as the User-Agent comes from the recording. value(0) gives an
  // empty string for an empty list, so a missing call fails the check without crashing.
  EXPECT_TRUE(live_probe.calls.value(0).startsWith("hls http://127.0.0.1:{PORT}/hls/v0.m3u8"));
  EXPECT_EQ(site_probe.calls.size(), 1);
  EXPECT_TRUE(site_probe.calls.value(0).startsWith("hls http://127.0.0.1:{PORT}/hls/v0.m3u8"));
}

}  // namespace

namespace {

// A page whose JSON-LD names its video is answered as a direct link to that video: the video
// plays, not the page. A direct link to the asked URL itself is the direct resolver's.
TEST(SiteExtractorResolver, ADirectLinkToAnotherAddressPlaysThatAddress) {
  RecordingProbe probe;
  auto page = site(json(R"({"outcome": "resolved", "info": {"title": "LD clip", "direct": true, "extractor": "generic",
      "url": "http://cdn.example/v.mp4", "formats": [{"url": "http://cdn.example/v.mp4", "protocol": "http",
      "vcodec": null, "format_id": "mp4", "video_ext": "mp4", "http_headers": {"User-Agent": "UA-2"}}]}})"),
                   probe);
  const ResolvedVideo resolved = page.resolve();
  EXPECT_EQ(resolved.title, "LD clip");
  // Ends the test when the list is empty, since begin() is dereferenced right after.
  ASSERT_EQ(resolved.streams.size(), 1);
  const Stream& stream = resolved.streams.begin()->second;
  EXPECT_EQ(stream.url(), "http://cdn.example/v.mp4");
  EXPECT_EQ(stream.protocol(), stream_protocol::HTTP);
  EXPECT_EQ(probe.calls, QStringList{"http http://cdn.example/v.mp4 UA-2"});

  // Here the link equals the URL that site() asks for, so the resolver declines. In the first
  // answer the two addresses differ, and the linked file is played.
  auto itself = site(json(R"({"outcome": "resolved", "info": {"direct": true, "url": "https://site.example/v/1",
      "formats": [{"url": "https://site.example/v/1", "protocol": "https"}]}})"),
                     probe);
  EXPECT_THROW(itself.resolve(), NoResolverPlugin);
}

// DASH manifests go to libVLC's own DASH reader, unproxied.
TEST(LiveExtractorResolver, ADashStreamPlaysItsManifestDirectly) {
  RecordingProbe probe;
  auto resolver = live(live_answer(R"([{"name": "180p", "url": "http://h/manifest.mpd", "type": "dash",
      "is_hls": false, "is_multi": false, "substreams": []}])"),
                       probe);
  const Streams streams = resolver.streams();
  ASSERT_EQ(streams.size(), 1);
  EXPECT_EQ(streams.begin()->first, "180p");
  EXPECT_EQ(streams.begin()->second.url(), "http://h/manifest.mpd");
  // is_hls is false here just as for a plain HTTP stream, which gets "http", so that flag alone
  // does not settle the protocol.
  EXPECT_EQ(streams.begin()->second.protocol(), stream_protocol::DIRECT);
}

}  // namespace
