/*
 * Exercises the streamed and whole-body requests of HttpSession against a LocalHttpServer.
 * open_stream hands back a reader whose head is there at once and whose body is pulled piece by
 * piece until an empty piece marks the end, while get_body returns everything in one call. The
 * tests check that bytes and headers pass unchanged, that failures and stops surface as exceptions
 * and not as a normal end, and that one session can be shared between requests and threads.
 */
#include "common/local_http_server.h"
#include "common/qt_printers.h"
#include "utils/cancellation.h"
#include "utils/stream_proxy/http_session.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

namespace {

using RawHeaders = LocalHttpServer::RawHeaders;

// An empty piece is the only sign of the end, as a failed read throws. It returns only when
// upstream finishes, so it does not suit a body that never ends.
QByteArray read_all(HttpBodyReader& reader) {
  QByteArray body;
  for (QByteArray piece = reader.read(); !piece.isEmpty(); piece = reader.read()) body += piece;
  return body;
}

// Bytes that differ from place to place, so that a lost or repeated piece shows.
QByteArray patterned(int size) {
  QByteArray bytes(size, '\0');
  // The i / 251 term shifts the pattern as it goes on: byte 0 is 0 but byte 256 is 1. With i * 7
  // alone the bytes would repeat every 256, and a lost block of that size would not show.
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

// Keeps duplicates and their order of arrival, which a map of headers could not. The name must
// match in case too; no match gives an empty list.
QList<QByteArray> values_of(const HttpHead& head, const QByteArray& name) {
  QList<QByteArray> values;
  for (const auto& header : head.raw_headers)
    if (header.first == name) values.append(header.second);
  return values;
}

class HttpStreamTest : public ::testing::Test {
 protected:
  LocalHttpServer server;
  HttpSession session;
};

TEST_F(HttpStreamTest, AStreamedBodyArrivesByteForByteAsUpstreamSentIt) {
  QFile clip(QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4"));
  ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
  const QByteArray clip_bytes = clip.readAll();
  server.serve_file("/clip.mp4", clip.fileName(), "video/mp4");
  server.serve_file("/live.ts", clip.fileName(), "video/mp2t", false);
  // Larger than the read-ahead buffer, so that the transfer has to wait for the reader.
  server.serve_chunked("/chunked", patterned(3 << 20), "application/octet-stream");
  // Not gzip at all: any attempt to decode it would fail.
  server.serve_text("/encoded", "\x1f\x8b raw bytes", "text/plain", 200, {{"Content-Encoding", "gzip"}});
  const struct {
    const char* path;
    QByteArray body;
  } cases[] = {
      {"/clip.mp4", clip_bytes},
      {"/live.ts", clip_bytes},
      {"/chunked", patterned(3 << 20)},
      {"/encoded", "\x1f\x8b raw bytes"},
  };
  for (const auto& c : cases) {
    // Even with gzip offered by the caller, the body must come through undecoded.
    const auto reader = session.open_stream(server.url(c.path), {{"Accept-Encoding", "gzip"}});
    EXPECT_EQ(reader->head().status, 200) << c.path;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of binary data.
    EXPECT_TRUE(read_all(*reader) == c.body) << c.path;
    // Reading again after the end must give another empty piece, not an error or a wait.
    EXPECT_TRUE(reader->read().isEmpty()) << c.path;
  }
}

TEST_F(HttpStreamTest, ARangeReachesUpstreamAndItsPartialAnswerComesBack) {
  const QString clip = QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4");
  QFile file(clip);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  server.serve_file("/clip.mp4", clip, "video/mp4");

  // Both ends of a byte range are included, so 100-1099 is 1000 bytes, the same as mid(100, 1000)
  // below. The total in Content-Range is still the size of the whole file.
  const auto reader = session.open_stream(server.url("/clip.mp4"), {{"range", "bytes=100-1099"}});
  EXPECT_EQ(server.first_request_to("/clip.mp4").value().headers.value("range"), "bytes=100-1099");
  EXPECT_EQ(reader->head().status, 206);
  EXPECT_EQ(values_of(reader->head(), "Content-Range"),
            QList<QByteArray>{"bytes 100-1099/" + QByteArray::number(bytes.size())});
  EXPECT_TRUE(read_all(*reader) == bytes.mid(100, 1000));
}

TEST_F(HttpStreamTest, RepeatedCookiesAreKeptInOrderAndSentBackWithinTheSession) {
  server.serve_text("/login", "welcome", "text/plain", 200,
                    {{"Set-Cookie", "b=2; Path=/"}, {"X-Other", "x"}, {"Set-Cookie", "a=1; Path=/"}});
  server.serve_text("/next", "more", "text/plain");
  const auto reader = session.open_stream(server.url("/login"));
  EXPECT_EQ(values_of(reader->head(), "Set-Cookie"), (QList<QByteArray>{"b=2; Path=/", "a=1; Path=/"}));
  // The header was sent as X-Other: this lookup finds it by its lower-case name, while values_of
  // needs the spelling that was sent.
  EXPECT_EQ(reader->head().header("x-other"), "x");
  read_all(*reader);

  EXPECT_EQ(session.get_body(server.url("/next")), "more");
  const QString cookies = server.first_request_to("/next").value().headers.value("cookie");
  // Either order is accepted here; only the received Set-Cookie headers have to keep theirs.
  EXPECT_TRUE(cookies == "b=2; a=1" || cookies == "a=1; b=2") << cookies.toStdString();
}

TEST_F(HttpStreamTest, AnErrorStatusComesWithItsHeadAndBody) {
  server.serve_text("/forbidden", "not for you", "text/plain", 403, {{"X-Why", "region"}});
  const QString url = server.url("/forbidden");
  // Both ways of asking go through the same checks. open_stream throws while opening, so the
  // caller gets no reader and finds the head and the error body in the exception.
  const std::function<void()> requests[] = {
      [&] { session.open_stream(url); },
      [&] { session.get_body(url); },
  };
  for (const auto& request : requests) {
    try {
      request();
      ADD_FAILURE() << "no error for a 403";
    } catch (const HttpStatusError& error) {
      EXPECT_EQ(error.status(), 403);
      EXPECT_EQ(error.head().reason, "Forbidden");
      EXPECT_EQ(values_of(error.head(), "X-Why"), QList<QByteArray>{"region"});
      EXPECT_EQ(error.body(), "not for you");
    }
  }
}

TEST_F(HttpStreamTest, AStallMidBodyFailsTheRead) {
  server.serve_stalled("/stalled", patterned(10000));
  const HttpSession impatient(nullptr, {10000, 300, 30000});
  const auto reader = impatient.open_stream(server.url("/stalled"));
  QByteArray body;
  try {
    // Spelled out instead of calling read_all, whose partial body would be lost with the
    // exception. The 10000 bytes sent before the stall must all be delivered before the read
    // fails.
    for (QByteArray piece = reader->read(); !piece.isEmpty(); piece = reader->read()) body += piece;
    ADD_FAILURE() << "the body ended";
  } catch (const HttpRequestError& error) {
    EXPECT_NE(std::string(error.what()).find("timed out after 300 ms without data"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(body == patterned(10000));
}

TEST_F(HttpStreamTest, AReadWaitingForSilentUpstreamEndsWhenClosedOrCancelled) {
  server.serve_head_only("/silent-body", "video/mp2t");
  const auto cancel = std::make_shared<Cancellation>();
  const HttpSession cancellable(cancel);
  const struct {
    const char* name;
    std::function<void(HttpBodyReader&)> stop;
  } cases[] = {
      {"close", [](HttpBodyReader& reader) { reader.close(); }},
      {"cancel", [&](HttpBodyReader&) { cancel->cancel(); }},
  };
  for (const auto& c : cases) {
    const auto reader = cancellable.open_stream(server.url("/silent-body"));
    // The stop may come before or during this read, and both must end in OperationCancelled. get()
    // rethrows here what the read threw on its own thread.
    auto read = std::async(std::launch::async, [&] { return reader->read(); });
    c.stop(*reader);
    EXPECT_THROW(read.get(), OperationCancelled) << c.name;
    // A later read must throw too, because an empty piece would look like a complete body.
    EXPECT_THROW(reader->read(), OperationCancelled) << c.name;
    reader->close();
  }
}

TEST_F(HttpStreamTest, GetBodyKeepsToItsCap) {
  server.serve_text("/hundred", QByteArray(100, 'h'), "text/plain");
  // The cap is inclusive: 100 bytes fit a cap of 100, while a cap of 99 throws instead of
  // returning a shortened body.
  EXPECT_EQ(session.get_body(server.url("/hundred"), {}, 100), QByteArray(100, 'h'));
  EXPECT_THROW(session.get_body(server.url("/hundred"), {}, 99), HttpRequestError);
  // Never ends: only stopping at the cap lets the call return.
  server.serve_endless("/endless", "video/mp2t");
  try {
    session.get_body(server.url("/endless"), {}, 1 << 20);
    ADD_FAILURE() << "an endless body was read";
  } catch (const HttpRequestError& error) {
    EXPECT_NE(std::string(error.what()).find("body longer than 1048576 bytes"), std::string::npos) << error.what();
  }
}

TEST_F(HttpStreamTest, RequestsOfOneSessionShareTheirConnection) {
  server.keep_connections_open();
  server.serve_text("/playlist", "#EXTM3U\n", "application/vnd.apple.mpegurl");
  server.serve_file("/clip.mp4", QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4"), "video/mp4");
  session.get_body(server.url("/playlist"));
  // The body is read to its end because an HTTP/1.1 connection can carry the next request only
  // after that. The temporary reader lives until the whole statement is done.
  read_all(*session.open_stream(server.url("/clip.mp4")));
  session.get_body(server.url("/playlist"));
  EXPECT_EQ(server.connections(), 1);
  // A separate session shares nothing with the first and so must open a second connection.
  HttpSession().get_body(server.url("/playlist"));
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(HttpStreamTest, ManyThreadsUseOneSessionAtOnce) {
  server.keep_connections_open();
  server.serve_text("/body", patterned(256 << 10), "application/octet-stream");
  // Eight threads do ten rounds of two requests each, 160 bodies in all. The threads only return a
  // flag, and the expectations run on the test's own thread.
  std::vector<std::future<bool>> results;
  for (int thread = 0; thread < 8; ++thread)
    results.push_back(std::async(std::launch::async, [&] {
      bool is_intact = true;
      for (int i = 0; i < 10; ++i) {
        // With &= the remaining requests still run after a mismatch, so the load on the session
        // stays the same.
        is_intact &= session.get_body(server.url("/body")) == patterned(256 << 10);
        is_intact &= read_all(*session.open_stream(server.url("/body"))) == patterned(256 << 10);
      }
      return is_intact;
    }));
  for (auto& result : results) EXPECT_TRUE(result.get());
}

}  // namespace
