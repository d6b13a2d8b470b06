// The real program on the software back-end under X: every cell of the grid shows its clip's
// moving pattern, a paused playlist shows still pictures, and closing leaves nothing behind.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

TEST_F(ProgramSoftware, NineClipsMoveInEveryCellAndClosingLeavesNothingBehind) {
  QStringList files;
  for (int i = 0; i < 9; ++i) files.append(clip(i));
  ASSERT_NO_FATAL_FAILURE(start(files, 9));
  // The parse of a local file knows its picture size: each load plays once, straight into the
  // shared frame memory.
  const QString log = run.log_text();
  EXPECT_EQ(log.count("| Restarting playback..."), 0);
  EXPECT_EQ(log.count("| Allocating shared memory for 320x180 frame"), 9);
  // The workers' libVLC shows nothing itself.
  EXPECT_TRUE(log.contains(QRegularExpression("\\| VLC init options: [^\\n]* --vout=vdummy")));

  const QImage first = shoot_until([this] { return screenshot("first.png"); },
                                   [](const QImage& shot) { return every_cell(shot, shot, 3, is_lit); });
  ASSERT_FALSE(first.isNull());
  const QImage second =
      shoot_until([this] { return screenshot("second.png"); },
                  [&](const QImage& shot) {
                    return every_cell(first, shot, 3, [](const CellPixels& cell) { return cell.changed > 0.05; });
                  });
  ASSERT_EQ(first.size(), second.size());
  for (int i = 0; i < 9; ++i) {
    const CellPixels cell = compare(first, second, cell_inside(first, 3, i));
    EXPECT_GT(cell.lit, 0.5) << "cell " << i << " is dark";
    EXPECT_GT(cell.changed, 0.05) << "cell " << i << " does not move";
  }
  // Every cell reports the pictures it showed.
  ASSERT_TRUE(
      run.wait_for_log([](const QString& text) { return text.count("| VideoDriverVLCSW | DEBUG | Shown ") >= 9; }));
  close_and_check_nothing_remains();
}

// A truncated file and a file of random bytes end in their error while the clips beside them
// play; what their players report after the error is dropped, so neither cell comes back.
TEST_F(ProgramSoftware, BrokenFilesEndInTheirErrorAndStayThere) {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  ASSERT_NO_FATAL_FAILURE(start({clip(0), media.filePath("corrupt.mp4"), clip(1), media.filePath("garbage.mkv")}, 2));
  ASSERT_TRUE(run.wait_for_log(
      [](const QString& log) { return log.count("| ERROR | Video stopped before initialization") >= 2; }, 30000))
      << run.log_text().toStdString();
  const QImage first = screenshot("first.png");
  // Time for whatever the failed players still had on their way.
  QThread::msleep(2000);
  const QImage second = screenshot("second.png");
  ASSERT_EQ(first.size(), second.size());
  for (const int i : {0, 2}) EXPECT_GT(compare(first, second, cell_inside(first, 2, i)).changed, 0.05) << "cell " << i;
  for (const int i : {1, 3}) {
    const CellPixels cell = compare(first, second, cell_inside(first, 2, i));
    EXPECT_GT(cell.lit, 0.5) << "cell " << i << " shows no error";
    EXPECT_EQ(cell.changed, 0) << "cell " << i << " came back";
  }
  EXPECT_EQ(run.log_text().count("| Load finished"), 2);
  close_and_check_nothing_remains();
}

TEST_F(ProgramSoftware, APausedPlaylistShowsStillPictures) {
  QFile playlist(QDir(shots.path()).filePath("paused.tesl"));
  ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
  // The mp4 clips are paused two seconds in, on a key frame. The webm clips stay at the start:
  // their next key frame is five seconds in, and libVLC shows no picture for a paused seek that
  // has to decode its way from a key frame.
  QByteArray text = "#TESSAMORPH\n#P:{}\n";
  for (int i = 0; i < 4; ++i)
    text +=
        "#V" + QByteArray::number(i) + ":{\"is_paused\": true, \"current_position\": " + (i % 2 ? "0" : "2000") + "}\n";
  for (int i = 0; i < 4; ++i) text += clip(i).toUtf8() + "\n";
  playlist.write(text);
  playlist.close();
  ASSERT_NO_FATAL_FAILURE(start({playlist.fileName()}, 4));

  const QImage first = shoot_until([this] { return screenshot("first.png"); },
                                   [](const QImage& shot) { return every_cell(shot, shot, 2, is_lit); });
  ASSERT_FALSE(first.isNull());
  // Still pictures: a second later nothing has changed.
  QThread::msleep(1000);
  const QImage second = screenshot("second.png");
  ASSERT_EQ(first.size(), second.size());
  for (int i = 0; i < 4; ++i) {
    const CellPixels cell = compare(first, second, cell_inside(first, 2, i));
    EXPECT_GT(cell.lit, 0.5) << "cell " << i << " is dark";
    EXPECT_EQ(cell.changed, 0) << "cell " << i << " moves while paused";
  }
  close_and_check_nothing_remains();
}

// Transforms turn the picture before the worker scales it to its cell: a clip red on the left
// and blue on the right shows, per cell, where each half went.
TEST_F(ProgramSoftware, TransformsTurnThePictureInItsCell) {
  struct Case {
    const char* transform;
    // The colours of the cell's left and right, or its top and bottom.
    bool is_across;
    QString first, second;
  };
  const Case cases[] = {{"none", true, "red", "blue"},
                        {"rotate_90", false, "red", "blue"},
                        {"rotate_180", true, "blue", "red"},
                        {"hflip", true, "blue", "red"}};
  QFile playlist(QDir(shots.path()).filePath("transforms.tesl"));
  ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
  QByteArray text = "#TESSAMORPH\n#P:{}\n";
  for (int i = 0; i < 4; ++i)
    text += "#V" + QByteArray::number(i) + ":{\"transform\": \"" + cases[i].transform + "\"}\n";
  const QByteArray halves = QDir(TESSAMORPH_MEDIA_DIR).filePath("halves.mp4").toUtf8();
  for (int i = 0; i < 4; ++i) text += halves + "\n";
  playlist.write(text);
  playlist.close();
  ASSERT_NO_FATAL_FAILURE(start({playlist.fileName()}, 4));

  const auto halves_of = [](const QImage& shot, int i, bool is_across) {
    const QRect cell = cell_inside(shot, 2, i);
    const QSize half = is_across ? QSize(cell.width() / 3, cell.height()) : QSize(cell.width(), cell.height() / 3);
    const QRect first(cell.topLeft(), half);
    const QRect second(cell.bottomRight() - QPoint(half.width(), half.height()) + QPoint(1, 1), half);
    return QStringList{colour_in(shot, first), colour_in(shot, second)};
  };
  const auto all_turned = [&](const QImage& shot) {
    for (int i = 0; i < 4; ++i)
      if (halves_of(shot, i, cases[i].is_across) != QStringList{cases[i].first, cases[i].second}) return false;
    return true;
  };
  const QImage shot = shoot_until([this] { return screenshot("transforms.png"); }, all_turned);
  ASSERT_FALSE(shot.isNull());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(halves_of(shot, i, cases[i].is_across), (QStringList{cases[i].first, cases[i].second}))
        << cases[i].transform;
  close_and_check_nothing_remains();
}

// Four players per worker, five clips: the first worker holds four. Killed from outside, its
// four cells show why, come back on their own in other workers and move again; the fifth cell
// plays on untouched.
TEST_F(ProgramSoftware, AKilledWorkersCellsComeBackOnTheirOwnAndTheOthersNeverStop) {
  QByteArray settings = SETTINGS;
  settings.replace("one_instance=false\n", "one_instance=false\nvideo_driver_players=4\n");
  run.write_settings(settings);
  QStringList files;
  for (int i = 0; i < 5; ++i) files.append(clip(i));
  ASSERT_NO_FATAL_FAILURE(start(files, 5));
  const QRegularExpressionMatch launched =
      QRegularExpression("\\| Launching process ([0-9a-f]{16})").match(run.log_text());
  ASSERT_TRUE(launched.hasMatch());
  // The bracket keeps the shell that runs pgrep from matching itself.
  const QString worker = shell("pgrep -f -- '[_]" + launched.captured(1) + " '");
  ASSERT_FALSE(worker.isEmpty());

  shell("kill -9 " + worker);
  ASSERT_TRUE(run.wait_for_log(QStringLiteral("(pid %1) ended unexpectedly: signal 9").arg(worker)))
      << run.log_text().toStdString();
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 9; }, 60000))
      << run.log_text().toStdString();
  const QString log = run.log_text();
  EXPECT_EQ(log.count(": player process ended, restarting"), 4);
  // Let the overlays of the restarted cells hide again.
  QThread::msleep(2000);

  const QImage first = screenshot("first.png");
  QThread::msleep(1000);
  const QImage second = screenshot("second.png");
  ASSERT_FALSE(first.isNull());
  ASSERT_EQ(first.size(), second.size());
  // Rows first with the last row fitted: three cells on top, two sharing the bottom row.
  const int w = first.width(), h = first.height() / 2;
  for (int i = 0; i < 5; ++i) {
    const int columns = i < 3 ? 3 : 2;
    const int column = i < 3 ? i : i - 3;
    const QRect cell((column * w / columns) + w / columns / 5, (i / 3) * h + h / 5, w / columns * 3 / 5, h * 3 / 5);
    const CellPixels pixels = compare(first, second, cell);
    EXPECT_GT(pixels.lit, 0.5) << "cell " << i << " is dark";
    EXPECT_GT(pixels.changed, 0.05) << "cell " << i << " does not move";
  }
  // Only the four were loaded again.
  EXPECT_EQ(run.log_text().count("| Load finished"), 9);
  close_and_check_nothing_remains();
}

// Web URLs on loopback. A media URL goes through both extractors and plays directly; an HTML page
// fails in its cell while the clips beside it play on.
TEST_F(ProgramSoftware, AMediaURLPlaysAndAnHTMLPageFailsInItsCellBesideIt) {
  LocalHttpServer server;
  server.serve_file("/clip.mp4", clip(0), "video/mp4");
  server.serve_text("/page.html", "<html><body><p>Nothing to play here.</p></body></html>", "text/html; charset=utf-8");
  ASSERT_NO_FATAL_FAILURE(start({server.url("/clip.mp4"), server.url("/page.html"), clip(1), clip(2)}, 3));
  ASSERT_TRUE(run.wait_for_log("| ERROR | URL returned html page " + server.url("/page.html"), 60000))
      << run.log_text().toStdString();
  const QString log = run.log_text();
  EXPECT_TRUE(log.contains("| Loading " + server.url("/clip.mp4"))) << "played from its own URL";
  EXPECT_EQ(log.count("| Trying to resolve URL with DirectResolver"), 2);

  const auto shots = shots_a_second_apart();
  expect_cells_move(shots, 2, {0, 2, 3});
  const CellPixels failed = compare(shots.first, shots.second, cell_inside(shots.first, 2, 1));
  EXPECT_GT(failed.lit, 0.5) << "the failed cell shows no error";
  EXPECT_EQ(failed.changed, 0);
  close_and_check_nothing_remains();
}

// A server that accepts and never answers: the other cells play on while the resolution waits,
// and the cell fails once the requests' time-outs have passed.
TEST_F(ProgramSoftware, AServerThatNeverAnswersFailsItsCellAfterTheTimeOutsWhileTheOthersPlay) {
  LocalHttpServer server;
  server.serve_silent("/silent.mp4");
  ASSERT_NO_FATAL_FAILURE(start({server.url("/silent.mp4"), clip(0), clip(1), clip(2)}, 3));
  const auto shots = shots_a_second_apart();
  ASSERT_FALSE(run.log_text().contains("Cannot open URL")) << "the resolution is still waiting";
  expect_cells_move(shots, 2, {1, 2, 3});
  ASSERT_TRUE(run.wait_for_log("| ERROR | Cannot open URL " + server.url("/silent.mp4"), 90000))
      << run.log_text().toStdString();
  close_and_check_nothing_remains();
}

// Closing the program while a resolution waits on a silent server ends it at once: the
// resolution is cancelled and the bridge process goes with the program.
TEST_F(ProgramSoftware, ClosingWhileAResolutionWaitsLeavesNoBridgeBehind) {
  LocalHttpServer server;
  server.serve_silent("/silent.mp4");
  ASSERT_NO_FATAL_FAILURE(start({server.url("/silent.mp4"), clip(0)}, 1));
  QDeadlineTimer asked(30000);
  while (server.requests().empty() && !asked.hasExpired()) QThread::msleep(50);
  ASSERT_FALSE(asked.hasExpired()) << "nothing asked the server";
  const QString bridges = shell("pgrep -f -- '[t]essamorph-extractor-bridge.py --serve " + pid + " '");
  EXPECT_EQ(bridges.split('\n', Qt::SkipEmptyParts).size(), 1) << bridges.toStdString();
  close_and_check_nothing_remains();
}

// The program killed outright, with no exit path run at all, while a resolution waits in the
// bridge: the bridge ends by itself.
TEST_F(ProgramSoftware, KillingTheProgramLeavesNoBridgeBehind) {
  LocalHttpServer server;
  server.serve_silent("/silent.mp4");
  ASSERT_NO_FATAL_FAILURE(start({server.url("/silent.mp4"), clip(0)}, 1));
  const QString bridges = "pgrep -f -- '[t]essamorph-extractor-bridge.py --serve " + pid + " '";
  ASSERT_FALSE(poll(bridges, is_not_empty, 30000).isEmpty()) << "no bridge started";
  ASSERT_EQ(::kill(pid.toInt(), SIGKILL), 0);
  ASSERT_TRUE(run.process().waitForFinished(15000));
  EXPECT_EQ(poll(bridges, is_empty, 15000), QString()) << "a bridge process survived";
}

}  // namespace
