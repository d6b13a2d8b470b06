/*
 * Tests how a URL is turned into playable streams: which resolvers are asked, in what order, and
 * what the caller is told on failure. FakeNetwork stands in for the extractor bridge and the
 * probes: a test gives it canned JSON answers, takes a ResolutionEnvironment from it and passes
 * that to resolve_url or resolve_url_reporting. It then compares the recorded bridge runs and the
 * statuses, streams or failure texts. One test puts a real probe back and points it at a local
 * HTTP server.
 */
#include "utils/url_resolve/url_resolution.h"

#include "common/local_http_server.h"
#include "utils/cancellation.h"
#include "utils/url_resolve/liveness_probe.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/url_resolve/resolver_errors.h"
#include "utils/log_capture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <map>

namespace {

using R = URLResolver;

// Declines the URL, so the fake bridge goes on to the next extractor within the same run.
const char* const LIVE_NO_PLUGIN = R"({"extractor": "live_extractor", "outcome": "no_plugin"})";
const char* const SITE_UNSUPPORTED = R"({"extractor": "site_extractor", "outcome": "unsupported"})";
const char* const SITE_OFFLINE = R"({"extractor": "site_extractor", "outcome": "offline", "message": "offline"})";
// Resolved, yet without formats: there is no stream to take from this answer. Its outcome still
// ends the bridge run.
const char* const SITE_DIRECT =
    R"({"extractor": "site_extractor", "outcome": "resolved", "info": {"direct": true, "formats": []}})";
const char* const LIVE_HTTP = R"({"extractor": "live_extractor", "outcome": "resolved", "plugin": "p", "title": "T",
    "headers": {}, "streams": [{"name": "live", "url": "http://h/s", "type": "http", "is_hls": false,
    "is_multi": false, "substreams": []}]})";

// A bridge that answers each extractor from a table, stopping as the real one does, and records
// every run; probes that say "not live" or fail as told.
struct FakeNetwork {
  // Keyed by extractor name. Asking for an extractor without an entry makes at() throw
  // std::out_of_range, so the tests fill in both.
  std::map<std::string, const char*> answers;
  // Each entry is the whole list asked for in one run, including extractors after the one that
  // ended it.
  std::vector<QStringList> runs;
  // How the probes fail: not at all, their request, or on a stream encrypted as no player here decrypts.
  enum class ProbeFailure { NONE, REQUEST, ENCRYPTION } probe_failure = ProbeFailure::NONE;

  // The lambdas in the result capture this, so the FakeNetwork must outlive the environment and
  // must not move. They read answers and probe_failure when called, so both may still change after
  // this returns.
  ResolutionEnvironment environment(R priority = R::LIVE_EXTRACTOR, ResolverPatterns patterns = {}) {
    ResolutionEnvironment environment;
    environment.priority = priority;
    environment.patterns = std::move(patterns);
    const auto probe = [this](const QString& url, const HeaderMap&) {
      if (probe_failure == ProbeFailure::REQUEST) throw HttpRequestError(url, "connection refused");
      if (probe_failure == ProbeFailure::ENCRYPTION) throw UnplayableEncryption("SAMPLE-AES");
      return false;
    };
    // One function fills both places, so probe_failure applies whichever of the two is called.
    environment.probe = {probe, probe};
    environment.run_bridge = [this](const QString&, const QStringList& extractors) {
      runs.push_back(extractors);
      QJsonArray out;
      for (const QString& extractor : extractors) {
        const QJsonObject answer = QJsonDocument::fromJson(answers.at(extractor.toStdString())).object();
        out.append(answer);
        const QString outcome = answer.value("outcome").toString();
        // Either outcome settles the run. With SITE_DIRECT asked first, the live extractor is not
        // answered here, which is why the table below expects a second run for it alone.
        if (outcome == "resolved" || outcome == "offline") break;
      }
      return out;
    };
    return environment;
  }
};

TEST(URLResolution, ResolversAreTriedInOrderWithTheirStatusesUntilOneGivesStreams) {
  const QString url = "http://127.0.0.1:1/clip.mp4";
  const struct {
    const char* name;
    R priority;
    ResolverPatterns patterns;
    const char* live;
    const char* site;
    std::vector<QStringList> runs;
    QStringList statuses;
    const char* stream_url;
  } cases[] = {
      {"both extractors decline: one bridge run, then played directly",
       R::LIVE_EXTRACTOR,
       {},
       LIVE_NO_PLUGIN,
       SITE_UNSUPPORTED,
       {{"live_extractor", "site_extractor"}},
       {"Picking URL resolvers", "Resolving URL via Streamlink", "Resolving URL via yt-dlp", "Playing URL directly"},
       "http://127.0.0.1:1/clip.mp4"},
      {"a direct link from the web-video extractor goes on to the live one in a second run",
       R::SITE_EXTRACTOR,
       {},
       LIVE_HTTP,
       SITE_DIRECT,
       {{"site_extractor", "live_extractor"}, {"live_extractor"}},
       {"Picking URL resolvers", "Resolving URL via yt-dlp", "Resolving URL via Streamlink"},
       "http://h/s"},
      {"a pattern naming the direct resolver asks no extractor",
       R::LIVE_EXTRACTOR,
       ResolverPatterns{{{"127.0.0.1", ResolverPatternType::WILDCARD_HOST, R::DIRECT}}},
       LIVE_HTTP,
       SITE_UNSUPPORTED,
       {},
       {"Picking URL resolvers", "Playing URL directly"},
       "http://127.0.0.1:1/clip.mp4"},
  };
  // A new FakeNetwork for each case, so that its list of runs starts empty.
  for (const auto& c : cases) {
    FakeNetwork network;
    network.answers = {{"live_extractor", c.live}, {"site_extractor", c.site}};
    QStringList statuses;
    const ResolvedVideo video =
        resolve_url(url, network.environment(c.priority, c.patterns), [&](const QString& text) { statuses << text; });
    EXPECT_EQ(network.runs, c.runs) << c.name;
    // Statuses follow the resolvers, not the bridge runs: the first case has a single run but a
    // status for each of its two extractors.
    EXPECT_EQ(statuses, c.statuses) << c.name;
    // Ends the test when there is no stream, since the next line dereferences best().
    ASSERT_TRUE(video.streams.best()) << c.name;
    EXPECT_EQ(video.streams.best()->second.url(), c.stream_url) << c.name;
  }
}

TEST(URLResolution, ADirectURLIsOneGenericStreamTitledWithTheURL) {
  FakeNetwork network;
  // The site extractor's answer carries no formats, so the one stream expected below is made from
  // the URL itself.
  network.answers = {{"live_extractor", LIVE_NO_PLUGIN}, {"site_extractor", SITE_DIRECT}};
  const QString url = "http://127.0.0.1:1/clip.mp4";
  const ResolvedVideo video = resolve_url(url, network.environment(), [](const QString&) {});
  // Compares the whole value, so an additional stream or a different title fails too.
  EXPECT_EQ(video, (ResolvedVideo{url, false, Streams{{"generic", Stream(url, "direct")}}}));
}

TEST(URLResolution, FailuresEndTheResolutionWithTheirTextsAndLogLines) {
  // An unclosed group, so the expression cannot compile. The case that uses it expects no bridge
  // run at all.
  const ResolverPatterns bad_regex{{{"(", ResolverPatternType::REGEX, R::DIRECT}}};
  using P = FakeNetwork::ProbeFailure;
  // The field failure is the text handed to the caller, log_line the start of a message that must
  // be logged. They differ where the caller gets only a general text: a refused request gives
  // "Failed to resolve URL", while the log names the URL.
  const struct {
    const char* name;
    QString url;
    R priority;
    ResolverPatterns patterns;
    FakeNetwork::ProbeFailure probe_failure;
    const char* failure;
    const char* log_line;
    std::vector<QStringList> runs;
  } cases[] = {
      {"offline stops before the direct resolver",
       "https://x.example/ch",
       R::SITE_EXTRACTOR,
       {},
       P::NONE,
       "Stream is offline",
       "Stream is offline",
       {{"site_extractor", "live_extractor"}}},
      {"a YouTube URL goes to the web-video extractor alone, whatever the settings",
       "https://youtu.be/abcdefghijk",
       R::DIRECT,
       ResolverPatterns{{{"*", ResolverPatternType::WILDCARD_URL, R::LIVE_EXTRACTOR}}},
       P::NONE,
       "Failed to resolve URL",
       "No resolver could handle https://youtu.be/abcdefghijk",
       {{"site_extractor"}}},
      {"the live-stream extractor's own form goes to it alone, whatever the settings",
       "hls://http://x.example/live.m3u8",
       R::DIRECT,
       ResolverPatterns{{{"*", ResolverPatternType::WILDCARD_URL, R::SITE_EXTRACTOR}}},
       P::NONE,
       "Failed to resolve URL",
       "No resolver could handle hls://http://x.example/live.m3u8",
       {{"live_extractor"}}},
      {"a request the direct resolver cannot make",
       "https://x.example/v.mp4",
       R::DIRECT,
       {},
       P::REQUEST,
       "Failed to resolve URL",
       "Cannot open URL https://x.example/v.mp4",
       {}},
      {"a stream encrypted as no player here decrypts",
       "https://x.example/v.m3u8",
       R::DIRECT,
       {},
       P::ENCRYPTION,
       "Unsupported stream encryption",
       "Cannot play HLS encrypted with SAMPLE-AES",
       {}},
      {"a regular expression that does not compile",
       "https://x.example/",
       R::LIVE_EXTRACTOR,
       bad_regex,
       P::NONE,
       "Failed to resolve URL",
       "URL resolver exception",
       {}},
  };
  for (const auto& c : cases) {
    LogCapture log;
    FakeNetwork network;
    network.answers = {{"live_extractor", LIVE_NO_PLUGIN},
                       {"site_extractor", c.priority == R::SITE_EXTRACTOR ? SITE_OFFLINE : SITE_UNSUPPORTED}};
    network.probe_failure = c.probe_failure;
    QStringList failures;
    // Where resolve_url throws, this passes a text to the failure callback and returns an empty
    // optional.
    const std::optional<ResolvedVideo> video = resolve_url_reporting(
        c.url, network.environment(c.priority, c.patterns), [](const QString&) {},
        [&](const QString& text) { failures << text; }, Logger("VideoURLResolverWorker"));
    EXPECT_FALSE(video) << c.name;
    // Comparing with a list of one also proves that the failure was reported exactly once.
    EXPECT_EQ(failures, QStringList{c.failure}) << c.name;
    EXPECT_EQ(network.runs, c.runs) << c.name;
    bool is_logged = false;
    // Only the beginning is compared, so details may follow it in the message.
    for (const QString& message : log.messages()) is_logged = is_logged || message.startsWith(c.log_line);
    EXPECT_TRUE(is_logged) << c.name << "\n" << log.text().toStdString();
  }
}

// With the real probe against a real server: the cell names the status, with the server's own
// reason phrase.
TEST(URLResolution, AnHTTPErrorStatusIsNamedWithItsReason) {
  LocalHttpServer server;
  // The last row has the phrase "Status" instead of the standard "Bad Gateway", so a text looked
  // up from the code and not taken from the response would fail.
  const struct {
    int status;
    const char* failure;
  } cases[] = {
      {403, "HTTP 403: Forbidden"},
      {404, "HTTP 404: Not Found"},
      {500, "HTTP 500: Internal Server Error"},
      {502, "HTTP 502: Status"},
  };
  for (const auto& c : cases) {
    const QString path = QStringLiteral("/refused-%1.mp4").arg(c.status);
    server.serve_text(path, "refused", "text/plain", c.status);
    FakeNetwork network;
    // Both extractors decline, so the resolution gets as far as the direct resolver and its probe.
    network.answers = {{"live_extractor", LIVE_NO_PLUGIN}, {"site_extractor", SITE_UNSUPPORTED}};
    ResolutionEnvironment environment = network.environment();
    // Replaces the probes alone; the bridge stays fake, so no extractor is started.
    environment.probe = make_liveness_probe(std::make_shared<Cancellation>());
    QStringList failures;
    const std::optional<ResolvedVideo> video = resolve_url_reporting(
        server.url(path), environment, [](const QString&) {}, [&](const QString& text) { failures << text; },
        Logger("VideoURLResolverWorker"));
    EXPECT_FALSE(video) << c.status;
    EXPECT_EQ(failures, QStringList{c.failure});
  }
}

// With DIRECT as the priority and no patterns, an ordinary URL does not reach the bridge. A
// recorded run therefore means that the URL was recognised and sent to an extractor in spite of
// the settings.
TEST(URLResolution, YouTubeURLFamiliesAreRecognised) {
  const struct {
    const char* url;
    // The false rows are near misses: a channel page, a host that merely ends in "youtube.com",
    // and a YouTube address inside another site's query.
    bool is_youtube;
  } cases[] = {
      {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", true},
      {"https://m.youtube.com/watch?feature=share&v=dQw4w9WgXcQ", true},
      {"https://youtu.be/dQw4w9WgXcQ", true},
      {"https://www.youtube.com/shorts/dQw4w9WgXcQ", true},
      {"https://www.youtube.com/embed/live_stream?channel=UC123", true},
      {"https://www.youtube.com/clip/UgkxAbCd", true},
      {"https://www.youtube.com/@somechannel", false},
      {"https://notyoutube.com/watch?v=dQw4w9WgXcQ", false},
      {"https://example.com/?u=https://youtu.be/x", false},
  };
  for (const auto& c : cases) {
    FakeNetwork network;
    network.answers = {{"live_extractor", LIVE_NO_PLUGIN}, {"site_extractor", SITE_UNSUPPORTED}};
    try {
      // A recognised URL fails here because its only extractor declines. The exception is
      // expected; what counts is the run recorded before it.
      resolve_url(c.url, network.environment(R::DIRECT), [](const QString&) {});
    } catch (const BadURLException&) {}
    EXPECT_EQ(!network.runs.empty(), c.is_youtube) << c.url;
  }
}

}  // namespace
