// A local clip from load_video to load_video_done through a real player on its loop thread and a
// real driver, against libVLC alone on the same clip with the same instance options: the time to
// its playing state, and (as counters) to full buffering and to its video output, the two
// milestones the player's load waits for.
#include "models/video.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_discovery.h"
#include "vlc_player/vlc_player_threaded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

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

void BM_PlayerLoadToDone(benchmark::State& state) {
  if (!ready(state)) return;
  Video video;
  video.is_start_random = false;
  video.is_paused = false;
  const MediaInput input(clip_path(), false, false, QSize(320, 180), video);
  for (auto _ : state) {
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
    if (!milestones.wait(DONE, FAILED)) {
      state.SkipWithError("the load did not finish");
      driver.cleanup();
      break;
    }
    state.SetIterationTime(milestones.seconds_since(start, DONE));

    driver.cleanup();
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

void BM_LibVlcAloneToPlaying(benchmark::State& state) {
  if (!ready(state)) return;
  libvlc_instance_t* instance = shared_instance()->vlc_instance();
  double buffered = 0, vout = 0;
  for (auto _ : state) {
    Milestones milestones;
    libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance);
    libvlc_event_manager_t* events = vlc().libvlc_media_player_event_manager(player);
    for (libvlc_event_type_t type : {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerBuffering, libvlc_MediaPlayerVout})
      vlc().libvlc_event_attach(events, type, &on_vlc_event, &milestones);

    const Clock::time_point start = Clock::now();
    libvlc_media_t* media = vlc().libvlc_media_new_path(instance, QFile::encodeName(clip_path()).constData());
    vlc().libvlc_media_player_set_media(player, media);
    vlc().libvlc_media_player_play(player);
    const bool reached = milestones.wait(0) && milestones.wait(1) && milestones.wait(2);
    if (reached) {
      state.SetIterationTime(milestones.seconds_since(start, 0));
      buffered += milestones.seconds_since(start, 1);
      vout += milestones.seconds_since(start, 2);
    }

    vlc().libvlc_media_player_release(player);
    vlc().libvlc_media_release(media);
    if (!reached) {
      state.SkipWithError("libVLC did not reach its milestones");
      break;
    }
  }
  state.counters["to_buffered_ms"] = benchmark::Counter(buffered * 1000 / double(state.iterations()));
  state.counters["to_vout_ms"] = benchmark::Counter(vout * 1000 / double(state.iterations()));
}
BENCHMARK(BM_LibVlcAloneToPlaying)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
