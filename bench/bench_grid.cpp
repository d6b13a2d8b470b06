// The grid on the dummy back-end: adding 100 videos, and opening and saving a 100-video playlist.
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

std::unique_ptr<Player> make_player() {
  Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
  auto player = std::make_unique<Player>();
  player->resize(1280, 720);
  player->show();
  return player;
}

void drain_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

static void BM_Add100VideosAndRebuildGrid(benchmark::State& state) {
  QTemporaryDir dir;
  const QList<Video> videos = make_videos(dir, 100);
  auto player = make_player();
  auto* blocks = player->manager_as<VideoBlocksManager>("video_blocks");
  double longest_stall_ms = 0;
  for (auto _ : state) {
    // A 1 ms timer measures the longest gap the event loop suffers while the grid fills and paints.
    QElapsedTimer gap;
    gap.start();
    double stall = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
      stall = std::max(stall, gap.nsecsElapsed() / 1e6);
      gap.restart();
    });
    probe.start(1);
    blocks->add_videos(videos);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents();
    probe.stop();
    longest_stall_ms = std::max(longest_stall_ms, stall);
    state.PauseTiming();
    blocks->close_all();
    drain_deletions();
    state.ResumeTiming();
  }
  state.counters["longest_stall_ms"] = longest_stall_ms;
}
BENCHMARK(BM_Add100VideosAndRebuildGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Open100VideoPlaylist(benchmark::State& state) {
  QTemporaryDir dir;
  Playlist playlist;
  playlist.videos = make_videos(dir, 100);
  const QString path = QDir(dir.path()).filePath("list.tesl");
  playlist.save(path);
  auto player = make_player();
  auto* manager = player->manager_as<PlaylistManager>("playlist");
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
  player->manager_as<VideoBlocksManager>("video_blocks")->add_videos(make_videos(dir, 100));
  auto* manager = player->manager_as<PlaylistManager>("playlist");
  const QString path = QDir(dir.path()).filePath("saved.tesl");
  for (auto _ : state) manager->current_playlist().save(path);
}
BENCHMARK(BM_Save100VideoPlaylist)->Unit(benchmark::kMillisecond);
