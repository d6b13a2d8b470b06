// Cells that heal themselves: the real program on the software back-end, with sources on
// 127.0.0.1 that die and come back, and workers killed from outside. Judged from pixels and the
// log. TESSAMORPH_SHOTS, when set, names a folder that keeps the screenshots.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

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

  // Two players per worker, four clips: the first worker holds the first two cells.
  void start_two_per_worker() {
    QByteArray settings = SETTINGS;
    settings.replace("one_instance=false\n", "one_instance=false\nvideo_driver_players=2\n");
    run.write_settings(settings);
    ASSERT_NO_FATAL_FAILURE(start({clip(0), clip(1), clip(2), clip(3)}, 4));
    expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  }

  // The process id of the first worker the program launched.
  QString first_worker() {
    const QRegularExpressionMatch launched =
        QRegularExpression("\\| Launching process ([0-9a-f]{16})").match(run.log_text());
    // The bracket keeps the shell that runs pgrep from matching itself.
    return launched.hasMatch() ? shell("pgrep -f -- '[_]" + launched.captured(1) + " '") : QString();
  }

  // The cells whose pictures move between the two shots.
  static int moving_cells(const std::pair<QImage, QImage>& pair) {
    int moving = 0;
    for (int i = 0; i < 4; ++i)
      if (cell_moves(pair, 2, i)) ++moving;
    return moving;
  }

  // Lit, changing and colourful: the status display's countdown changes too, in greys.
  static bool cell_moves(const std::pair<QImage, QImage>& pair, int columns, int cell) {
    if (pair.first.size() != pair.second.size()) return false;
    const QRect rect = cell_inside(pair.first, columns, cell);
    const CellPixels pixels = compare(pair.first, pair.second, rect);
    return is_lit(pixels) && pixels.changed > 0.05 && colourful(pair.second, rect) > 0.3;
  }

  // The share of the rectangle's pixels with a strong colour.
  static double colourful(const QImage& shot, const QRect& rect) {
    int strong = 0, all = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 2)
      for (int x = rect.left(); x <= rect.right(); x += 2, ++all)
        if (QColor(shot.pixel(x, y)).hsvSaturation() > 100) ++strong;
    return all ? double(strong) / all : 0;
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

// A worker stopped from outside freezes its cells: it is killed after the stall time, and its
// cells come back in other workers and move again; the other worker's cells never stop.
TEST_F(ProgramHealing, AStoppedWorkerIsKilledAndItsCellsComeBack) {
  ASSERT_NO_FATAL_FAILURE(start_two_per_worker());
  const QString worker = first_worker();
  ASSERT_FALSE(worker.isEmpty());
  shell("kill -STOP " + worker);
  expect_cells_move(shots_a_second_apart(), 2, {2, 3});
  ASSERT_TRUE(run.wait_for_log(QStringLiteral("(pid %1) gave no sign of life for 8 s, killing it").arg(worker), 60000))
      << run.log_text().toStdString();
  ASSERT_TRUE(run.wait_for_log(QStringLiteral("(pid %1) ended unexpectedly: signal 9").arg(worker)));
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 6; }, 60000))
      << run.log_text().toStdString();
  const auto pair = shots_until([](const auto& shots) { return moving_cells(shots) == 4; }, 30000);
  keep_shot("heal-worker-stopped-after.png");
  expect_cells_move(pair, 2, {0, 1, 2, 3});
  close_and_check_nothing_remains();
}

// A cell whose worker is killed again and again: after the first death it plays in a worker of
// its own; the third death within a minute leaves its error, on that cell alone, and the other
// three play on throughout.
TEST_F(ProgramHealing, ACellWhoseWorkerDiesThreeTimesInAMinuteEndsInAnErrorWhileItsMatesPlayOn) {
  ASSERT_NO_FATAL_FAILURE(start_two_per_worker());
  const QString worker = first_worker();
  ASSERT_FALSE(worker.isEmpty());
  shell("kill -9 " + worker);
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 6; }, 60000))
      << run.log_text().toStdString();
  EXPECT_EQ(run.log_text().count(": player process ended, restarting"), 2);

  // The two cells that died play in workers of their own now; one of them is killed twice more.
  const QString isolated = poll("pgrep -f -- '[-]-meta-title=isolated-' | head -1", is_not_empty);
  ASSERT_FALSE(isolated.isEmpty()) << "no cell was given a worker of its own";
  const QString block = QRegularExpression("isolated-([0-9a-f]{16})")
                            .match(shell("tr '\\0' ' ' < /proc/" + isolated + "/cmdline"))
                            .captured(1);
  ASSERT_FALSE(block.isEmpty());
  for (int death = 2; death <= 3; ++death) {
    const QString current = poll("pgrep -f -- '[-]-meta-title=isolated-" + block + "'", is_not_empty, 30000);
    ASSERT_FALSE(current.isEmpty()) << "the cell never came back after death " << death - 1;
    // Its mates play on while it is down.
    shell("kill -9 " + current);
    ASSERT_TRUE(run.wait_for_log(QStringLiteral("(pid %1) ended unexpectedly: signal 9").arg(current)));
    EXPECT_GE(moving_cells(shots_a_second_apart()), 3) << "a mate stopped after death " << death;
  }
  ASSERT_TRUE(run.wait_for_log(block + ": its media ended its worker 3 times within a minute, the error stays"))
      << run.log_text().toStdString();
  QThread::msleep(3000);
  EXPECT_EQ(shell("pgrep -f -- '[-]-meta-title=isolated-" + block + "'"), QString()) << "it was started again";
  const auto pair = shots_until([](const auto& shots) { return moving_cells(shots) == 3; }, 20000);
  keep_shot("heal-worker-three-deaths.png");
  EXPECT_EQ(moving_cells(pair), 3);
  close_and_check_nothing_remains();
}

// A recording over HTTP whose server goes away in the middle: the cell notices, tries again, and
// once the server is back plays on from about where it was, not from the red beginning.
TEST_F(ProgramHealing, ARecordingWhoseServerDropsMidFileResumesNearItsPosition) {
  const QString file = QDir(TESSAMORPH_MEDIA_DIR).filePath("long.mp4");
  auto server = std::make_unique<LocalHttpServer>();
  const quint16 port = server->port();
  // A little faster than the video's 2 Mbit/s.
  constexpr qint64 PACE = 400 * 1000;
  server->serve_file_paced("/long.mp4", file, "video/mp4", PACE);
  ASSERT_NO_FATAL_FAILURE(start({server->url("/long.mp4"), clip(0), clip(1), clip(2)}, 4));
  // Past the red beginning.
  const auto playing = shots_until(
      [&](const auto& pair) {
        return cell_moves(pair, 2, 0) && colour_in(pair.second, cell_inside(pair.second, 2, 0)) != "red";
      },
      40000);
  ASSERT_TRUE(cell_moves(playing, 2, 0));
  QThread::msleep(5000);

  server.reset();
  ASSERT_TRUE(run.wait_for_log(": trying again in ", 90000)) << "the lost server was never noticed\n"
                                                             << run.log_text().toStdString();
  keep_shot("heal-vod-reconnecting.png");
  QThread::msleep(5000);
  server = std::make_unique<LocalHttpServer>(port);
  server->serve_file_paced("/long.mp4", file, "video/mp4", PACE);
  // Its first picture may be the file's first, before the seek to where it was: red for a moment,
  // but not for the five seconds of a start from the beginning.
  int red_shots = 0;
  const auto back = shots_until(
      [&](const auto& pair) {
        if (colour_in(pair.second, cell_inside(pair.second, 2, 0)) == "red") ++red_shots;
        return cell_moves(pair, 2, 0) && colour_in(pair.second, cell_inside(pair.second, 2, 0)) != "red";
      },
      60000);
  keep_shot("heal-vod-after.png");
  ASSERT_TRUE(cell_moves(back, 2, 0)) << run.log_text().toStdString();
  EXPECT_LE(red_shots, 1) << "it started again from the beginning";
  // It asked the returned server for a part well into the file.
  bool is_resumed = false;
  for (const LocalHttpServer::Request& request : server->requests_to("/long.mp4")) {
    const qint64 from = request.headers.value("range").section('=', 1).section('-', 0, 0).toLongLong();
    std::printf("range asked after the return: %s\n", qPrintable(request.headers.value("range")));
    if (from > QFileInfo(file).size() / 12) is_resumed = true;
  }
  EXPECT_TRUE(is_resumed);
  close_and_check_nothing_remains();
}

// A page whose media link expires while it plays: the link starts to answer 403, and the page is
// resolved again through the extractors, which now name a new link that plays. The recording is
// long and comes paced, so that the player needs its link again.
TEST_F(ProgramHealing, APageWhoseMediaLinkExpiresIsResolvedAgainAndPlays) {
  const QString file = QDir(TESSAMORPH_MEDIA_DIR).filePath("long.mp4");
  constexpr qint64 PACE = 400 * 1000;
  const auto page = [](const QString& video) -> QByteArray {
    return "<html><head><title>OG page</title>\n"
           "<meta property=\"og:title\" content=\"Expiring clip\">\n"
           "<meta property=\"og:video\" content=\"" +
           video.toUtf8() +
           "\">\n"
           "<meta property=\"og:video:type\" content=\"video/mp4\">\n"
           "</head><body><p>A page with a video.</p></body></html>\n";
  };
  auto server = std::make_unique<LocalHttpServer>();
  const quint16 port = server->port();
  server->serve_file_paced("/media/first.mp4", file, "video/mp4", PACE);
  server->serve_text("/page.html", page(server->url("/media/first.mp4")), "text/html; charset=utf-8");
  ASSERT_NO_FATAL_FAILURE(start({server->url("/page.html"), clip(0), clip(1), clip(2)}, 4));
  ASSERT_TRUE(cell_moves(shots_until([&](const auto& pair) { return cell_moves(pair, 2, 0); }, 40000), 2, 0));

  // The same server, its connections cut, now refusing the old link and naming a new one.
  server.reset();
  server = std::make_unique<LocalHttpServer>(port);
  server->serve_text("/media/first.mp4", "expired", "text/plain", 403);
  server->serve_file_paced("/media/second.mp4", file, "video/mp4", PACE);
  server->serve_text("/page.html", page(server->url("/media/second.mp4")), "text/html; charset=utf-8");
  ASSERT_TRUE(run.wait_for_log(": media link answers HTTP 403, resolving again", 90000))
      << run.log_text().toStdString();
  const auto pair = shots_until(
      [&](const auto& shots) { return cell_moves(shots, 2, 0) && !server->requests_to("/media/second.mp4").empty(); },
      60000);
  keep_shot("heal-page-resolved-again.png");
  EXPECT_TRUE(cell_moves(pair, 2, 0)) << run.log_text().toStdString();
  EXPECT_FALSE(server->requests_to("/media/second.mp4").empty()) << "the new link was never asked for";
  close_and_check_nothing_remains();
}

}  // namespace
