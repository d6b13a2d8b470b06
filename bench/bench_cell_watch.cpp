// The watch over every cell's health: what one tick over a grid of 100 playing cells costs the
// interface thread (dummy back-end; the watch runs once a second).
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "settings/settings.h"
#include "widgets/cell_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Fills a shown player with the requested number of cells, each on its own empty file, then calls
// the watch's tick directly so that no timer takes part. Events are pumped by hand until the
// blocks have loaded, and only the ticks are timed.
static void BM_CellWatchTick(benchmark::State& state) {
  const int count = int(state.range(0));
  QTemporaryDir dir;
  QList<Video> videos;
  for (int i = 0; i < count; ++i) {
    const QString path = QDir(dir.path()).filePath(QString("clip%1.mp4").arg(i));
    QFile(path).open(QIODevice::WriteOnly);
    videos.append(Video::from_uri(path));
  }
  Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
  Player player;
  player.resize(1280, 720);
  player.show();
  auto* manager = player.manager<VideoBlocksManager>();
  manager->add_videos(videos);
  QElapsedTimer waited;
  waited.start();
  while (!(manager->blocks().size() == count && manager->blocks().is_all_initialized()) && waited.elapsed() < 60000)
    QCoreApplication::processEvents();
  // Also catches the 60 s timeout of the wait above, which ends without an error of its own.
  if (CellWatch::instance().cell_count() < count) return state.SkipWithError("the blocks did not all load");
  for (auto _ : state) CellWatch::instance().tick();
  state.counters["cells"] = CellWatch::instance().cell_count();
  // Rate plus invert gives time divided by cells ticked: 1000 ticks over 100 cells in 0.05 s give
  // 500 ns.
  state.counters["ns_per_cell"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  manager->close_all();
  // processEvents() leaves deferred deletions pending, so they are sent explicitly here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CellWatchTick)->Arg(100)->Unit(benchmark::kMicrosecond);
