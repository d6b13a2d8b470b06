// A local clip from load_video to load_video_done through a real player on its loop thread and a
// real driver, against libVLC alone on the same clip with the same instance options: the time to
// its playing state, and (as counters) to full buffering and to its video output, the two
// milestones the player's load waits for. The same clip over HTTP on loopback, URL resolution
// included, and one resolution in the extractor bridge.
#include "common/local_http_server.h"
#include "models/video.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/url_resolution.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_discovery.h"
#include "vlc_player/vlc_player_threaded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

QString clip_path() { return QDir(QCoreApplication::applicationDirPath()).filePath("test-media/clip.mp4"); }

// One instance with dummy outputs for both sides; null when libVLC cannot be used here.
InstanceVLC* shared_instance() {
  static std::unique_ptr<InstanceVLC> instance = [] {
    std::unique_ptr<InstanceVLC> made;
    try {
      init_vlc();
      made = std::make_unique<InstanceVLC>(51, QStringList{"--vout=dummy", "--aout=dummy"});
      made->init_instance();
    } catch (const std::exception&) {
      made.reset();
    }
    return made;
  }();
  return instance.get();
}

bool ready(benchmark::State& state) {
  if (!shared_instance()) {
    state.SkipWithError("libVLC is not available");
    return false;
  }
  if (!QFileInfo::exists(clip_path())) {
    state.SkipWithError("test-media/clip.mp4 is missing: build the test_media target");
    return false;
  }
  return true;
}

// Moments set from other threads, waited for on the benchmark's.
class Milestones {
 public:
  void reach(int index) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!at_[index]) at_[index] = Clock::now();
    }
    changed_.notify_all();
  }
  // False when `failure` is reached first, or after ten seconds.
  bool wait(int index, int failure = -1) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10),
                      [&] { return at_[index].has_value() || (failure >= 0 && at_[failure].has_value()); });
    return at_[index].has_value();
  }
  double seconds_since(Clock::time_point start, int index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::chrono::duration<double>(*at_[index] - start).count();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> at_[3];
};

enum { DONE = 0, FAILED = 1 };

// Seconds from load_video to load_video_done through a real player and driver; absent when the
// load did not finish.
std::optional<double> player_load_seconds(const QString& uri) {
  Video video;
  video.is_start_random = false;
  video.is_paused = false;
  const MediaInput input(uri, false, false, QSize(320, 180), video);
  Milestones milestones;
  VLCVideoDriverThreaded driver;
  QObject::connect(&driver, &VLCVideoDriver::load_finished, [&](const Media&) { milestones.reach(DONE); });
  QObject::connect(&driver, &VLCVideoDriver::error, [&](const QString&) { milestones.reach(FAILED); });
  std::atomic<bool> released{false};
  VlcPlayerThreaded player("0123456789abcdef", *shared_instance(), driver.cmd_child_pipe(), {},
                           [&](const QString&) { released = true; });
  player.start();

  const Clock::time_point start = Clock::now();
  driver.load_video(input);
  std::optional<double> seconds;
  if (milestones.wait(DONE, FAILED)) seconds = milestones.seconds_since(start, DONE);
  driver.cleanup();
  while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return seconds;
}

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
BENCHMARK(BM_PlayerLoadToDone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void on_vlc_event(const libvlc_event_t* event, void* data) {
  auto* milestones = static_cast<Milestones*>(data);
  if (event->type == libvlc_MediaPlayerPlaying) milestones->reach(0);
  else if (event->type == libvlc_MediaPlayerBuffering && event->u.media_player_buffering.new_cache == 100.0f)
    milestones->reach(1);
  else if (event->type == libvlc_MediaPlayerVout) milestones->reach(2);
}

enum { PLAYING = 0, BUFFERED = 1, VOUT = 2 };

// Seconds from opening the file or URL with libVLC alone to its playing state, full buffering and
// video output; absent when one never came.
std::optional<std::array<double, 3>> libvlc_alone_seconds(const QString& uri, bool is_url) {
  libvlc_instance_t* instance = shared_instance()->vlc_instance();
  Milestones milestones;
  libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance);
  libvlc_event_manager_t* events = vlc().libvlc_media_player_event_manager(player);
  for (libvlc_event_type_t type : {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerBuffering, libvlc_MediaPlayerVout})
    vlc().libvlc_event_attach(events, type, &on_vlc_event, &milestones);

  const Clock::time_point start = Clock::now();
  libvlc_media_t* media = is_url ? vlc().libvlc_media_new_location(instance, uri.toUtf8().constData())
                                 : vlc().libvlc_media_new_path(instance, QFile::encodeName(uri).constData());
  vlc().libvlc_media_player_set_media(player, media);
  vlc().libvlc_media_player_play(player);
  std::optional<std::array<double, 3>> seconds;
  if (milestones.wait(PLAYING) && milestones.wait(BUFFERED) && milestones.wait(VOUT))
    seconds = std::array<double, 3>{milestones.seconds_since(start, PLAYING), milestones.seconds_since(start, BUFFERED),
                                    milestones.seconds_since(start, VOUT)};
  vlc().libvlc_media_player_release(player);
  vlc().libvlc_media_release(media);
  return seconds;
}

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
BENCHMARK(BM_LibVlcAloneToPlaying)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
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
