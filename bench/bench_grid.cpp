// The grid: event-loop stalls while 100 videos are added and while a window of 16 playing cells is
// resized; opening and saving a 100-video playlist (dummy back-end).
#include "models/playlist.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

QList<Video> make_videos(const QTemporaryDir& dir, int count) {
  QList<Video> videos;
  for (int i = 0; i < count; ++i) {
    const QString path = QDir(dir.path()).filePath(QString("clip%1.mp4").arg(i));
    QFile(path).open(QIODevice::WriteOnly);
    videos.append(Video::from_uri(path));
  }
  return videos;
}

// The same clip from the build's test media, count times; empty when the clip is missing.
QList<Video> clip_videos(int count) {
  const QString clip = QDir(QCoreApplication::applicationDirPath()).filePath("test-media/clip.mp4");
  QList<Video> videos;
  if (!QFile::exists(clip)) return videos;
  for (int i = 0; i < count; ++i) videos.append(Video::from_uri(clip));
  return videos;
}

// Empty files for the dummy back-end, which opens nothing; the real clip for the others.
QList<Video> videos_for(VideoDriver driver, const QTemporaryDir& dir, int count) {
  return driver == VideoDriver::DUMMY ? make_videos(dir, count) : clip_videos(count);
}

std::unique_ptr<Player> make_player(VideoDriver driver = VideoDriver::DUMMY) {
  Settings::instance().set("player/video_driver", QVariant::fromValue(driver));
  auto player = std::make_unique<Player>();
  player->resize(1280, 720);
  player->show();
  return player;
}

void drain_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents();
}

bool wait_until(const std::function<bool()>& done, int timeout_ms = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeout_ms) QCoreApplication::processEvents();
  return done();
}

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest gap between two turns of the event loop while it lives: a 1 ms timer notes how long
// it waited since its last run, and how much of that the interface thread itself was running.
// A stall with little CPU of its own is the thread waiting or starved by other processes.
class StallProbe {
 public:
  StallProbe() {
    gap_.start();
    gap_cpu_ms_ = thread_cpu_ms();
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      note();
      gap_.restart();
      gap_cpu_ms_ = thread_cpu_ms();
    });
    timer_.start(1);
  }
  double longest_ms() {
    note();
    return longest_ms_;
  }
  double longest_cpu_ms() {
    note();
    return longest_cpu_ms_;
  }

 private:
  void note() {
    const double gap_ms = gap_.nsecsElapsed() / 1e6;
    if (gap_ms <= longest_ms_) return;
    longest_ms_ = gap_ms;
    longest_cpu_ms_ = thread_cpu_ms() - gap_cpu_ms_;
  }

  QTimer timer_;
  QElapsedTimer gap_;
  double gap_cpu_ms_ = 0;
  double longest_ms_ = 0;
  double longest_cpu_ms_ = 0;
};

// The longest stall over a benchmark's iterations, with the interface thread's own CPU in it.
class LongestStall {
 public:
  void take(StallProbe& probe) {
    if (probe.longest_ms() <= ms_) return;
    ms_ = probe.longest_ms();
    cpu_ms_ = probe.longest_cpu_ms();
  }
  void report(benchmark::State& state) const {
    state.counters["longest_stall_ms"] = ms_;
    state.counters["stall_cpu_ms"] = cpu_ms_;
  }

 private:
  double ms_ = 0;
  double cpu_ms_ = 0;
};

}  // namespace

// Adding 100 videos at once, until every block exists, has loaded and has been painted.
static void BM_Add100VideosStall(benchmark::State& state) {
  const auto driver = static_cast<VideoDriver>(state.range(0));
  QTemporaryDir dir;
  const QList<Video> videos = videos_for(driver, dir, 100);
  if (videos.isEmpty()) return state.SkipWithError("test-media/clip.mp4 is missing: build the test_media target");
  auto player = make_player(driver);
  auto* manager = player->manager<VideoBlocksManager>();
  const VideoBlocks& blocks = manager->blocks();
  LongestStall longest;
  for (auto _ : state) {
    StallProbe probe;
    manager->add_videos(videos);
    const bool done = wait_until([&] { return blocks.size() == videos.size() && blocks.is_all_initialized(); });
    settle(300);
    longest.take(probe);
    state.PauseTiming();
    if (!done) state.SkipWithError("the blocks did not all load");
    manager->close_all();
    drain_deletions();
    state.ResumeTiming();
  }
  longest.report(state);
}
BENCHMARK(BM_Add100VideosStall)
    ->ArgName("driver")
    ->Arg(static_cast<int>(VideoDriver::DUMMY))
    ->Arg(static_cast<int>(VideoDriver::VLC_SW))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Resizing a window of 16 playing cells back and forth.
static void BM_Resize16PlayingCellsStall(benchmark::State& state) {
  const auto driver = static_cast<VideoDriver>(state.range(0));
  QTemporaryDir dir;
  const QList<Video> videos = videos_for(driver, dir, 16);
  if (videos.isEmpty()) return state.SkipWithError("test-media/clip.mp4 is missing: build the test_media target");
  auto player = make_player(driver);
  const VideoBlocks& blocks = player->manager<VideoBlocksManager>()->blocks();
  player->manager<VideoBlocksManager>()->add_videos(videos);
  if (!wait_until([&] { return blocks.size() == videos.size() && blocks.is_all_initialized(); }))
    return state.SkipWithError("the blocks did not all load");
  settle(500);
  const QList<QSize> sizes{{1600, 900}, {1024, 640}, {1440, 810}, {1280, 720}};
  LongestStall longest;
  for (auto _ : state) {
    StallProbe probe;
    for (const QSize& size : sizes) {
      player->resize(size);
      settle(100);
    }
    longest.take(probe);
  }
  longest.report(state);
}
BENCHMARK(BM_Resize16PlayingCellsStall)
    ->ArgName("driver")
    ->Arg(static_cast<int>(VideoDriver::DUMMY))
    ->Arg(static_cast<int>(VideoDriver::VLC_SW))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

static void BM_Open100VideoPlaylist(benchmark::State& state) {
  QTemporaryDir dir;
  Playlist playlist;
  playlist.videos = make_videos(dir, 100);
  const QString path = QDir(dir.path()).filePath("list.tesl");
  playlist.save(path);
  auto player = make_player();
  auto* manager = player->manager<PlaylistManager>();
  Settings::instance().set("playlist/track_changes", false);
  for (auto _ : state) {
    manager->load_playlist_file(path);
    state.PauseTiming();
    drain_deletions();
    state.ResumeTiming();
  }
  Settings::instance().reset("playlist/track_changes");
}
BENCHMARK(BM_Open100VideoPlaylist)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Save100VideoPlaylist(benchmark::State& state) {
  QTemporaryDir dir;
  auto player = make_player();
  player->manager<VideoBlocksManager>()->add_videos(make_videos(dir, 100));
  auto* manager = player->manager<PlaylistManager>();
  const QString path = QDir(dir.path()).filePath("saved.tesl");
  for (auto _ : state) manager->current_playlist().save(path);
}
BENCHMARK(BM_Save100VideoPlaylist)->Unit(benchmark::kMillisecond);
