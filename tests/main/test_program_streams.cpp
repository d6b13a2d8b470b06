// The real program playing HLS through its stream proxy, from a loopback server that answers only
// browser-like clients: the extractors and the proxy send such a user agent, libVLC does not, so
// every picture shown came through the proxy.
#include "common/local_http_server.h"
#include "software_program.h"

#include <QDir>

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

  ASSERT_NO_FATAL_FAILURE(start({server.url("/hls-alt/video.m3u8"), server.url("/live/live.m3u8"),
                                 server.url("/hls-alt/master.m3u8"), clip(0)},
                                4));
  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  const QString log = run.log_text();
  EXPECT_TRUE(log.contains("| Stream is hls_proxy, using HLSProxy"));
  EXPECT_TRUE(log.contains("| Stream is hls, using HLSProxyLive"));
  EXPECT_TRUE(log.contains("| Stream is http, using HTTPStreamProxy"));

  int segment_requests = 0;
  int audio_requests = 0;
  for (const LocalHttpServer::Request& request : server.requests()) {
    EXPECT_TRUE(is_from_the_proxy(request)) << request.path.toStdString() << " was asked for by "
                                            << request.headers.value("user-agent").toStdString();
    if (request.path.startsWith("/hls-alt/video_")) ++segment_requests;
    if (request.path.startsWith("/hls-alt/audio_")) ++audio_requests;
  }
  EXPECT_GT(segment_requests, 3);
  EXPECT_GT(audio_requests, 0) << "the separate audio was never read";
  close_and_check_nothing_remains();
}

}  // namespace
