// Cells that heal themselves: the real program on the software back-end, with sources on
// 127.0.0.1 that die and come back, and workers killed from outside. Judged from pixels and the
// log. TESSAMORPH_SHOTS, when set, names a folder that keeps the screenshots.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <memory>

namespace {

constexpr int LIVE_SEGMENT_S = 2;

class ProgramHealing : public ProgramSoftware {
 protected:
  // A live playlist over the 2 s video segments, from `first_sequence`, on `port` (0: any).
  static std::unique_ptr<LocalHttpServer> live_server(quint16 port, qint64 first_sequence) {
    auto server = std::make_unique<LocalHttpServer>(port);
    const QDir hls(QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-alt"));
    server->serve_directory("/hls-alt/", hls.path());
    QStringList segments;
    for (const QString& name : hls.entryList({"video_*.ts"}, QDir::Files, QDir::Name)) segments << "/hls-alt/" + name;
    server->serve_rolling_playlist("/live/live.m3u8", segments, LIVE_SEGMENT_S, 5, first_sequence);
    return server;
  }

  // Kept in TESSAMORPH_SHOTS too, when set.
  QImage keep_shot(const QString& name) {
    QImage shot = screenshot(name);
    const QString keep = qEnvironmentVariable("TESSAMORPH_SHOTS");
    if (!keep.isEmpty()) {
      QDir().mkpath(keep);
      QFile::remove(QDir(keep).filePath(name));
      QFile::copy(QDir(shots.path()).filePath(name), QDir(keep).filePath(name));
    }
    return shot;
  }

  bool cell_moves(const std::pair<QImage, QImage>& pair, int columns, int cell) {
    if (pair.first.size() != pair.second.size()) return false;
    const CellPixels pixels = compare(pair.first, pair.second, cell_inside(pair.first, columns, cell));
    return is_lit(pixels) && pixels.changed > 0.05;
  }
};

// A live stream whose server dies for 20 s: the cell shows that it reconnects, with the reason,
// its probe notices the server's return, and it plays again soon after; its mates play on.
TEST_F(ProgramHealing, ALiveStreamWhoseServerDiesFor20SecondsPlaysAgainSoonAfterItReturns) {
  std::unique_ptr<LocalHttpServer> server = live_server(0, 1000);
  const quint16 port = server->port();
  ASSERT_NO_FATAL_FAILURE(start({server->url("/live/live.m3u8"), clip(0), clip(1), clip(0)}, 4));
  expect_cells_move(shots_until([&](const auto& pair) { return cell_moves(pair, 2, 0); }), 2, {0, 1, 2, 3});
  keep_shot("heal-live-before.png");

  QElapsedTimer down;
  down.start();
  server.reset();
  ASSERT_TRUE(run.wait_for_log(": trying again in ", 60000)) << "the dead stream was never noticed";
  keep_shot("heal-live-reconnecting.png");
  // Its mates play on meanwhile.
  expect_cells_move(shots_a_second_apart(), 2, {1, 2, 3});
  EXPECT_TRUE(run.log_text().contains(QRegularExpression(": unhealthy: \\S"))) << run.log_text().toStdString();

  QThread::msleep(std::max<qint64>(0, 20000 - down.elapsed()));
  keep_shot("heal-live-still-down.png");
  const qint64 down_ms = down.elapsed();
  server = live_server(port, 1000 + down_ms / (LIVE_SEGMENT_S * 1000));
  QElapsedTimer back;
  back.start();
  // Pairs of shots a second apart: the first pair in which it moves ends at most a second and a
  // shot late.
  const auto pair = shots_until([&](const auto& shots) { return cell_moves(shots, 2, 0); }, 40000);
  const qint64 back_ms = back.elapsed();
  keep_shot("heal-live-after.png");
  ASSERT_TRUE(cell_moves(pair, 2, 0)) << "the stream never played again\n" << run.log_text().toStdString();
  std::printf("live cell moving again %lld ms after its server returned (down %lld ms)\n", back_ms, down_ms);
  // The wait then was 16 s or 30 s: only the probe brings it back this soon.
  EXPECT_TRUE(run.log_text().contains(": source answers again")) << run.log_text().toStdString();
  EXPECT_LT(back_ms, 15000);
  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  close_and_check_nothing_remains();
}

}  // namespace
