// The stream proxy on loopback: one progressive relay against reading the same upstream body
// directly, and serving a rewritten playlist of 1000 segments.
#include "common/local_http_server.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/stream_proxy.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The same figure sizes the served file and is the byte count that both reads must reach.
constexpr qint64 BODY_BYTES = 64 * 1024 * 1024;

// A running proxy and the local URL at which it serves one upstream URL.
struct ProxiedStream {
  ProxiedStream(const QString& upstream_url, const QString& protocol) {
    proxy.start();
    local = proxy.server().add_stream(Stream(upstream_url, protocol, false, StreamSessionOpts("bench")));
  }
  StreamProxy proxy;
  QString local;
};

// Seconds to read the whole body of `url` through a streamed GET; negative on failure.
double read_all_seconds(const QString& url, qint64& bytes) {
  // The session is made before the clock starts, so the time covers opening the stream and reading
  // it, not building the client.
  const HttpSession session;
  const Clock::time_point start = Clock::now();
  try {
    std::unique_ptr<HttpBodyReader> reader = session.open_stream(url);
    bytes = 0;
    // An empty piece ends the loop, so a body cut short without an exception still returns a time;
    // the caller has to compare `bytes` with the size it expects.
    for (QByteArray piece = reader->read(65536); !piece.isEmpty(); piece = reader->read(65536)) bytes += piece.size();
  } catch (const std::exception&) { return -1; }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ProxyRelayAgainstDirect(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("body.bin");
  QFile file(path);
  // Resizing extends the new file to its full length without the benchmark having to write any
  // data.
  if (!file.open(QIODevice::WriteOnly) || !file.resize(BODY_BYTES)) {
    state.SkipWithError("cannot write the body");
    return;
  }
  file.close();
  LocalHttpServer upstream;
  upstream.serve_file("/body.bin", path, "application/octet-stream");
  // Declared after `upstream`, so it is destroyed first and the proxy never outlives the server it
  // reads from.
  const ProxiedStream proxied(upstream.url("/body.bin"), "http");
  double direct = 0, relayed = 0;
  for (auto _ : state) {
    qint64 direct_bytes = 0, relayed_bytes = 0;
    // Direct and relayed reads alternate within each iteration, so a change in the machine's load
    // tends to touch both sums.
    const double direct_seconds = read_all_seconds(upstream.url("/body.bin"), direct_bytes);
    const double relayed_seconds = read_all_seconds(proxied.local, relayed_bytes);
    if (direct_seconds < 0 || relayed_seconds < 0 || direct_bytes != BODY_BYTES || relayed_bytes != BODY_BYTES) {
      state.SkipWithError("a read failed or came short");
      break;
    }
    direct += direct_seconds;
    relayed += relayed_seconds;
    // Only the relayed read counts as the iteration's time; the direct one appears in the counters
    // alone.
    state.SetIterationTime(relayed_seconds);
  }
  const double mib = double(BODY_BYTES) / (1024 * 1024) * double(state.iterations());
  state.counters["direct_MiB_s"] = benchmark::Counter(direct > 0 ? mib / direct : 0);
  state.counters["relayed_MiB_s"] = benchmark::Counter(relayed > 0 ? mib / relayed : 0);
  // Both sums cover the same bytes, so the ratio of times is the relay's share of direct
  // throughput: 0.3 s direct and 0.4 s relayed over three iterations (192 MiB) give 640 and 480
  // MiB/s, a share of 0.75.
  state.counters["relayed_share"] = benchmark::Counter(relayed > 0 ? direct / relayed : 0);
}
BENCHMARK(BM_ProxyRelayAgainstDirect)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RewrittenPlaylistOf1000Segments(benchmark::State& state) {
  QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
  for (int i = 0; i < 1000; ++i) playlist += "#EXTINF:2.000,\nsegment_" + QByteArray::number(i) + ".ts\n";
  playlist += "#EXT-X-ENDLIST\n";
  LocalHttpServer upstream;
  upstream.serve_text("/list.m3u8", playlist, "application/vnd.apple.mpegurl");
  const ProxiedStream proxied(upstream.url("/list.m3u8"), "hls_proxy");
  // One session serves all iterations, and its construction stays outside the measured time.
  const HttpSession client;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    try {
      benchmark::DoNotOptimize(client.get_body(proxied.local));
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_RewrittenPlaylistOf1000Segments)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
