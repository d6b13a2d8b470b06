// Playlist text: parsing and writing grids of 10, 1 000 and 10 000 videos.
#include "models/playlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Videos with the fields a used grid has: titles, loops, tracks, a colour.
Playlist playlist_of(const QStringList& uris) {
  // Only the index sets one video apart from the next: i = 2 gives a loop from 2000 to 7000. The
  // highest index used here, 9999, ends at 10 004 000, which still fits an int.
  Playlist playlist;
  for (int i = 0; i < uris.size(); ++i) {
    Video video = Video::from_uri(uris[i]);
    // The title ends in a character outside ASCII, so the written text is longer in UTF-8 bytes
    // than in characters.
    video.title = QStringLiteral("Video %1 \u00e9").arg(i);
    video.loop_start = 1000 * i;
    video.loop_end = 1000 * i + 5000;
    video.audio_track_id = 1;
    video.video_track_id = 0;
    video.color = QColor(87, 36, 194);
    playlist.videos.append(video);
  }
  return playlist;
}

QStringList urls(int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out.append(QStringLiteral("https://media.example.com/watch?v=%1").arg(i));
  return out;
}

QStringList local_files(const QTemporaryDir& dir, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("clip_%1.mp4").arg(i));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. What matters is that the path exists on disk, not what it holds.
    QFile(path).open(QIODevice::WriteOnly);
    out.append(path);
  }
  return out;
}

void BM_PlaylistParse(benchmark::State& state) {
  // The text is built once before the loop, so the timing covers parsing alone.
  const QString text = playlist_of(urls(int(state.range(0)))).dumps();
  for (auto _ : state) benchmark::DoNotOptimize(Playlist::parse(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Bytes are counted as UTF-8, not as the two-byte units a QString holds; the conversion runs
  // once, after the timed loop.
  state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_PlaylistParse)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlaylistParseLocalFiles(benchmark::State& state) {
  // Must live until the loop ends: its destructor deletes the folder, and the paths in the text
  // would then name files that no longer exist.
  QTemporaryDir dir;
  const QString text = playlist_of(local_files(dir, int(state.range(0)))).dumps();
  for (auto _ : state) benchmark::DoNotOptimize(Playlist::parse(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlaylistParseLocalFiles)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlaylistDumps(benchmark::State& state) {
  const Playlist playlist = playlist_of(urls(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(playlist.dumps());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlaylistDumps)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A new record reads its nine defaults from the settings store.
void BM_VideoCreate(benchmark::State& state) {
  // The address is turned into a VideoURI before the loop, so each iteration pays only for
  // constructing the Video.
  const VideoURI uri = VideoURI::from_text(QStringLiteral("https://media.example.com/v"));
  for (auto _ : state) benchmark::DoNotOptimize(Video(uri));
}
BENCHMARK(BM_VideoCreate);

}  // namespace
