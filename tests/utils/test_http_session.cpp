/*
 * Runs the head and line requests of HttpSession, and the live-or-not probes that use it, against
 * a LocalHttpServer. A test first registers paths on the server, then hands server.url(path) to
 * the session or probe, and checks the answer, the exception or the requests the server recorded.
 * Tests that look into an exception call ADD_FAILURE right after the request, so that a call which
 * wrongly succeeds also fails the test.
 */
#include "common/local_http_server.h"
#include "common/qt_printers.h"
#include "utils/cancellation.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/url_resolve/liveness.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

const QByteArray PLAYLIST_TYPE = "application/vnd.apple.mpegurl";

// Gives only the segment entries: 2 yields "#EXTINF:2.0,", "seg0.ts", "#EXTINF:2.0,", "seg1.ts",
// one to a line. The header and the end tag are left to the caller, since the end tag is what the
// live cases turn on.
QByteArray segments(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += "#EXTINF:2.0,\nseg" + QByteArray::number(i) + ".ts\n";
  return text;
}

// GoogleTest builds a new fixture for each test, so registered paths, recorded requests and
// session headers do not carry over. Members are destroyed in reverse order, so the session goes
// before the server it talked to.
class HttpSessionTest : public ::testing::Test {
 protected:
  LocalHttpServer server;
  HttpSession session;
};

// "0" is a known length of zero and must stay distinct from an absent one. A number with trailing
// text or a minus sign counts as absent, not as 12 or -5.
TEST(HttpHead, ContentLengthIsAbsentWhenMissingOrUnparsable) {
  const struct {
    const char* value;
    std::optional<qint64> length;
  } cases[] = {{nullptr, std::nullopt}, {"1234", 1234}, {"0", 0}, {"12ab", std::nullopt}, {"-5", std::nullopt}};
  for (const auto& c : cases) {
    HttpHead head;
    if (c.value) head.headers[QStringLiteral("content-length")] = QString::fromLatin1(c.value);
    EXPECT_EQ(head.content_length(), c.length) << (c.value ? c.value : "(missing)");
  }
}

TEST_F(HttpSessionTest, DefaultAndExtraHeadersReachTheServerAndExtraOnesWin) {
  server.serve_text("/first", "text", "text/plain");
  server.serve_text("/second", "text", "text/plain");
  // Set once on the session and sent without being named in the request, unlike the headers passed
  // to get_head, which hold for that one request.
  session.headers()[QStringLiteral("X-Session")] = QStringLiteral("from session");
  session.get_head(server.url("/first"), {{"user-agent", "probe/1"}, {"X-Extra", "from request"}});
  session.get_head(server.url("/second"), {{"X-Second", "yes"}});

  const HeaderMap first = server.first_request_to("/first").value().headers;
  EXPECT_EQ(first.value("user-agent"), "probe/1");
  EXPECT_EQ(first.value("accept"), "*/*");
  EXPECT_EQ(first.value("x-session"), "from session");
  EXPECT_EQ(first.value("x-extra"), "from request");
  // Lengths must be those of the real bytes.
  EXPECT_FALSE(first.contains("accept-encoding"));
  // The second request passes no user agent, so the session's default must be back and X-Extra
  // must be gone: extras of one request may not stick to the session.
  const HeaderMap second = server.first_request_to("/second").value().headers;
  EXPECT_TRUE(second.value("user-agent").startsWith("Mozilla/5.0")) << second.value("user-agent").toStdString();
  EXPECT_FALSE(second.contains("x-extra"));
  EXPECT_EQ(second.value("x-second"), "yes");
}

TEST_F(HttpSessionTest, AMediaFileIsLiveExactlyWhenServedWithoutALength) {
  const QString clip = QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4");
  // The same clip is served twice and only the last argument differs, so neither the file nor its
  // content type can explain the two results.
  server.serve_file("/sized.mp4", clip, "video/mp4");
  server.serve_file("/unsized.mp4", clip, "video/mp4", false);
  EXPECT_FALSE(is_http_live_stream(server.url("/sized.mp4"), session));
  EXPECT_TRUE(is_http_live_stream(server.url("/unsized.mp4"), session));
  // A live source sends its body for ever: the probe must not wait for it.
  server.serve_head_only("/endless.ts", "video/mp2t");
  EXPECT_TRUE(is_http_live_stream(server.url("/endless.ts"), session));
}

TEST_F(HttpSessionTest, AnHtmlPageIsNoMedia) {
  server.serve_text("/page", "<html><body>hello</body></html>", "text/html; charset=utf-8");
  const QString url = server.url("/page");
  try {
    is_http_live_stream(url, session);
    ADD_FAILURE() << "a page passed";
  } catch (const BadURLException& error) {
    EXPECT_EQ(QString::fromStdString(error.what()), "URL returned html page " + url);
  }
}

TEST_F(HttpSessionTest, RedirectsAreFollowedUpToTen) {
  server.serve_text("/final", "done", "text/plain");
  // Builds the chain hop0, hop1, up to hop10, then /final, with 302 on even hops and 301 on odd
  // ones. Starting at hop1 takes exactly ten redirects; starting at hop0 takes eleven and must
  // throw.
  for (int i = 0; i < 11; ++i)
    server.serve_redirect(QStringLiteral("/hop%1").arg(i),
                          i == 10 ? QByteArrayLiteral("/final") : "/hop" + QByteArray::number(i + 1),
                          i % 2 ? 301 : 302);
  const HttpHead head = session.get_head(server.url("/hop1"));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.url, server.url("/final"));
  // "done" has four bytes: the length comes from the final answer, not from a redirect on the way.
  EXPECT_EQ(head.content_length(), 4);
  EXPECT_THROW(session.get_head(server.url("/hop0")), HttpRequestError);
}

// Status 0 marks a failure that has no HTTP error status. An unsupported scheme is refused both as
// the first URL and as a redirect target, and then the 302 that led there is not reported as the
// status.
TEST_F(HttpSessionTest, FailedRequestsThrowWithTheirReasonAndStatus) {
  server.serve_redirect("/to-ftp", "ftp://127.0.0.1/file");
  server.serve_redirect("/to-file", "file:///etc/hostname");
  const struct {
    QString url;
    long status;
    const char* reason;
  } cases[] = {
      {server.url("/missing"), 404, "HTTP 404"},
      {server.url("/to-ftp"), 0, "\"ftp\" not supported"},
      {server.url("/to-file"), 0, "\"file\" not supported"},
      {"file:///etc/hostname", 0, "\"file\" not supported"},
      {QStringLiteral("ftp://127.0.0.1:%1/file").arg(server.port()), 0, "\"ftp\" not supported"},
  };
  for (const auto& c : cases) {
    try {
      session.get_head(c.url);
      ADD_FAILURE() << "no failure for " << c.url.toStdString();
    } catch (const HttpRequestError& error) {
      EXPECT_EQ(error.status(), c.status) << c.url.toStdString();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

// The limit counts lines: with 2, "a\r\nb\nc\n" stops before "c" and keeps both kinds of line end.
// A last line without a line end is returned as it is, a limit above the line count is harmless,
// and the bytes are decoded as UTF-8.
TEST_F(HttpSessionTest, ReadLinesKeepsTheirOwnLineEnds) {
  const struct {
    QByteArray body;
    int max_lines;
    QString lines;
  } cases[] = {
      {"a\r\nb\nc\n", 2, "a\r\nb\n"},
      {"a\nb", 5, "a\nb"},
      {"gr\xc3\xbc\xc3\x9f\n", 1, QString::fromUtf8("gr\xc3\xbc\xc3\x9f\n")},
      {"", 3, ""},
  };
  for (const auto& c : cases) {
    // Each case registers the same path again, so the newest body has to replace the one before.
    server.serve_text("/lines", c.body, "text/plain");
    EXPECT_EQ(session.read_lines(server.url("/lines"), c.max_lines), c.lines) << c.body.toStdString();
  }
}

// In neither case can the line limit stop the read. The first body is 8 MiB without a line end, so
// the 64 KiB bound has to cut it. The second has 4194304 short lines, below the allowed 10485760,
// so the 1 MiB bound on the whole text has to.
TEST_F(HttpSessionTest, AGiantLineOrBodyIsReadOnlyUpToItsBound) {
  const struct {
    QByteArray body;
    int max_lines;
    int bound;
  } cases[] = {
      {QByteArray(8 << 20, 'x'), 20, 64 << 10},
      {QByteArray("x\n").repeated(4 << 20), 10 << 20, 1 << 20},
  };
  for (const auto& c : cases) {
    server.serve_text("/giant", c.body, "text/plain");
    const QString lines = session.read_lines(server.url("/giant"), c.max_lines);
    EXPECT_TRUE(lines.startsWith("x"));
    EXPECT_LE(lines.size(), c.bound);
  }
}

TEST_F(HttpSessionTest, TheWholePlaylistDecidesWhetherItIsLiveAMasterByItsFirstVariant) {
  const QByteArray live = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n" + segments(3);
  const QByteArray vod = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + segments(40) + "#EXT-X-ENDLIST\n";
  server.serve_text("/live.m3u8", live, PLAYLIST_TYPE);
  server.serve_text("/vod.m3u8", vod, PLAYLIST_TYPE);
  // The 50000 segments take 1238890 bytes, which puts the end tag beyond 1 MiB. In the two mixed
  // masters the first variant has the lower bandwidth, so choosing by bandwidth would turn both
  // results round. The last master names itself: the probe must stop there instead of following it
  // for ever.
  const struct {
    QByteArray playlist;
    bool live;
  } cases[] = {
      {live, true},
      // The end tag far below the first lines, and below the first MiB.
      {vod, false},
      {"#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + segments(50000) + "#EXT-X-ENDLIST\n", false},
      {"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlive.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=2\nvod.m3u8\n", true},
      {"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nvod.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=2\nlive.m3u8\n", false},
      // A master naming a master plays nothing live.
      {"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nplaylist.m3u8\n", false},
  };
  for (const auto& c : cases) {
    server.serve_text("/playlist.m3u8", c.playlist, PLAYLIST_TYPE);
    EXPECT_EQ(is_hls_live_stream(server.url("/playlist.m3u8"), session), c.live) << c.playlist.toStdString();
  }
}

TEST_F(HttpSessionTest, APlaylistEncryptedAsNoPlayerHereDecryptsFailsItsProbe) {
  const QByteArray sample_aes =
      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
      "#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"key?token=secret\"\n" +
      segments(2) + "#EXT-X-ENDLIST\n";
  server.serve_text("/sample.m3u8", sample_aes, PLAYLIST_TYPE);
  server.serve_text(
      "/aes.m3u8",
      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-KEY:METHOD=AES-128,URI=\"key\"\n" + segments(2) + "#EXT-X-ENDLIST\n",
      PLAYLIST_TYPE);
  // This master carries no key tag, so the refusal has to come from the variant it names. The next
  // playlist is the reverse: its variant is acceptable and its own session key is refused.
  server.serve_text("/master.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nsample.m3u8\n", PLAYLIST_TYPE);
  server.serve_text("/session-key.m3u8",
                    "#EXTM3U\n#EXT-X-SESSION-KEY:METHOD=SAMPLE-AES,URI=\"skd://k\"\n"
                    "#EXT-X-STREAM-INF:BANDWIDTH=1\naes.m3u8\n",
                    PLAYLIST_TYPE);
  // AES-128 passes the probe, and the end tag makes the result false. This is also the single
  // request for /aes.m3u8 that the count at the end expects.
  EXPECT_FALSE(is_hls_live_stream(server.url("/aes.m3u8"), session));
  for (const char* path : {"/sample.m3u8", "/master.m3u8", "/session-key.m3u8"}) {
    try {
      is_hls_live_stream(server.url(path), session);
      ADD_FAILURE() << path << " passed";
    } catch (const UnplayableEncryption& refused) { EXPECT_EQ(refused.method(), "SAMPLE-AES") << path; }
  }
  EXPECT_EQ(server.requests_to("/aes.m3u8").size(), 1u) << "a refused session key decides before the variant";
}

TEST_F(HttpSessionTest, ASilentServerTimesOut) {
  server.serve_silent("/silent");
  // Each row has one short limit, so only that one can end the request: first the wait without
  // data, then the third limit, with the idle one far away at 30000.
  const struct {
    HttpTimeouts timeouts;
    const char* reason;
  } cases[] = {{{10000, 300, 30000}, "timed out after 300 ms without data"}, {{10000, 30000, 300}, "timed out"}};
  for (const auto& c : cases) {
    const HttpSession impatient(nullptr, c.timeouts);
    try {
      impatient.get_head(server.url("/silent"));
      ADD_FAILURE() << "a silent server answered";
    } catch (const HttpRequestError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST_F(HttpSessionTest, CancellingFromAnotherThreadEndsAWaitingRequest) {
  server.serve_silent("/silent");
  const auto cancel = std::make_shared<Cancellation>();
  const HttpSession cancellable(cancel);
  // Waits until the server has seen the request, so that the cancel meets one already waiting for
  // its answer. The ten-second deadline lets the thread finish even if no request arrives.
  std::thread canceller([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.first_request_to("/silent") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cancel->cancel();
  });
  // EXPECT_THROW does not leave the test when it fails, so the join below is still reached;
  // destroying a joinable std::thread would end the program.
  EXPECT_THROW(cancellable.read_lines(server.url("/silent"), 20), OperationCancelled);
  canceller.join();
}

}  // namespace
