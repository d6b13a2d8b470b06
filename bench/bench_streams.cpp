// Quality selection and hashing over a large resolved stream set (100 streams, worst to best).
#include "models/streams.h"

#include <benchmark/benchmark.h>

namespace {

// 80 video renditions of growing height with session headers, then 20 audio-only ones.
Streams hundred_streams() {
  const StreamSessionOpts session("extractor:site", {{"User-Agent", "agent"}, {"Cookie", "id=12345"}});
  Streams streams;
  for (int i = 0; i < 80; ++i) {
    const QString name = QStringLiteral("%1p%2").arg(144 + i * 24).arg(i % 2 ? "60" : "");
    streams.set(name, Stream("https://cdn.example/" + name + ".m3u8", stream_protocol::HLS_PROXY, false, session));
  }
  for (int i = 0; i < 20; ++i) {
    const QString name = QStringLiteral("audio_%1k").arg(32 + i * 16);
    streams.set(name, Stream("https://cdn.example/" + name + ".m3u8", stream_protocol::HLS_PROXY, true, session));
  }
  return streams;
}

}  // namespace

static void BM_StreamsByQuality(benchmark::State& state, const char* wish) {
  const Streams streams = hundred_streams();
  const QString quality = QString::fromLatin1(wish);
  for (auto _ : state) benchmark::DoNotOptimize(streams.by_quality(quality));
}
// A line-count guess that walks most of the collection before it finds a stream.
BENCHMARK_CAPTURE(BM_StreamsByQuality, guess_low, "200p");
BENCHMARK_CAPTURE(BM_StreamsByQuality, guess_high, "1080p");
BENCHMARK_CAPTURE(BM_StreamsByQuality, exact_name, "1056p");
BENCHMARK_CAPTURE(BM_StreamsByQuality, best, "best");
BENCHMARK_CAPTURE(BM_StreamsByQuality, best_audio_only, "best_audio_only");

static void BM_StreamsHash(benchmark::State& state) {
  const Streams streams = hundred_streams();
  for (auto _ : state) benchmark::DoNotOptimize(streams.hash());
}
BENCHMARK(BM_StreamsHash);
