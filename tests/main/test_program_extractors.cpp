// The real program handing pages and the live-stream extractor's own URL forms to the real
// extractors, with everything served by the test on 127.0.0.1; and what it says and keeps to
// itself when a server refuses or a URL carries a password.
#include "common/local_http_server.h"
#include "common/web_pages.h"
#include "software_program.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QDir MEDIA(TESSAMORPH_MEDIA_DIR);

// A page that names its video only in a JSON-LD VideoObject.
QByteArray json_ld_page(const QString& video) {
  return "<html><head><title>LD page</title>\n"
         "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": \"VideoObject\", "
         "\"name\": \"JSON-LD clip\", \"uploadDate\": \"2024-01-01\", \"contentUrl\": \"" +
         video.toUtf8() +
         "\"}"
         "</script>\n</head><body><p>A page with a video.</p></body></html>\n";
}

unsigned mode_of(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// Pages with og:video or JSON-LD, and the live-stream extractor's hls:// and dash:// forms, the
// last one typed into the add-URLs dialog: every cell plays its picture.
TEST_F(ProgramSoftware, PagesAndTheLiveExtractorsOwnFormsPlay) {
  REQUIRE_TOOLS({"xdotool", "import"});
  LocalHttpServer server;
  server.serve_file("/media/clip.mp4", MEDIA.filePath("clip.mp4"), "video/mp4");
  server.serve_directory("/hls/", MEDIA.filePath("hls"));
  server.serve_directory("/dash/", MEDIA.filePath("dash"));
  server.serve_text("/og.html", og_video_page(server.url("/media/clip.mp4")), "text/html; charset=utf-8");
  server.serve_text("/ld.html", json_ld_page(server.url("/media/clip.mp4")), "text/html; charset=utf-8");

  ASSERT_NO_FATAL_FAILURE(
      start({server.url("/og.html"), server.url("/ld.html"), "hls://" + server.url("/hls/master.m3u8")}, 3));

  // The dialog takes the extractor's form too.
  shell("xdotool key --window " + window + " ctrl+u");
  const QString dialog = poll("xdotool search --onlyvisible --name '^Add URL' | head -1", is_not_empty);
  ASSERT_FALSE(dialog.isEmpty()) << "the add-URLs dialog never opened";
  shell("xdotool type --window " + dialog + " '" + "dash://" + server.url("/dash/manifest.mpd") + "'");
  shell("xdotool key --window " + dialog + " Return");
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 4; }, 60000))
      << run.log_text().toStdString();
  shell("xdotool mousemove 1900 1060");
  QThread::msleep(2000);

  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  const QString log = run.log_text();
  EXPECT_FALSE(log.contains("No valid URLs found!"));
  EXPECT_FALSE(log.contains("URL returned html page"));
  EXPECT_FALSE(log.contains("no streams found"));
  EXPECT_TRUE(log.contains("Live-stream extractor URL schemes: dash, hls, hlsvariant, httpstream"));
  // The pages' video came from the address the page named; the manifest went to the live-stream
  // extractor's DASH support.
  EXPECT_GT(server.requests_to("/media/clip.mp4").size(), 0u);
  EXPECT_TRUE(log.contains(QRegularExpression("Streamlink found \\d+ streams")));
  EXPECT_GT(server.requests_to("/dash/manifest.mpd").size(), 0u);
  EXPECT_FALSE(log.contains("Stream is hls, using HLSProxyLive")) << "a recording was read as live";
  close_and_check_nothing_remains();
}

// Sixteen pages at once: every cell plays its page's clip, all of them resolved by one bridge
// process, which stays for later pages and goes with the program.
TEST_F(ProgramSoftware, SixteenPagesAtOncePlayFromOneBridgeProcess) {
  REQUIRE_TOOLS({"xdotool", "import"});
  LocalHttpServer server;
  server.serve_file("/media/clip.mp4", MEDIA.filePath("clip.mp4"), "video/mp4");
  QStringList pages;
  for (int i = 0; i < 16; ++i) {
    const QString path = QStringLiteral("/page-%1.html").arg(i);
    server.serve_text(path, og_video_page(server.url("/media/clip.mp4")), "text/html; charset=utf-8");
    pages << server.url(path);
  }

  ASSERT_NO_FATAL_FAILURE(start(pages, 16));

  const auto all_move = [](const std::pair<QImage, QImage>& shots) {
    for (int i = 0; i < 16; ++i) {
      const CellPixels cell = compare(shots.first, shots.second, cell_inside(shots.first, 4, i));
      if (cell.lit <= 0.5 || cell.changed <= 0.05) return false;
    }
    return true;
  };
  expect_cells_move(shots_until(all_move), 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  const QString log = run.log_text();
  EXPECT_EQ(log.count("| Started the extractor bridge, process "), 1) << log.toStdString();
  const QString bridges = shell("pgrep -f -- '[t]essamorph-extractor-bridge.py --serve " + pid + " '");
  EXPECT_EQ(bridges.split('\n', Qt::SkipEmptyParts).size(), 1) << bridges.toStdString();
  close_and_check_nothing_remains();
}

// A server's refusal is named in its cell, a direct link the player stops on keeps the player's
// word; a password in a URL reaches neither the log nor the
// window title; the environment's secrets are redacted in the start-up report; the data folder,
// the log and the settings are the user's alone, also when they were left open before.
TEST_F(ProgramSoftware, RefusalsAreNamedAndSecretsStayOut) {
  LocalHttpServer server;
  server.serve_file("/media/clip.mp4", MEDIA.filePath("clip.mp4"), "video/mp4");
  server.serve_text("/gone.mp4", "no such video", "text/plain", 404);
  // Served well, but no media: the player stops on it.
  server.serve_file("/garbage.mkv", MEDIA.filePath("garbage.mkv"), "video/x-matroska");
  ASSERT_EQ(::chmod(QFile::encodeName(run.data_dir()).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(QDir(run.data_dir()).filePath("settings.ini")).constData(), 0644), 0);
  run.environment().insert("FOO_TOKEN", "tok-value-5551");
  const QString with_password = server.url("/media/clip.mp4").replace("http://", "http://alice:s3cret-pass@");

  ASSERT_NO_FATAL_FAILURE(start({with_password, server.url("/gone.mp4"), server.url("/garbage.mkv")}, 1));
  ASSERT_TRUE(run.wait_for_log(": status HTTP 404: Not Found", 30000)) << run.log_text().toStdString();
  // The player's own word, not a resolver's.
  ASSERT_TRUE(run.wait_for_log(": status Video stopped before initialization", 30000)) << run.log_text().toStdString();

  const auto shots = shots_a_second_apart();
  expect_cells_move(shots, 2, {0});
  const CellPixels refused = compare(shots.first, shots.second, cell_inside(shots.first, 2, 1));
  EXPECT_LT(refused.changed, 0.05) << "the refused cell plays something";
  EXPECT_FALSE(run.log_text().contains("Failed to resolve URL"));

  // The clip was asked for with the credentials, which only the log and the title leave out.
  const std::vector<LocalHttpServer::Request> asked = server.requests_to("/media/clip.mp4");
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const LocalHttpServer::Request& request) {
    return request.headers.value("authorization") == "Basic " + QByteArray("alice:s3cret-pass").toBase64();
  }));
  const QString log = run.log_text();
  EXPECT_FALSE(log.contains("s3cret-pass"));
  EXPECT_TRUE(log.contains("http://<redacted>@127.0.0.1:"));
  EXPECT_FALSE(shell("xdotool getwindowname " + window).contains("s3cret-pass"));
  EXPECT_TRUE(log.contains("FOO_TOKEN=<redacted>"));
  EXPECT_FALSE(log.contains("tok-value-5551"));

  EXPECT_EQ(mode_of(run.data_dir()), 0700u);
  EXPECT_EQ(mode_of(QDir(run.data_dir()).filePath("tessamorph.log")), 0600u);
  EXPECT_EQ(mode_of(QDir(run.data_dir()).filePath("settings.ini")), 0600u);
  close_and_check_nothing_remains();
  // Still the user's alone after the settings were written at the end.
  EXPECT_EQ(mode_of(QDir(run.data_dir()).filePath("settings.ini")), 0600u);
}

}  // namespace
