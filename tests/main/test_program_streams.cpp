// The real program playing HLS through its stream proxy, from a loopback server that answers only
// browser-like clients: the extractors and the proxy send such a user agent, libVLC does not, so
// every picture shown came through the proxy.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>

namespace {

bool is_from_the_proxy(const LocalHttpServer::Request& request) {
  return request.headers.value("user-agent").startsWith("Mozilla/");
}

TEST_F(ProgramSoftware, HLSOnDemandLiveAndWithSeparateAudioPlayThroughTheProxy) {
  LocalHttpServer server;
  server.require_header_prefix("user-agent", "Mozilla/");
  const QDir hls(QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-alt"));
  server.serve_directory("/hls-alt/", hls.path());
  QStringList segments;
  for (const QString& name : hls.entryList({"video_*.ts"}, QDir::Files, QDir::Name)) segments << "/hls-alt/" + name;
  ASSERT_EQ(segments.size(), 15);
  server.serve_rolling_playlist("/live/live.m3u8", segments, 2, 5, 1000);

  ASSERT_NO_FATAL_FAILURE(start(
      {server.url("/hls-alt/video.m3u8"), server.url("/live/live.m3u8"), server.url("/hls-alt/master.m3u8"), clip(0)},
      4));
  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  const QString log = run.log_text();
  EXPECT_TRUE(log.contains("| Stream is hls_proxy, using HLSProxy"));
  EXPECT_TRUE(log.contains("| Stream is hls, using HLSProxyLive"));
  EXPECT_TRUE(log.contains("| Stream is http, using HTTPStreamProxy"));

  int segment_requests = 0;
  int audio_requests = 0;
  for (const LocalHttpServer::Request& request : server.requests()) {
    EXPECT_TRUE(is_from_the_proxy(request))
        << request.path.toStdString() << " was asked for by " << request.headers.value("user-agent").toStdString();
    if (request.path.startsWith("/hls-alt/video_")) ++segment_requests;
    if (request.path.startsWith("/hls-alt/audio_")) ++audio_requests;
  }
  EXPECT_GT(segment_requests, 3);
  EXPECT_GT(audio_requests, 0) << "the separate audio was never read";
  close_and_check_nothing_remains();
}

// Whether `done` came true within a minute, asking every 100 ms.
bool poll_until(const std::function<bool()>& done) {
  for (int i = 0; i < 600; ++i) {
    if (done()) return true;
    QThread::msleep(100);
  }
  return done();
}

QByteArray file_text(const QDir& dir, const QString& name) {
  QFile file(dir.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encrypted HLS as ffmpeg writes it, one with its key changing, one encrypted as no player here
// decrypts, and an encrypted live playlist that starts at media sequence 0. The server answers
// only the proxy's user agent and gives a key only with the cookie that a playlist set.
TEST_F(ProgramSoftware, EncryptedHLSPlaysThroughTheProxyAndALiveStreamFromSequenceZeroPlaysLive) {
  // The player's own log too: it names every URL it opens, the keys' among them.
  run.write_settings(SETTINGS + "log_level_vlc=10\n");
  LocalHttpServer server;
  server.require_header_prefix("user-agent", "Mozilla/");
  const QDir aes(QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-aes"));
  server.serve_directory("/hls-aes/", aes.path());
  server.require_header_part("/hls-aes/key", "cookie", "key_access=granted");
  const LocalHttpServer::RawHeaders cookie{{"Set-Cookie", "key_access=granted; Path=/"}};
  const QByteArray type = "application/vnd.apple.mpegurl";
  const QByteArray vod = file_text(aes, "aes.m3u8");
  ASSERT_TRUE(vod.contains("#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin?token=k3y-s3cr3t\""));
  server.serve_text("/hls-aes/aes.m3u8", vod, type, 200, cookie);
  server.serve_text("/hls-aes/rotated.m3u8", file_text(aes, "rotated.m3u8"), type, 200, cookie);
  server.serve_text("/hls-aes/sample.m3u8", QByteArray(vod).replace("METHOD=AES-128", "METHOD=SAMPLE-AES"), type, 200,
                    cookie);
  // The live stream is encrypted too, with the same key at an address of its own that sets no
  // cookie: the proxy decrypts it on the live path.
  QFile key(aes.filePath("key.bin"));
  ASSERT_TRUE(key.open(QIODevice::ReadOnly));
  const QByteArray key_bytes = key.readAll();
  server.serve_text("/live/key?token=k3y-s3cr3t", key_bytes, "application/octet-stream");
  QStringList segments;
  for (const QString& name : aes.entryList({"aes_*.ts"}, QDir::Files, QDir::Name)) segments << "/hls-aes/" + name;
  ASSERT_EQ(segments.size(), 6);
  server.serve_rolling_playlist("/live/live.m3u8", segments, 1, 5, 0,
                                "#EXT-X-KEY:METHOD=AES-128,URI=\"/live/key?token=k3y-s3cr3t\","
                                "IV=0x00000000000000000000000000000000\n");

  ASSERT_NO_FATAL_FAILURE(start({server.url("/hls-aes/aes.m3u8"), server.url("/hls-aes/rotated.m3u8"),
                                 server.url("/hls-aes/sample.m3u8"), server.url("/live/live.m3u8")},
                                3));
  ASSERT_TRUE(run.wait_for_log("| ERROR | Cannot play HLS encrypted with SAMPLE-AES", 60000))
      << run.log_text().toStdString();
  const auto shots = shots_a_second_apart();
  expect_cells_move(shots, 2, {0, 1, 3});
  const CellPixels refused = compare(shots.first, shots.second, cell_inside(shots.first, 2, 2));
  EXPECT_GT(refused.lit, 0.5) << "the refused cell shows no error";
  EXPECT_EQ(refused.changed, 0);

  const QString log = run.log_text();
  EXPECT_GE(log.count("| Stream is hls_proxy, using HLSProxy"), 2);
  EXPECT_TRUE(log.contains("| Request for an HLS key"));
  EXPECT_TRUE(log.contains("| Stream is hls, using HLSProxyLive")) << "the live stream was taken for a recording";
  EXPECT_FALSE(log.contains("| Loading " + server.url("/hls-aes/sample.m3u8")));
  for (const QString& secret : {QString("k3y-s3cr3t"), QString(key_bytes.toHex()), QString(key_bytes.toHex().toUpper()),
                                QString::fromLatin1(key_bytes.toBase64())})
    EXPECT_FALSE(log.contains(secret)) << secret.toStdString() << " is in the log";
  EXPECT_FALSE(file_text(QDir(run.data_dir()), "tessamorph.log").contains(key_bytes))
      << "the key's bytes are in the log";

  // Both keys were given, which they are only with the playlist's cookie and the proxy's agent.
  std::map<QString, int> fetches;
  for (const LocalHttpServer::Request& request : server.requests()) ++fetches[request.path];
  EXPECT_GE(fetches["/hls-aes/key.bin?token=k3y-s3cr3t"], 1);
  EXPECT_GE(fetches["/hls-aes/key2.bin?token=k3y-s3cr3t"], 1);
  EXPECT_GE(fetches["/live/key?token=k3y-s3cr3t"], 1);
  for (const LocalHttpServer::Request& request : server.requests())
    if (request.path.startsWith("/hls-aes/key"))
      EXPECT_TRUE(request.headers.value("cookie").contains("key_access=granted"))
          << "a key was asked for without the cookie";
  // Live: a segment that joined the playlist after playback began is fetched once, or twice at
  // most, never again and again as when the playlist is taken for a recording. (The first window
  // is read once for each time the load opens the stream.)
  const auto sequence_of = [](const QString& path) { return path.section("?sequence=", 1).toLongLong(); };
  ASSERT_TRUE(poll_until([&] {
    for (const LocalHttpServer::Request& request : server.requests())
      if (request.path.contains("?sequence=") && sequence_of(request.path) >= 8) return true;
    return false;
  })) << "the live stream never moved on";
  fetches.clear();
  for (const LocalHttpServer::Request& request : server.requests()) ++fetches[request.path];
  int later_segments = 0;
  for (const auto& [path, count] : fetches) {
    if (!path.contains("?sequence=") || sequence_of(path) < 5) continue;
    ++later_segments;
    EXPECT_LE(count, 2) << path.toStdString() << " was fetched " << count << " times";
  }
  EXPECT_GE(later_segments, 3);
  close_and_check_nothing_remains();
}

// The resident memory of the program's workers together, in MiB; 0 when none runs.
double workers_rss_mib(const QString& interface_pid) {
  double kib = 0;
  for (const QString& worker :
       shell("pgrep -f -- '[-]-interface-pid=" + interface_pid + " '").split('\n', Qt::SkipEmptyParts)) {
    QFile status("/proc/" + worker + "/status");
    if (!status.open(QIODevice::ReadOnly)) continue;  // it ended meanwhile
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmRSS:")) kib += line.mid(6).trimmed().split(' ').value(0).toDouble();
  }
  return kib / 1024;
}

// An HLS playlist whose segments never end: each is a live ffmpeg encoding (its hue turning, so
// that every frame differs), padded to a high rate, in one chunked body. However much the server
// sends, the worker's memory stays bounded and the picture plays on.
TEST_F(ProgramSoftware, HLSSegmentsThatNeverEndKeepTheWorkersMemoryBounded) {
  REQUIRE_TOOLS({"ffmpeg"});
  constexpr qint64 SENT_BYTES = 1024LL * 1024 * 1024;
  constexpr double BOUND_MIB = 400;
  LocalHttpServer server;
  server.require_header_prefix("user-agent", "Mozilla/");
  // At this rate the first 64 MiB of a segment, all the player gets of it, last 2 s: each segment
  // starts where the one before was cut.
  const QByteArray encoding =
      "ffmpeg -nostdin -loglevel quiet -f lavfi -i 'testsrc2=size=160x90:rate=25,hue=H=2*PI*t' -c:v libx264 "
      "-preset ultrafast -g 25 -f mpegts -muxrate 268435456 -output_ts_offset %1 - 2>/dev/null";
  QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
  for (int i = 0; i < 100; ++i) {
    const QString path = QString("/endless/segment_%1.ts").arg(i);
    server.serve_command_output(path, QString::fromLatin1(encoding).arg(2 * i).toLatin1(), "video/mp2t");
    playlist += "#EXTINF:2.0,\n" + server.url(path).toUtf8() + "\n";
  }
  server.serve_text("/endless/video.m3u8", playlist + "#EXT-X-ENDLIST\n", "application/vnd.apple.mpegurl");

  // Measured from the start: with no bound the load never finishes.
  run.start({server.url("/endless/video.m3u8")});
  pid = QString::number(run.process().processId());
  double most = 0;
  for (int i = 0; i < 1800 && most <= BOUND_MIB && server.command_bytes_sent() < SENT_BYTES; ++i) {
    most = std::max(most, workers_rss_mib(pid));
    QThread::msleep(100);
  }
  const qint64 sent_mib = server.command_bytes_sent() / (1024 * 1024);
  ASSERT_LE(most, BOUND_MIB) << "after " << sent_mib << " MiB from the server";
  EXPECT_GE(server.command_bytes_sent(), SENT_BYTES) << "the player stopped reading after " << sent_mib << " MiB";
  EXPECT_TRUE(run.log_text().contains("| An HLS segment is larger than 64 MiB: only its first 64 MiB are played"));
  // And the picture plays.
  window = poll("xdotool search --onlyvisible --pid " + pid + " | head -1", is_not_empty);
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  shell("xdotool mousemove 1900 1060");
  expect_cells_move(shots_until([](const auto& shots) {
                      return every_cell(shots.first, shots.second, 1,
                                        [](const CellPixels& cell) { return is_lit(cell) && cell.changed > 0.05; });
                    }),
                    1, {0});
  close_and_check_nothing_remains();
}

}  // namespace
