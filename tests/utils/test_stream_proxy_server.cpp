/*
 * Drives the local stream proxy over real loopback sockets: a test registers a stream, receives a
 * signed local URL and fetches it as a player would, while an HTTP server in the same process
 * stands in for the site. The raw answer is then compared with what upstream served, and
 * upstream's record of requests shows what the proxy asked for and with which headers. The helpers
 * form a chain: one builds the request, one exchanges raw bytes, and others split the answer into
 * status, body and chunks. Clients that keep still probe the deadlines and the limit on
 * connections, and captured logs show which secrets stay out of them.
 */
#include "utils/stream_proxy/stream_proxy.h"
#include "utils/stream_proxy/proxy_connection.h"
#include "common/local_http_server.h"
#include "utils/log_capture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One request over a fresh connection; everything the server sends until it closes, or until
// nothing came for the bound.
QByteArray exchange(quint16 port, const QByteArray& request, int quiet_ms = 20000) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Stays empty when connecting or sending fails, so the failure shows in the caller's comparison.
  QByteArray answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size()) {
    pollfd wait{fd, POLLIN, 0};
    char buffer[65536];
    // The bound starts anew with each piece, so it limits silence and not the whole exchange: a
    // long body may take far longer than quiet_ms.
    while (::poll(&wait, 1, quiet_ms) > 0) {
      const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
      // Zero means that the server closed the connection, a negative value that it broke; either
      // way the bytes received so far are the answer.
      if (got <= 0) break;
      answer.append(buffer, static_cast<int>(got));
    }
  }
  ::close(fd);
  return answer;
}

// Without scheme and authority the URL is the path and query that a request line carries.
// "Connection: close" makes the server end the connection after its answer; otherwise exchange()
// would sit out its quiet bound. Each extra header must bring its own line end. The agent
// player/1.0 is there to be replaced by the session's.
QByteArray get(const QString& local_url, const QByteArray& extra_headers = {}) {
  const QUrl url(local_url);
  return exchange(static_cast<quint16>(url.port()), "GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                                                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: player/1.0\r\n" +
                                                        extra_headers + "Connection: close\r\n\r\n");
}

// Needs an answer with a complete head: the body starts four bytes after the index of the blank
// line's separator.
QByteArray body_of(const QByteArray& answer) { return answer.mid(answer.indexOf("\r\n\r\n") + 4); }
QByteArray status_line(const QByteArray& answer) { return answer.left(answer.indexOf("\r\n")); }

// The pieces of a chunked body joined; nothing when its framing is broken, a size is not in
// upper-case hexadecimal or the last, empty piece is missing.
std::optional<QByteArray> unframed(const QByteArray& framed) {
  QByteArray joined;
  // The position always stands at the start of a size line. For "3\r\nabc\r\n0\r\n\r\n" the first
  // line ends at 1 and the piece at 1 + 2 + 3 = 6, so the next size line starts at 8. There the
  // size is 0, its piece ends at 11, and 11 + 2 = 13 is the whole length.
  for (int at = 0;;) {
    const int line_end = framed.indexOf("\r\n", at);
    // Covers both a missing line end, where the index is -1, and an empty size line.
    if (line_end <= at) return std::nullopt;
    const QByteArray size_text = framed.mid(at, line_end - at);
    bool is_number = false;
    const int size = size_text.toInt(&is_number, 16);
    const int piece_end = line_end + 2 + size;
    // toInt() also reads lower-case digits, so the text is compared with its upper-case form: "1F"
    // passes and "1f" does not.
    if (!is_number || size_text != size_text.toUpper() || framed.mid(piece_end, 2) != "\r\n") return std::nullopt;
    // The empty piece must be the very end; bytes after it count as broken framing.
    if (size == 0) return piece_end + 2 == framed.size() ? std::optional<QByteArray>(joined) : std::nullopt;
    joined.append(framed.constData() + line_end + 2, size);
    at = piece_end + 2;
  }
}

QString media(const char* name) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(name); }

class StreamProxyServerTest : public ::testing::Test {
 protected:
  // Starts the proxy before each test body, so the tests can register streams and connect at once.
  void SetUp() override { proxy.start(); }

  // Streams made with the default agent share service name and headers, and so share a session;
  // passing another agent gives a session of its own.
  Stream stream(const QString& path, const QString& protocol, const QString& agent = "agent-of-the-site") {
    return Stream(upstream.url(path), protocol, false,
                  StreamSessionOpts("site_extractor-test", {{"User-Agent", agent}}));
  }

  // Members are destroyed in reverse order, so upstream outlives the proxy that may still hold
  // connections to it.
  LocalHttpServer upstream;
  StreamProxy proxy;
  // Refers into the proxy and therefore has to be declared after it.
  StreamProxyServer& server = proxy.server();
};

TEST_F(StreamProxyServerTest, LocalURLsNameSessionsByServiceAndHeadersAndCarryASignature) {
  const QString first = server.add_stream(stream("/a", "http"));
  // Another path and another protocol, but the same service and headers as the first, so the
  // session must be the same.
  const QString second = server.add_stream(stream("/b", "hls_proxy"));
  const QString other_headers = server.add_stream(stream("/a", "http", "another agent"));
  const QUrlQuery query(QUrl(first).query());
  EXPECT_TRUE(first.startsWith(server.base_url() + "/?url="));
  EXPECT_EQ(query.queryItemValue("protocol"), "http");
  EXPECT_EQ(QUrlQuery(QUrl(second).query()).queryItemValue("session_id"), query.queryItemValue("session_id"));
  EXPECT_NE(QUrlQuery(QUrl(other_headers).query()).queryItemValue("session_id"), query.queryItemValue("session_id"));
  EXPECT_EQ(query.queryItemValue("sig").size(), 64);

  // A stream with audio of its own has more than one upstream address, so its local URL names it
  // by an identifier instead of carrying a url and a protocol.
  Stream muxed(upstream.url("/v.m3u8"), "hls_proxy", false, StreamSessionOpts("s"),
               Streams{{"Audio 0", Stream(upstream.url("/a0.m3u8"), "hls_proxy", true, StreamSessionOpts("s"))}});
  const QStringList keys = {"stream_id", "session_id", "sig"};
  QStringList muxed_keys;
  for (const auto& item : QUrlQuery(QUrl(server.add_stream(muxed)).query()).queryItems()) muxed_keys << item.first;
  EXPECT_EQ(muxed_keys, keys);
}

TEST_F(StreamProxyServerTest, ProgressiveRelayCarriesTheSessionHeadersAndTheClientsRange) {
  upstream.serve_file("/clip.mp4", media("clip.mp4"), "video/mp4");
  const QString local = server.add_stream(stream("/clip.mp4", "http"));
  QFile file(media("clip.mp4"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file on disk is the reference for both answers: all of it for the plain request, and
  // everything from byte 100 on for the ranged one.
  const QByteArray whole = file.readAll();

  const QByteArray full = get(local);
  EXPECT_EQ(status_line(full), "HTTP/1.1 200 OK");
  EXPECT_EQ(body_of(full), whole);

  const QByteArray part = get(local, "Range: bytes=100-\r\n");
  EXPECT_EQ(status_line(part), "HTTP/1.1 206 Partial Content");
  EXPECT_TRUE(part.contains("Content-Range: bytes 100-")) << part.left(400).toStdString();
  EXPECT_EQ(body_of(part), whole.mid(100));
  const auto requests = upstream.requests_to("/clip.mp4");
  ASSERT_EQ(requests.size(), 2u);
  // Requests are looked at in the order they were made, so index 1 is the ranged one. Its header
  // must reach upstream unchanged.
  EXPECT_EQ(requests[1].headers.value("range"), "bytes=100-");
  // get() sends player/1.0, so finding the site's agent shows that the session's header replaced
  // the client's.
  for (const auto& request : requests) EXPECT_EQ(request.headers.value("user-agent"), "agent-of-the-site");
}

TEST_F(StreamProxyServerTest, CredentialsAreForwardedUpstreamButNeverLogged) {
  LogCapture log;
  upstream.serve_text("/private", "ok", "text/plain");
  const QByteArray answer = get(server.add_stream(stream("/private", "http")),
                                "Cookie: token=cookie-secret\r\nAuthorization: Bearer auth-secret\r\n");
  EXPECT_EQ(body_of(answer), "ok");
  ASSERT_EQ(upstream.requests_to("/private").size(), 1u);
  EXPECT_EQ(upstream.requests_to("/private")[0].headers.value("authorization"), "Bearer auth-secret");
  // Looks for the value inside the header, which may hold other cookies as well.
  EXPECT_TRUE(upstream.requests_to("/private")[0].headers.value("cookie").contains("cookie-secret"));
  // Without this check the two below would also pass on an empty log.
  EXPECT_TRUE(log.text().contains("Received request: /")) << "the request was logged";
  EXPECT_FALSE(log.text().contains("cookie-secret"));
  EXPECT_FALSE(log.text().contains("auth-secret"));
}

TEST_F(StreamProxyServerTest, RequestsTheProxyDidNotIssueNeverReachUpstream) {
  LogCapture log;
  upstream.serve_file("/clip.mp4", media("clip.mp4"), "video/mp4");
  const QString local = server.add_stream(stream("/clip.mp4", "http"));
  QUrlQuery query(QUrl(local).query());
  const QString session = query.queryItemValue("session_id");
  // Builds a local URL of the proxy's own shape around a session that exists, so only the address
  // and the signature are left to refuse it.
  const auto with = [&](const QString& url, const QString& sig) {
    QUrlQuery forged;
    forged.addQueryItem("url", url);
    forged.addQueryItem("protocol", "http");
    forged.addQueryItem("session_id", session);
    if (!sig.isEmpty()) forged.addQueryItem("sig", sig);
    return server.base_url() + "/?" + forged.toString(QUrl::FullyEncoded);
  };
  // In turn: a valid signature on another address, no signature, a made-up signature on the right
  // address, and a signature borrowed for an unknown key. The last case has no signature either
  // and still gets 404, because its session is unknown.
  const struct {
    QString local;
    QByteArray status;
  } cases[] = {
      {with(upstream.url("/secret"), query.queryItemValue("sig")), "HTTP/1.1 403 Forbidden"},
      {with(upstream.url("/secret"), ""), "HTTP/1.1 403 Forbidden"},
      {with(upstream.url("/clip.mp4"), QString(64, 'a')), "HTTP/1.1 403 Forbidden"},
      {server.base_url() + "/?key_id=" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "&session_id=" + session +
           "&sig=" + query.queryItemValue("sig"),
       "HTTP/1.1 403 Forbidden"},
      {server.base_url() + "/?url=x&protocol=http&session_id=00000000-0000-0000-0000-000000000000",
       "HTTP/1.1 404 Not Found"},
  };
  for (const auto& c : cases) EXPECT_EQ(status_line(get(c.local)), c.status) << c.local.toStdString();
  // The clip is really served upstream, so a request that slipped through would be recorded here.
  EXPECT_TRUE(upstream.requests().empty());
  const quint16 port = static_cast<quint16>(QUrl(server.base_url()).port());
  EXPECT_EQ(status_line(exchange(port, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n")),
            "HTTP/1.1 501 Not Implemented");
  // "%zz" is no percent escape, as z is not a hexadecimal digit.
  EXPECT_EQ(status_line(exchange(port, "GET /?session_id=%zz HTTP/1.1\r\nConnection: close\r\n\r\n")),
            "HTTP/1.1 400 Invalid request");
  // These escapes are well-formed but decode to the bytes C3 28: C3 opens a two-byte UTF-8
  // sequence and 28 cannot continue it.
  EXPECT_EQ(status_line(exchange(port, "GET /?session_id=%C3%28 HTTP/1.1\r\nConnection: close\r\n\r\n")),
            "HTTP/1.1 400 Invalid request");
}

TEST_F(StreamProxyServerTest, UpstreamErrorsAreRelayedWithTheirBodyAndFailuresBecome500) {
  upstream.serve_text("/denied", "no entry for you", "text/plain", 403);
  upstream.serve_silent("/silent");
  // An error that upstream did answer with is passed on, status and body alike; only a fetch that
  // yields no answer gets the proxy's own 500.
  const QByteArray denied = get(server.add_stream(stream("/denied", "http")));
  EXPECT_TRUE(status_line(denied).startsWith("HTTP/1.1 403")) << denied.toStdString();
  EXPECT_EQ(body_of(denied), "no entry for you");
  // The scheme is not HTTP, so the fetch fails without an upstream answer to relay.
  EXPECT_EQ(status_line(get(server.add_stream(Stream("ftp://127.0.0.1/x", "http", false, StreamSessionOpts("s"))))),
            "HTTP/1.1 500 Internal Server Error");
}

TEST_F(StreamProxyServerTest, AChunkedBodyIsFramedAnewAndAnEndlessPlaylistFailsWithinItsCap) {
  QByteArray body;
  // Gives 28890 bytes of numbered lines, so a piece that is lost, repeated or out of order changes
  // the joined body.
  for (int i = 0; i < 3000; ++i) body += "line " + QByteArray::number(i) + "\n";
  upstream.serve_chunked("/chunked", body, "text/plain");
  const QByteArray answer = get(server.add_stream(stream("/chunked", "http")));
  ASSERT_TRUE(answer.contains("\r\nTransfer-Encoding: chunked\r\n")) << answer.left(300).toStdString();
  EXPECT_TRUE(body_of(answer).endsWith("\r\n0\r\n\r\n"));
  // Only the joined content is compared: the proxy may cut the pieces differently from upstream.
  EXPECT_EQ(unframed(body_of(answer)), body);

  upstream.serve_endless("/endless.m3u8", "application/vnd.apple.mpegurl");
  // A clean 500 is possible only while no head has gone out, so the proxy must have hit its cap
  // before it began to answer.
  EXPECT_EQ(status_line(get(server.add_stream(stream("/endless.m3u8", "hls_proxy")))),
            "HTTP/1.1 500 Internal Server Error");
}

// The player holds an HLS segment whole, so a segment's body ends at 64 MiB: cleanly, in chunked
// coding, whether upstream's body never ends or announced a greater length; one that fits is
// relayed as it came.
TEST_F(StreamProxyServerTest, AnHLSSegmentEndsCleanlyAt64MiB) {
  constexpr int CAP = 64 * 1024 * 1024;
  // One byte over the cap is the smallest body that has to be cut, and its first 64 MiB are the
  // largest that must pass untouched.
  QByteArray longer(CAP + 1, 'a');
  // Marks every block of 4096 bytes with a digit that cycles from 0 to 9, so a dropped or repeated
  // block shows in the comparison: at 45056 the block number is 11 and the digit is 1.
  for (int i = 0; i < longer.size(); i += 4096) longer[i] = char('0' + i / 4096 % 10);
  upstream.serve_endless("/endless.ts", "video/mp2t");
  upstream.serve_text("/longer.ts", longer, "video/mp2t");
  upstream.serve_text("/fits.ts", longer.left(CAP), "video/mp2t");
  const struct {
    const char* path;
    bool is_cut;
  } cases[] = {{"/endless.ts", true}, {"/longer.ts", true}, {"/fits.ts", false}};
  for (const auto& segment : cases) {
    SCOPED_TRACE(segment.path);
    // A fresh capture for each case, so the warning of an earlier segment is not counted for a
    // later one.
    LogCapture log;
    const QByteArray answer = get(server.add_stream(stream(segment.path, "hls_segment")));
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n"));
    EXPECT_EQ(status_line(answer), "HTTP/1.1 200 OK");
    const bool is_cut =
        log.messages().contains("An HLS segment is larger than 64 MiB: only its first 64 MiB are played");
    EXPECT_EQ(is_cut, segment.is_cut);
    if (segment.is_cut) {
      EXPECT_TRUE(head.contains("\r\nTransfer-Encoding: chunked")) << head.toStdString();
      // Relaying upstream's length for the longer body would promise one byte more than is sent,
      // and the player would wait for it or take the body as broken.
      EXPECT_FALSE(head.contains("Content-Length")) << head.toStdString();
      const std::optional<QByteArray> body = unframed(body_of(answer));
      ASSERT_TRUE(body) << "the body did not end cleanly";
      EXPECT_EQ(body->size(), CAP);
      // Only this cut body has known content to compare with; the endless one is checked by size.
      // Wrapping the comparison in EXPECT_TRUE keeps a failure from printing 64 MiB, here and
      // below.
      if (segment.path == QString("/longer.ts")) EXPECT_TRUE(*body == longer.left(CAP));
    } else {
      // A segment of exactly the cap is not cut, so its announced length is true and is kept.
      EXPECT_TRUE(head.contains("\r\nContent-Length: " + QByteArray::number(CAP))) << head.toStdString();
      EXPECT_TRUE(body_of(answer) == longer.left(CAP));
    }
  }
}

TEST(StreamProxy, AnUpstreamThatNeverAnswersGets500AfterItsTimeOut) {
  LocalHttpServer upstream;
  upstream.serve_silent("/silent");
  // The waits are given to the proxy when it is built, so this test makes its own instead of using
  // the fixture. Both are far below the 20 seconds of exchange(), so the proxy gives up before the
  // client does.
  HttpTimeouts short_waits;
  short_waits.stall_ms = 500;
  short_waits.total_ms = 2000;
  StreamProxy proxy(short_waits);
  proxy.start();
  const QByteArray answer =
      get(proxy.server().add_stream(Stream(upstream.url("/silent"), "http", false, StreamSessionOpts("s"))));
  EXPECT_EQ(status_line(answer), "HTTP/1.1 500 Internal Server Error");
}

TEST_F(StreamProxyServerTest, AMediaPlaylistIsRewrittenSoItsSegmentsComeThroughTheProxyWithTheHeaders) {
  // The first segment is relative and must be resolved against the playlist's folder; the second
  // is a full address on another host, which this test never fetches.
  upstream.serve_text("/hls/v.m3u8",
                      "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                      "#EXTINF:2.0,\nseg0.ts\n#EXTINF:2.0,\nhttp://elsewhere.invalid/seg1.ts\n#EXT-X-ENDLIST\n",
                      "application/vnd.apple.mpegurl");
  upstream.serve_text("/hls/seg0.ts", "segment zero bytes", "video/mp2t");
  const QByteArray answer = get(server.add_stream(stream("/hls/v.m3u8", "hls_proxy")));
  EXPECT_EQ(status_line(answer), "HTTP/1.1 200 OK");
  EXPECT_TRUE(answer.contains("Content-Type: application/vnd.apple.mpegurl"));
  const QStringList lines = QString::fromUtf8(body_of(answer)).split('\n');
  ASSERT_GE(lines.size(), 7) << body_of(answer).toStdString();
  EXPECT_EQ(lines.mid(0, 3), QStringList({"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2"}));
  // Upstream has its first segment at index 5, the proxy at index 4: the playlist is written anew
  // and not copied line by line.
  const QString segment = lines[4];
  ASSERT_TRUE(segment.startsWith(server.base_url())) << segment.toStdString();
  // The upstream address is percent-encoded inside the local URL's query, so it has to be decoded
  // before comparing.
  EXPECT_EQ(QUrlQuery(QUrl(segment).query()).queryItemValue("url", QUrl::FullyDecoded), upstream.url("/hls/seg0.ts"));
  EXPECT_EQ(lines.last(), "#EXT-X-ENDLIST");
  // Following the rewritten line back through the proxy shows that its signature and session hold,
  // and gives the loop below a segment request to check besides the playlist's.
  EXPECT_EQ(body_of(get(segment)), "segment zero bytes");
  for (const auto& request : upstream.requests()) EXPECT_EQ(request.headers.value("user-agent"), "agent-of-the-site");
}

TEST_F(StreamProxyServerTest, AnEncryptedPlaylistsKeyComesThroughTheSessionAndNeverReachesTheLog) {
  LogCapture log;
  // The secret sits in the key's query, and the answer sets a cookie; the first must stay out of
  // the log and the second must come back with the key request.
  upstream.serve_text("/hls/v.m3u8",
                      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
                      "#EXT-X-KEY:METHOD=AES-128,URI=\"key?token=key-secret\",IV=0x0102\n"
                      "#EXTINF:2.0,\nseg0.ts\n#EXT-X-ENDLIST\n",
                      "application/vnd.apple.mpegurl", 200, {{"Set-Cookie", "access=granted; Path=/"}});
  // Sixteen bytes, the size of an AES-128 key.
  const QByteArray key_bytes = QByteArray::fromHex("3f1c9a7b5e2d4c8b0a6f1e3d5c7b9a21");
  upstream.serve_text("/hls/key?token=key-secret", key_bytes, "application/octet-stream");
  const QByteArray playlist = body_of(get(server.add_stream(stream("/hls/v.m3u8", "hls_proxy"))));
  const QStringList lines = QString::fromUtf8(playlist).split('\n');
  ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
  const QString prefix = "#EXT-X-KEY:METHOD=AES-128,URI=\"";
  ASSERT_TRUE(lines[2].startsWith(prefix + server.base_url() + "/?")) << lines[2].toStdString();
  ASSERT_TRUE(lines[2].endsWith("\",IV=0x0102")) << lines[2].toStdString();
  // The key's local URL is what remains between the fixed start of the line and the quote that
  // closes the URI.
  const QString key_url = lines[2].mid(prefix.size(), lines[2].size() - prefix.size() - QString("\",IV=0x0102").size());
  // The player logs the URLs it opens: a key's names it by an identifier alone.
  QStringList keys;
  for (const auto& item : QUrlQuery(QUrl(key_url).query()).queryItems()) keys << item.first;
  // Unlike a segment's URL, this one has no url parameter, since that would carry the token into
  // the player's log.
  EXPECT_EQ(keys, QStringList({"key_id", "session_id", "sig"}));
  EXPECT_FALSE(key_url.contains("key-secret")) << key_url.toStdString();

  const QByteArray key_answer = get(key_url);
  EXPECT_EQ(status_line(key_answer), "HTTP/1.1 200 OK");
  EXPECT_EQ(body_of(key_answer), key_bytes);
  const auto key_requests = upstream.requests_to("/hls/key?token=key-secret");
  ASSERT_EQ(key_requests.size(), 1u);
  EXPECT_EQ(key_requests[0].headers.value("user-agent"), "agent-of-the-site");
  // The playlist's answer set this cookie, so finding it here shows that both requests went
  // through one session.
  EXPECT_EQ(key_requests[0].headers.value("cookie"), "access=granted") << "the playlist's cookie";

  // A key that cannot be fetched: the failure is logged without the key's address.
  const QString failing_key = server.add_key("ftp://127.0.0.1/key?token=key-secret", StreamSessionOpts("s"));
  EXPECT_EQ(status_line(get(failing_key)), "HTTP/1.1 500 Internal Server Error");
  EXPECT_TRUE(log.text().contains("Error when streaming: the HLS key could not be fetched"))
      << log.text().toStdString();
  // The key itself is looked for in two forms, as hexadecimal text and as raw bytes read as
  // Latin-1.
  for (const QString& secret : {QString("key-secret"), QString(key_bytes.toHex()), QString::fromLatin1(key_bytes)})
    EXPECT_FALSE(log.text().contains(secret)) << secret.toStdString();
}

TEST(ProxyKeys, TheSameAddressKeepsItsIdentifierAndTheOldestKeyGivesWayWhenTheyAreMany) {
  ProxyKeys keys(QUuid::createUuid());
  const QString first = keys.add("http://k.example/0");
  // Adding an address again returns the identifier it already has, so a playlist that is reloaded
  // does not use up places.
  EXPECT_EQ(keys.add("http://k.example/0"), first);
  EXPECT_FALSE(first.contains("k.example"));
  QString last;
  // With the first key this makes MAX_KEYS + 1 different addresses, one more than are kept, so
  // exactly one has to go and it must be the oldest.
  for (size_t i = 1; i <= ProxyKeys::MAX_KEYS; ++i) last = keys.add("http://k.example/" + QString::number(i));
  EXPECT_FALSE(keys.url(first)) << "more keys than the bound were kept";
  EXPECT_EQ(keys.url(last), "http://k.example/" + QString::number(ProxyKeys::MAX_KEYS));
  // An identifier that was never given out yields nothing, like one that has given way.
  EXPECT_FALSE(keys.url("00000000-0000-0000-0000-000000000000"));
}

TEST_F(StreamProxyServerTest, APlaylistEncryptedAsThePlayerCannotDecryptIsRefusedNotRelayed) {
  LogCapture log;
  upstream.serve_text("/hls/sample.m3u8",
                      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"key?token=key-secret\"\n"
                      "#EXTINF:2.0,\nseg0.ts\n#EXT-X-ENDLIST\n",
                      "application/vnd.apple.mpegurl");
  const QByteArray answer = get(server.add_stream(stream("/hls/sample.m3u8", "hls_proxy")));
  // The refusal comes with the playlist itself, before the player has asked for a key or a
  // segment.
  EXPECT_EQ(status_line(answer), "HTTP/1.1 415 Unsupported Media Type");
  EXPECT_TRUE(log.text().contains("Cannot play HLS encrypted with SAMPLE-AES")) << log.text().toStdString();
  // The log may name the encryption method but not the key's address.
  EXPECT_FALSE(log.text().contains("key-secret"));
}

TEST_F(StreamProxyServerTest, AMuxedStreamIsAMasterPlaylistOfItsVideoAndItsBestAudio) {
  Stream muxed(upstream.url("/v.m3u8"), "hls_proxy", false, StreamSessionOpts("s"),
               Streams{{"Audio 0", Stream(upstream.url("/a0.m3u8"), "hls_proxy", true, StreamSessionOpts("s"))},
                       {"Audio 1", Stream(upstream.url("/a1.m3u8"), "hls_proxy", true, StreamSessionOpts("s"))}});
  const QStringList lines = QString::fromUtf8(body_of(get(server.add_stream(muxed)))).split('\n');
  // Five lines leave room for a single audio entry: Audio 0 is left out and Audio 1, the last of
  // the map, is the one offered.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "#EXTM3U");
  EXPECT_TRUE(lines[2].startsWith(R"(#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="audio",NAME="Audio 1",DEFAULT=YES,URI=")"));
  EXPECT_TRUE(lines[2].contains(QUrl::toPercentEncoding(upstream.url("/a1.m3u8"))));
  EXPECT_EQ(lines[3], R"(#EXT-X-STREAM-INF:BANDWIDTH=0,AUDIO="audio")");
  // The last line is the video playlist, again as a local URL, so it is fetched through the proxy
  // like the audio.
  EXPECT_EQ(QUrlQuery(QUrl(lines[4]).query()).queryItemValue("url", QUrl::FullyDecoded), upstream.url("/v.m3u8"));
}

TEST_F(StreamProxyServerTest, AStreamFromAMasterOffersEveryRenditionOfItsVariantThroughTheProxy) {
  upstream.serve_directory("/r/", media("hls-renditions"));
  // The variant stays the same and only the address of the master changes, so any difference
  // between the two results comes from the master.
  const auto from_master = [&](const QString& master_path) {
    return Stream(upstream.url("/r/video.m3u8"), "hls_proxy", false,
                  StreamSessionOpts("live_extractor-hls", {{"User-Agent", "agent-of-the-site"}}), std::nullopt,
                  upstream.url(master_path));
  };
  const QStringList lines =
      QString::fromUtf8(body_of(get(server.add_stream(from_master("/r/master.m3u8"))))).split('\n');
  // Two lines of header, three renditions, then the variant's attributes and its address.
  ASSERT_EQ(lines.size(), 7) << lines.join('\n').toStdString();
  // Takes what stands between URI=" and the next quote, then reads the upstream address out of
  // that local URL's query.
  const auto upstream_of = [](const QString& line) {
    const QString local = line.section(QStringLiteral("URI=\""), 1).section('"', 0, 0);
    return QUrlQuery(QUrl(local).query()).queryItemValue("url", QUrl::FullyDecoded);
  };
  EXPECT_TRUE(
      lines[2].startsWith(R"(#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="aud",NAME="English",LANGUAGE="en",DEFAULT=YES)"));
  EXPECT_EQ(upstream_of(lines[2]), upstream.url("/r/audio_en.m3u8"));
  EXPECT_TRUE(lines[3].startsWith(R"(#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="aud",NAME="Deutsch",LANGUAGE="de",DEFAULT=NO)"));
  EXPECT_EQ(upstream_of(lines[3]), upstream.url("/r/audio_de.m3u8"));
  EXPECT_TRUE(lines[4].startsWith(R"(#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID="subs",NAME="English subtitles")"));
  // The variant has to name both groups, or a player would not connect the renditions above with
  // it.
  EXPECT_TRUE(lines[5].endsWith(R"(AUDIO="aud",SUBTITLES="subs")"));
  EXPECT_EQ(QUrlQuery(QUrl(lines[6]).query()).queryItemValue("url", QUrl::FullyDecoded), upstream.url("/r/video.m3u8"));
  ASSERT_TRUE(upstream.first_request_to("/r/master.m3u8"));
  // The proxy fetches the master itself, and the site must see the same agent there as on the
  // streams.
  EXPECT_EQ(upstream.first_request_to("/r/master.m3u8")->headers.value("user-agent"), "agent-of-the-site");

  // The second language's playlist comes rewritten: its segments through the proxy too.
  const QString deutsch = lines[3].section(QStringLiteral("URI=\""), 1).section('"', 0, 0);
  const QByteArray playlist = body_of(get(deutsch));
  // The segment's address appears percent-encoded, because it is a parameter of a local URL.
  EXPECT_TRUE(playlist.contains(QUrl::toPercentEncoding(upstream.url("/r/audio_de_000.ts")))) << playlist.toStdString();

  // A master that is gone leaves the variant playing alone.
  const QStringList alone = QString::fromUtf8(body_of(get(server.add_stream(from_master("/r/gone.m3u8"))))).split('\n');
  ASSERT_EQ(alone.size(), 4) << alone.join('\n').toStdString();
  // With no renditions listed, the line must end after the bandwidth: a group name would point to
  // nothing.
  EXPECT_EQ(alone[2], "#EXT-X-STREAM-INF:BANDWIDTH=0");
}

TEST_F(StreamProxyServerTest, AClientThatLeavesMidBodyLeavesTheServerServing) {
  upstream.serve_file("/clip.mp4", media("clip.mp4"), "video/mp4");
  const QString local = server.add_stream(stream("/clip.mp4", "http"));
  // Repeated so that a place or thread lost with each departure has more than one chance to show.
  for (int i = 0; i < 5; ++i) {
    const QUrl url(local);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<quint16>(url.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const QByteArray request = "GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n\r\n";
    ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL);
    // Waiting for the first bytes makes sure that the answer has begun. Closing with data still
    // unread resets the connection, so the proxy's next writes fail. It runs in this process, so
    // an unhandled SIGPIPE would end the whole test run.
    char some[100];
    ::recv(fd, some, sizeof(some), 0);
    ::close(fd);
  }
  EXPECT_EQ(status_line(get(local)), "HTTP/1.1 200 OK");
}

// A connection to the proxy that sends the given bytes, or nothing, and keeps still.
class IdleClient {
 public:
  explicit IdleClient(quint16 port, const QByteArray& sent = {})
      : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With nothing to send, send() returns 0, which equals the size, so a silent client counts as
    // connected. The kernel completes the connection before the server accepts it, so this does
    // not show that the server has given it a place.
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 ::send(fd_, sent.constData(), sent.size(), MSG_NOSIGNAL) == sent.size();
  }
  ~IdleClient() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  IdleClient(const IdleClient&) = delete;
  IdleClient& operator=(const IdleClient&) = delete;

  bool is_connected() const { return connected_; }
  // Everything the server sends until it closes the connection; nothing if it stays open past the bound.
  std::optional<QByteArray> until_closed(int bound_ms) const {
    QByteArray answer;
    pollfd wait{fd_, POLLIN, 0};
    char buffer[4096];
    // The bound applies to each wait for more bytes, not to the whole call.
    while (::poll(&wait, 1, bound_ms) > 0) {
      const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
      // An empty answer means closed without a word, which differs from no value, where the
      // connection was still open when the bound ran out.
      if (got <= 0) return answer;
      answer.append(buffer, static_cast<int>(got));
    }
    return std::nullopt;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// Connections that never send a whole request cannot take the proxy from the player: each is
// closed at its deadline, and while they fill every place, a signed request takes the place of
// the oldest at once.
TEST_F(StreamProxyServerTest, SilentClientsAreClosedAtTheirDeadlineAndGiveWayToTheSignedRequests) {
  upstream.serve_text("/ok", "fine", "text/plain");
  const quint16 port = static_cast<quint16>(QUrl(server.base_url()).port());
  std::vector<std::unique_ptr<IdleClient>> crowd;
  // Connected one after another, so the front of the vector is the oldest client, and there are as
  // many as the proxy has places.
  for (int i = 0; i < StreamProxyServer::MAX_CONNECTIONS; ++i) crowd.push_back(std::make_unique<IdleClient>(port));
  ASSERT_TRUE(crowd.back()->is_connected());
  // Breaks off inside a header line, so the blank line that ends a request head never comes.
  const IdleClient half_head(port, "GET /?url=x HTTP/1.1\r\nHost: 127");

  const QByteArray answer = get(server.add_stream(stream("/ok", "http")));
  EXPECT_EQ(status_line(answer), "HTTP/1.1 200 OK");
  EXPECT_EQ(body_of(answer), "fine");
  // Expects a close without a single byte: no value at all would mean that the connection was
  // still open.
  EXPECT_EQ(crowd.front()->until_closed(20000), QByteArray()) << "the oldest silent client kept its place";
  // The deadline plus 20 seconds of slack for a slow machine; a client that sent half a head gets
  // no answer either, just the close.
  EXPECT_EQ(half_head.until_closed(REQUEST_HEAD_TIMEOUT_MS + 20000), QByteArray())
      << "a client that never finished its request was never closed";
}

// When every place serves the player, a newcomer is told so at once instead of waiting unseen.
TEST_F(StreamProxyServerTest, WhenEveryPlaceServesThePlayerANewcomerGets503AtOnce) {
  upstream.serve_silent("/silent");
  const QString local = server.add_stream(stream("/silent", "http"));
  const QUrl url(local);
  // Carries the signature from add_stream(), so these connections count as the player's and may
  // not be pushed out like silent ones.
  const QByteArray request =
      "GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::vector<std::unique_ptr<IdleClient>> players;
  for (int i = 0; i < StreamProxyServer::MAX_CONNECTIONS; ++i)
    players.push_back(std::make_unique<IdleClient>(static_cast<quint16>(url.port()), request));
  QElapsedTimer waited;
  waited.start();
  // Upstream's record is the proof that every place is busy. Until the last request has arrived
  // there, a connection may still lack its signed request and could give way to the newcomer
  // instead of making it get 503.
  while (int(upstream.requests_to("/silent").size()) < StreamProxyServer::MAX_CONNECTIONS && waited.elapsed() < 30000)
    QThread::msleep(20);
  ASSERT_EQ(int(upstream.requests_to("/silent").size()), StreamProxyServer::MAX_CONNECTIONS);
  const IdleClient newcomer(static_cast<quint16>(url.port()), request);
  const std::optional<QByteArray> refused = newcomer.until_closed(20000);
  ASSERT_TRUE(refused) << "the newcomer was left waiting";
  EXPECT_EQ(status_line(*refused), "HTTP/1.1 503 Service Unavailable");
}

TEST(StreamProxy, ShutdownEndsConnectionsWaitingOnASilentUpstream) {
  LocalHttpServer upstream;
  upstream.serve_silent("/silent");
  auto proxy = std::make_unique<StreamProxy>();
  proxy->start();
  const QString local =
      proxy->server().add_stream(Stream(upstream.url("/silent"), "http", false, StreamSessionOpts("s")));
  // Starts with a value that get() would not return, so the empty answer at the end must come from
  // the closed connection.
  QByteArray answer = "unset";
  // get() blocks until the proxy closes, so it needs its own thread while this one shuts the proxy
  // down.
  std::thread client([&] { answer = get(local); });
  QElapsedTimer waited;
  waited.start();
  while (upstream.requests().empty() && waited.elapsed() < 20000) QThread::msleep(10);
  // Expected and not asserted: leaving the test here would destroy a thread that has not been
  // joined, which ends the program.
  EXPECT_FALSE(upstream.requests().empty()) << "the proxy never asked upstream";
  // Has to come before the join, since the client waits for an answer that the silent upstream
  // never gives.
  proxy->shutdown();
  client.join();
  EXPECT_EQ(answer, QByteArray()) << "closed without an answer";
  EXPECT_TRUE(proxy->isFinished());
}

}  // namespace
