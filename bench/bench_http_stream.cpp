// Throughput of a streamed upstream read through the HTTP session (read ahead on its own thread,
// handed over in 8192-byte reads) against a bare libcurl transfer of the same 64 MiB body into a
// null sink, both over loopback.
#include "common/local_http_server.h"
#include "utils/stream_proxy/curl_global.h"
#include "utils/stream_proxy/http_session.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <stdexcept>

namespace {

// Serves one in-memory body from a local server and reads it in full twice per iteration, first
// through the session and then with libcurl. Each reader returns its byte count, which must equal
// the body size. The two times are summed separately, and the counters come from those sums.
constexpr int BODY_SIZE = 64 << 20;

using Clock = std::chrono::steady_clock;

// Any return value other than the size offered would make libcurl abort the transfer with a write
// error.
std::size_t discard(char*, std::size_t size, std::size_t count, void* received) {
  *static_cast<qint64*>(received) += static_cast<qint64>(size * count);
  return size * count;
}

qint64 read_with_session(const HttpSession& session, const QString& url) {
  const auto reader = session.open_stream(url);
  qint64 received = 0;
  // An empty piece marks the end of the stream, so the sum is the whole body.
  for (QByteArray piece = reader->read(); !piece.isEmpty(); piece = reader->read()) received += piece.size();
  return received;
}

qint64 read_with_curl(const QString& url) {
  CURL* easy = curl_easy_init();
  qint64 received = 0;
  const QByteArray address = url.toUtf8();
  curl_easy_setopt(easy, CURLOPT_URL, address.constData());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
  // The result is kept so that the handle is freed before a failure throws.
  const CURLcode result = curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  return received;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

static void BM_HttpStreamThroughput(benchmark::State& state) {
  ensure_curl_initialised();
  LocalHttpServer server;
  server.serve_text("/body", QByteArray(BODY_SIZE, 'v'), "video/mp4");
  const QString url = server.url("/body");
  const HttpSession session;
  double session_seconds = 0;
  double curl_seconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    if (read_with_session(session, url) != BODY_SIZE) state.SkipWithError("the session lost bytes");
    session_seconds += seconds_since(start);
    start = Clock::now();
    if (read_with_curl(url) != BODY_SIZE) state.SkipWithError("libcurl lost bytes");
    curl_seconds += seconds_since(start);
  }
  // The shift turns bytes into MiB, 64 per iteration: 10 iterations make 640.
  const double mebibytes = static_cast<double>(state.iterations()) * (BODY_SIZE >> 20);
  state.counters["session_MiB_per_s"] = mebibytes / session_seconds;
  state.counters["curl_MiB_per_s"] = mebibytes / curl_seconds;
  // Both sides move the same bytes, so the inverse ratio of times is the ratio of throughputs: 2 s
  // against 1 s gives 0.5.
  state.counters["session_to_curl"] = curl_seconds / session_seconds;
}
// The benchmark's own time covers both transfers together; only the counters tell them apart.
BENCHMARK(BM_HttpStreamThroughput)->Unit(benchmark::kMillisecond)->MinTime(2.0);
