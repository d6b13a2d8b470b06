// A cell's health: its recovery plan, the probe of its source, and a block that stalls, fails,
// probes its source with its own session and comes back, with real HTTP servers on 127.0.0.1.
#include "video_block_fixture.h"

#include "common/local_http_server.h"
#include "utils/log_capture.h"
#include "widgets/cell_health.h"
#include "widgets/cell_recovery_plan.h"
#include "widgets/source_probe.h"

#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(CellRecoveryPlan, WaitsLongerEachTryUpToItsLimitAndResolvesAgainEverySecondTryOrAfterAnExpiredLink) {
  CellRecoveryPlan endless(0);
  std::vector<long> waits;
  std::vector<bool> resolves;
  for (int i = 0; i < 8; ++i) {
    waits.push_back(long(endless.next_wait()->count()));
    resolves.push_back(endless.start_try());
  }
  EXPECT_EQ(waits, (std::vector<long>{1, 2, 4, 8, 16, 30, 30, 30}));
  EXPECT_EQ(resolves, (std::vector<bool>{false, true, false, true, false, true, false, true}));

  endless.recovered();
  EXPECT_EQ(endless.next_wait(), 1s);
  endless.link_expired();
  EXPECT_TRUE(endless.start_try()) << "the first try after an expired link";
  EXPECT_TRUE(endless.start_try());
  EXPECT_FALSE(endless.start_try()) << "the expired link is resolved once";

  CellRecoveryPlan recording(10);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(recording.next_wait()) << "try " << i + 1;
    recording.start_try();
  }
  EXPECT_FALSE(recording.next_wait()) << "an eleventh try";
}

TEST(CellRecoveryPlan, ThreeWorkerDeathsWithinAMinuteEndItsRetriesAndDeathsFurtherApartDoNot) {
  const CellRecoveryPlan::Clock::time_point start(1h);
  struct Case {
    const char* name;
    std::vector<std::chrono::seconds> deaths;
    bool is_retried;
  } cases[] = {
      {"three at once", {0s, 1s, 2s}, false},
      {"three within the minute", {0s, 30s, 59s}, false},
      {"the first left the minute", {0s, 30s, 60s}, true},
      {"two pairs far apart", {0s, 10s, 100s, 110s}, true},
      {"three again after a pause", {0s, 100s, 110s, 120s}, false},
  };
  for (const Case& c : cases) {
    CellRecoveryPlan plan;
    bool is_retried = true;
    for (const std::chrono::seconds at : c.deaths) is_retried = plan.worker_died(start + at);
    EXPECT_EQ(is_retried, c.is_retried) << c.name;
  }
}

TEST(SourceProbe, TellsASourceThatIsBackFromOneThatIsDownOrWhoseLinkExpiredAndSendsTheSessionsHeaders) {
  LocalHttpServer server;
  server.serve_text("/live.m3u8", "#EXTM3U\n", "application/vnd.apple.mpegurl");
  server.serve_text("/video.mp4", QByteArray(4096, 'v'), "video/mp4");
  server.serve_text("/gone.mp4", "", "text/plain", 410);
  server.serve_text("/forbidden.mp4", "", "text/plain", 403);
  server.serve_text("/missing.mp4", "", "text/plain", 404);
  server.serve_text("/busy.m3u8", "", "text/plain", 503);
  server.serve_silent("/silent.mp4");
  const quint16 closed_port = [] { return LocalHttpServer().port(); }();
  const HeaderMap session{{"User-Agent", "CellAgent/1"}, {"Referer", "http://page.example/"}, {"Cookie", "k=v"}};

  struct Case {
    QString url;
    SourceProbe::Answer answer;
    long status;
  } cases[] = {
      {server.url("/live.m3u8"), SourceProbe::Answer::Back, 200},
      {server.url("/video.mp4"), SourceProbe::Answer::Back, 200},
      {server.url("/gone.mp4"), SourceProbe::Answer::LinkExpired, 410},
      {server.url("/forbidden.mp4"), SourceProbe::Answer::LinkExpired, 403},
      {server.url("/missing.mp4"), SourceProbe::Answer::Down, 404},
      {server.url("/busy.m3u8"), SourceProbe::Answer::Down, 503},
      {server.url("/silent.mp4"), SourceProbe::Answer::Down, 0},
      // A token in the URL never reaches the reason.
      {QStringLiteral("http://127.0.0.1:%1/live.m3u8?token=SECRET").arg(closed_port), SourceProbe::Answer::Down, 0},
  };
  for (const Case& c : cases) {
    const SourceProbe probe = SourceProbe::run(c.url, session);
    EXPECT_EQ(probe.answer, c.answer) << c.url.toStdString();
    EXPECT_EQ(probe.status, c.status) << c.url.toStdString();
    EXPECT_FALSE(probe.reason.contains("SECRET")) << probe.reason.toStdString();
    if (c.answer == SourceProbe::Answer::Down) EXPECT_FALSE(probe.reason.isEmpty()) << c.url.toStdString();
  }
  const auto playlist = server.first_request_to("/live.m3u8");
  ASSERT_TRUE(playlist);
  EXPECT_EQ(playlist->headers.value("user-agent"), "CellAgent/1");
  EXPECT_EQ(playlist->headers.value("referer"), "http://page.example/");
  EXPECT_EQ(playlist->headers.value("cookie"), "k=v");
  EXPECT_FALSE(playlist->headers.contains("range")) << "a playlist is asked for whole";
  const auto video = server.first_request_to("/video.mp4");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->headers.value("range"), "bytes=0-0");
}

// A block playing a resolved live stream from the test's server. Loads wait for the test, so that
// a try stays under way until the test fails it.
class CellHealthTest : public VideoBlockTest {
 protected:
  void SetUp() override {
    VideoBlockTest::SetUp();
    script.media = media_with(-1, 1);
    script.hold_load = true;
  }

  void TearDown() override {
    Settings::instance().reset(QStringLiteral("player/stall_timeout"));
    VideoBlockTest::TearDown();
  }

  VideoBlock* playing_stream(const QString& media_url) {
    Video video = Video::from_uri(server.url("/page"));
    video.is_paused = false;
    VideoBlock* block = make_block();
    block->set_video(video);
    answer_resolver(media_url);
    frame(block)->finish_load();
    EXPECT_TRUE(block->is_video_initialized());
    return block;
  }

  void answer_resolver(const QString& media_url) {
    const Stream stream(media_url, "direct", false, StreamSessionOpts("test", session));
    Q_EMIT resolvers.last()->url_resolved(ResolvedVideo{"Live", true, Streams{{"best", stream}}});
  }

  static void fail(VideoBlock* block) { Q_EMIT block->video_driver()->error("Player error"); }

  // Fails the block's tries until it has made `tries`, answering the page's resolutions with the
  // media URL; it then waits for the next.
  void fail_tries(VideoBlock* block, int tries, const QString& media_url) {
    fail(block);
    for (int n = 1; n <= tries; ++n) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return block->health()->tries() == n; }, 20000)) << "try " << n;
      if (!resolvers.last()->requests.isEmpty()) answer_resolver(media_url);
      fail(block);
      ASSERT_TRUE(block->health()->is_waiting());
    }
  }

  LocalHttpServer server;
  HeaderMap session{{"User-Agent", "CellAgent/1"}, {"Referer", "http://page.example/"}};
  LogCapture log;
};

TEST_F(CellHealthTest, AStreamWithoutNewPicturesIsTriedAgainWithTheReasonShown) {
  set_setting("player/stall_timeout", 1);
  server.serve_silent("/live.m3u8");
  VideoBlock* block = playing_stream(server.url("/live.m3u8"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->health()->is_waiting(); }, 10000)) << "the stall was never noticed";
  EXPECT_EQ(block->video_status()->icon(), "network-error");
  const QString text = block->video_status()->status_text();
  EXPECT_TRUE(text.startsWith("Reconnecting in 1 s")) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QChar(QChar::LineSeparator) + QString("No new picture"))) << text.toStdString();
  EXPECT_TRUE(log.text().contains(block->id() + ": no new picture for 1 s"));
  // A click tries at once; the first try plays the stream it had, without asking the extractors.
  QTest::mouseClick(block, Qt::LeftButton);
  EXPECT_EQ(block->health()->tries(), 1);
  EXPECT_TRUE(resolvers.last()->requests.isEmpty());
  EXPECT_EQ(frame(block)->inputs.last().uri, server.url("/live.m3u8"));
  EXPECT_TRUE(log.text().contains(block->id() + ": trying again, try 1 (asked by the user)"));
  // A picture after the try: it plays again, and the next trouble starts from the first wait.
  frame(block)->finish_load();
  EXPECT_EQ(block->health()->tries(), 0);
  EXPECT_TRUE(log.text().contains(block->id() + ": playing again after 1 tries"));
}

TEST_F(CellHealthTest, ASourceThatAnswersAgainIsTriedAtOnceAndAnExpiredLinkIsResolvedAgain) {
  server.serve_text("/media.ts", "", "text/plain", 503);
  VideoBlock* block = playing_stream(server.url("/media.ts"));
  // The next wait is 16 s: only a probe brings it back soon.
  ASSERT_NO_FATAL_FAILURE(fail_tries(block, 4, server.url("/media.ts")));
  EXPECT_TRUE(log.text().contains(block->id() + ": trying again, try 2 (its wait ended, resolving again)"));
  server.serve_text("/media.ts", "ts", "video/mp2t");
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->health()->tries() == 5; }, 8000)) << "the probe never noticed";
  EXPECT_TRUE(log.text().contains(block->id() + ": source answers again"));
  EXPECT_TRUE(resolvers.last()->requests.isEmpty()) << "an odd try resolved again";
  const auto probes = server.requests_to("/media.ts");
  ASSERT_FALSE(probes.empty());
  EXPECT_EQ(probes.back().headers.value("user-agent"), "CellAgent/1");
  EXPECT_EQ(probes.back().headers.value("referer"), "http://page.example/");
  EXPECT_EQ(probes.back().headers.value("range"), "bytes=0-0");

  // That try fails while the source answers: its return is used up, and the next try keeps its
  // wait (30 s) however often the probe finds the source up.
  fail(block);
  const size_t asked = server.requests_to("/media.ts").size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests_to("/media.ts").size() >= asked + 2; }, 8000));
  EXPECT_EQ(block->health()->tries(), 5) << "a source that stays up cut the wait short";
  EXPECT_TRUE(block->health()->is_waiting());

  // The link expires: the next try resolves the page again, odd as it is.
  server.serve_text("/media.ts", "", "text/plain", 403);
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->health()->tries() == 6; }, 8000)) << "the 403 was never noticed";
  EXPECT_TRUE(log.text().contains(block->id() + ": media link answers HTTP 403, resolving again"));
  EXPECT_EQ(resolvers.last()->requests, QStringList{server.url("/page")});
}

// Cells closed while their probes are out: the answers find nobody and nothing breaks; the watch
// goes on with the others.
TEST_F(CellHealthTest, BlocksClosedWhileTheirProbesAreOutAreForgotten) {
  server.serve_silent("/media.ts");
  std::vector<QPointer<VideoBlock>> blocks;
  for (int i = 0; i < 6; ++i) {
    blocks.push_back(playing_stream(server.url("/media.ts")));
    ASSERT_NO_FATAL_FAILURE(fail_tries(blocks.back(), 2, server.url("/media.ts")));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests_to("/media.ts").size() >= 3; }, 10000));
  for (int i = 0; i < 3; ++i) delete blocks[i];
  QTest::qWait(2 * SourceProbe::DEADLINE_MS);
  for (int i = 3; i < 6; ++i) {
    ASSERT_TRUE(blocks[i]) << "block " << i;
    EXPECT_GE(blocks[i]->health()->tries(), 2);
  }
}

}  // namespace
