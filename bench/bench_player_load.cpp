// A local clip from load_video to load_video_done through a real player on its loop thread and a
// real driver, against libVLC alone on the same clip with the same instance options: the time to
// its playing state, and (as counters) to full buffering and to its video output, the two
// milestones the player's load waits for. The same clip over HTTP on loopback, URL resolution
// included, and one resolution in the extractor bridge.
#include "common/local_http_server.h"
#include "playback_timing.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/url_resolution.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

void BM_PlayerLoadToDone(benchmark::State& state) {
  if (!ready(state)) return;
  for (auto _ : state) {
    const std::optional<double> seconds = player_load_seconds(clip_path());
    if (!seconds) {
      state.SkipWithError("the load did not finish");
      break;
    }
    state.SetIterationTime(*seconds);
  }
}
BENCHMARK(BM_PlayerLoadToDone)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LibVlcAloneToPlaying(benchmark::State& state) {
  if (!ready(state)) return;
  double buffered = 0, vout = 0;
  for (auto _ : state) {
    const std::optional<std::array<double, 3>> seconds = libvlc_alone_seconds(clip_path(), false);
    if (!seconds) {
      state.SkipWithError("libVLC did not reach its milestones");
      break;
    }
    state.SetIterationTime((*seconds)[PLAYING]);
    buffered += (*seconds)[BUFFERED];
    vout += (*seconds)[VOUT];
  }
  state.counters["to_buffered_ms"] = benchmark::Counter(buffered * 1000 / double(state.iterations()));
  state.counters["to_vout_ms"] = benchmark::Counter(vout * 1000 / double(state.iterations()));
}
BENCHMARK(BM_LibVlcAloneToPlaying)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The clip over HTTP on loopback: our way is URL resolution (both extractors in one bridge request,
// then the direct resolver's probe) followed by the player's load; libVLC alone opens the URL
// itself. Both to the first picture, and their ratio.
void BM_URLToFirstPicture(benchmark::State& state) {
  if (!ready(state)) return;
  LocalHttpServer server;
  server.serve_file("/clip.mp4", clip_path(), "video/mp4");
  const QString url = server.url("/clip.mp4");
  double resolving = 0, ours = 0, alone = 0;
  for (auto _ : state) {
    const auto cancel = std::make_shared<Cancellation>();
    const Clock::time_point start = Clock::now();
    const ResolvedVideo resolved = resolve_url(url, environment_from_settings(cancel), [](const QString&) {});
    const double resolve_seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::optional<double> load_seconds = player_load_seconds(resolved.streams.best()->second.url());
    const std::optional<std::array<double, 3>> vlc_seconds = libvlc_alone_seconds(url, true);
    if (!load_seconds || !vlc_seconds) {
      state.SkipWithError("a load over loopback did not finish");
      break;
    }
    resolving += resolve_seconds;
    ours += resolve_seconds + *load_seconds;
    alone += (*vlc_seconds)[VOUT];
    state.SetIterationTime(resolve_seconds + *load_seconds);
  }
  const double runs = double(state.iterations());
  state.counters["resolve_ms"] = benchmark::Counter(resolving * 1000 / runs);
  state.counters["ours_ms"] = benchmark::Counter(ours * 1000 / runs);
  state.counters["libvlc_ms"] = benchmark::Counter(alone * 1000 / runs);
  state.counters["ratio"] = benchmark::Counter(alone > 0 ? ours / alone : 0);
}
BENCHMARK(BM_URLToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One resolution in the long-lived bridge process, which the first one starts (its start and the
// extractors' import are then paid once, not per web video).
void BM_ExtractorBridgeRun(benchmark::State& state) {
  LocalHttpServer server;
  server.serve_file("/clip.mp4", clip_path(), "video/mp4");
  const QString extractor = state.range(0) == 0 ? QStringLiteral("live_extractor") : QStringLiteral("site_extractor");
  state.SetLabel(extractor.toStdString());
  const Cancellation cancel;
  const Logger log(QStringLiteral("bench"));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    try {
      ExtractorBridge::shared().resolve(server.url("/clip.mp4"), {extractor}, cancel, log);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_ExtractorBridgeRun)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
