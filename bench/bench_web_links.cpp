// Web page URLs to their first picture: a page on loopback names its clip in Open Graph tags, the
// real extractors find it, the player loads it. Beside each figure, libVLC opening the clip itself.
// Both ways of running the extractor bridge: one process for every resolution, as the program
// once did ("process_per_page"), and the long-lived one serving every resolution ("one_process").
#include "common/bridge_processes.h"
#include "common/local_http_server.h"
#include "common/web_pages.h"
#include "playback_timing.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/url_resolution.h"
#include "utils/url_resolve/video_url_resolver.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum Mode { PROCESS_PER_PAGE = 0, ONE_PROCESS = 1 };

const char* mode_label(int64_t mode) { return mode == PROCESS_PER_PAGE ? "process_per_page" : "one_process"; }

// A server with `count` pages, each under its own address, all naming the one clip.
struct Pages {
  explicit Pages(int count) {
    server.serve_file("/clip.mp4", clip_path(), "video/mp4");
    for (int i = 0; i < count; ++i)
      server.serve_text(QStringLiteral("/page-%1.html").arg(i), og_video_page(server.url("/clip.mp4")),
                        "text/html; charset=utf-8");
  }
  QString page(int i) const { return server.url(QStringLiteral("/page-%1.html").arg(i)); }
  QString clip() const { return server.url("/clip.mp4"); }

  LocalHttpServer server;
};

// Resolutions as the program runs them, with the bridge of the mode: in PROCESS_PER_PAGE each
// resolution starts a bridge process of its own and ends it.
class Resolutions {
 public:
  explicit Resolutions(int64_t mode) : mode_(mode) {}

  struct Seconds {
    double resolved;
    double picture;
  };
  // Seconds from asking to the resolution's end and to the first picture; absent when either step
  // failed.
  std::optional<Seconds> page_to_picture(const QString& page) {
    const auto cancel = std::make_shared<Cancellation>();
    ResolutionEnvironment environment = environment_from_settings(cancel);
    std::unique_ptr<ExtractorBridge> own;
    ExtractorBridge* bridge = &one_;
    if (mode_ == PROCESS_PER_PAGE) {
      own = std::make_unique<ExtractorBridge>();
      bridge = own.get();
    }
    const Logger log(QStringLiteral("bench"));
    environment.run_bridge = [&](const QString& url, const QStringList& extractors) {
      return bridge->resolve(url, extractors, *cancel, log);
    };
    const Clock::time_point start = Clock::now();
    try {
      const ResolvedVideo resolved = resolve_url(page, environment, [](const QString&) {});
      const double resolve_seconds = std::chrono::duration<double>(Clock::now() - start).count();
      own.reset();
      const std::optional<double> load = player_load_seconds(resolved.streams.best()->second.url());
      if (!load) return std::nullopt;
      return Seconds{resolve_seconds, resolve_seconds + *load};
    } catch (const std::exception&) { return std::nullopt; }
  }

 private:
  const int64_t mode_;
  ExtractorBridge one_;
};

// The bridge's Python processes among this process's children, at their most.
class PythonCount {
 public:
  PythonCount()
      : sampler_([this] {
          while (!is_done_) {
            most_ = std::max(most_.load(), static_cast<int>(bridge_processes().size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~PythonCount() { stop(); }
  int most() {
    stop();
    return most_;
  }

 private:
  void stop() {
    is_done_ = true;
    if (sampler_.joinable()) sampler_.join();
  }

  std::atomic<bool> is_done_{false};
  std::atomic<int> most_{0};
  std::thread sampler_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One page after another: the first page, and the median of the later ones, against the median of
// libVLC opening the clip itself.
void BM_WebPagesOneAfterAnother(benchmark::State& state) {
  if (!ready(state)) return;
  state.SetLabel(mode_label(state.range(0)));
  constexpr int PAGES = 6;
  std::vector<double> first, later, later_resolved, direct;
  for (auto _ : state) {
    Pages pages(PAGES);
    Resolutions resolutions(state.range(0));
    double total = 0;
    for (int i = 0; i < PAGES; ++i) {
      const std::optional<Resolutions::Seconds> seconds = resolutions.page_to_picture(pages.page(i));
      const std::optional<std::array<double, 3>> alone = libvlc_alone_seconds(pages.clip(), true);
      if (!seconds || !alone) {
        state.SkipWithError("a page or the clip did not reach its first picture");
        return;
      }
      (i == 0 ? first : later).push_back(seconds->picture);
      if (i > 0) later_resolved.push_back(seconds->resolved);
      direct.push_back((*alone)[VOUT]);
      total += seconds->picture;
    }
    state.SetIterationTime(total);
  }
  state.counters["first_page_ms"] = median(first) * 1000;
  state.counters["later_pages_ms"] = median(later) * 1000;
  state.counters["later_resolved_ms"] = median(later_resolved) * 1000;
  state.counters["libvlc_ms"] = median(direct) * 1000;
  state.counters["later_over_libvlc_ms"] = (median(later) - median(direct)) * 1000;
}
BENCHMARK(BM_WebPagesOneAfterAnother)
    ->Arg(PROCESS_PER_PAGE)
    ->Arg(ONE_PROCESS)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Sixteen pages asked for at once, from a program that has not resolved anything yet, as many
// resolving at a time as the resolver pool runs (the pool of the time for PROCESS_PER_PAGE, one
// resolution per two cores): seconds until every one shows its picture, and the most Python
// processes running at once.
void BM_SixteenWebPagesAtOnce(benchmark::State& state) {
  if (!ready(state)) return;
  state.SetLabel(mode_label(state.range(0)));
  constexpr int PAGES = 16;
  const int at_once =
      state.range(0) == PROCESS_PER_PAGE ? std::max(1, QThread::idealThreadCount() / 2) : VideoURLResolver::pool_size();
  double all_moving = 0, all_resolved = 0, direct = 0;
  int most_python = 0;
  for (auto _ : state) {
    Pages pages(PAGES);
    Resolutions resolutions(state.range(0));
    std::mutex lock;
    std::condition_variable room;
    int running = 0;
    std::atomic<int> failed{0};
    double last_resolved = 0;
    PythonCount python;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> cells;
    for (int i = 0; i < PAGES; ++i)
      cells.emplace_back([&, i] {
        {
          std::unique_lock<std::mutex> guard(lock);
          room.wait(guard, [&] { return running < at_once; });
          ++running;
        }
        const Clock::time_point asked = Clock::now();
        const std::optional<Resolutions::Seconds> seconds = resolutions.page_to_picture(pages.page(i));
        if (!seconds) ++failed;
        {
          const std::lock_guard<std::mutex> guard(lock);
          --running;
          if (seconds)
            last_resolved =
                std::max(last_resolved, std::chrono::duration<double>(asked - start).count() + seconds->resolved);
        }
        room.notify_all();
      });
    for (std::thread& cell : cells) cell.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    most_python = std::max(most_python, python.most());
    if (failed > 0) {
      state.SkipWithError("a page did not reach its first picture");
      return;
    }
    const std::optional<std::array<double, 3>> alone = libvlc_alone_seconds(pages.clip(), true);
    if (alone) direct += (*alone)[VOUT];
    all_moving += seconds;
    all_resolved += last_resolved;
    state.SetIterationTime(seconds);
  }
  const double runs = double(state.iterations());
  state.counters["all_moving_ms"] = all_moving * 1000 / runs;
  state.counters["all_resolved_ms"] = all_resolved * 1000 / runs;
  state.counters["libvlc_ms"] = direct * 1000 / runs;
  state.counters["most_python"] = most_python;
  state.counters["at_once"] = at_once;
}
BENCHMARK(BM_SixteenWebPagesAtOnce)
    ->Arg(PROCESS_PER_PAGE)
    ->Arg(ONE_PROCESS)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
