/*
 * Tests URL resolution against an HTTP server on loopback, first through the resolver alone and
 * then through a video block. A resolver tries its extractors in turn and ends with a result, an
 * error or a cancellation, reporting progress through signals that the tests collect or wait for.
 * Resolutions run in the background and share a pool and a bridge process, so the tests wait with
 * generous limits and also check which processes are running. The last test emits the result by
 * hand and needs no server.
 */
#include "video_block_fixture.h"
#include "common/bridge_processes.h"
#include "common/local_http_server.h"
#include "utils/log_capture.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// A resolver fed from a server on loopback, with its signals written down in order.
class LoopbackResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt must know the type by name to carry it in a queued signal between threads.
    qRegisterMetaType<ResolvedVideo>();
    server.serve_file("/clip.mp4", QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4"), "video/mp4");
    server.serve_text("/page.html", "<html><body><p>No video here.</p></body></html>", "text/html; charset=utf-8");
    server.serve_silent("/silent.mp4");
    // All three signals write to one list, so their order can be checked as well as their content.
    QObject::connect(&resolver, &VideoURLResolver::update_status, [this](const QString& text) { journal << text; });
    QObject::connect(&resolver, &VideoURLResolver::error, [this] { journal << "error"; });
    QObject::connect(&resolver, &VideoURLResolver::url_resolved, [this](const ResolvedVideo& video) {
      journal << "resolved";
      resolved = video;
    });
  }

  bool wait_for_journal(const QString& last) {
    // last() may not be called on an empty list, hence the first condition. The wait returns false
    // after 60 seconds, and the callers then print the journal.
    return QTest::qWaitFor([&] { return !journal.isEmpty() && journal.last() == last; }, 60000);
  }

  LocalHttpServer server;
  VideoURLResolver resolver;
  QStringList journal;
  ResolvedVideo resolved;
};

TEST_F(LoopbackResolution, AMediaURLBecomesOneGenericStreamAfterBothExtractorsDecline) {
  const QString url = server.url("/clip.mp4");
  resolver.resolve(url);
  ASSERT_TRUE(wait_for_journal("resolved")) << journal.join(" | ").toStdString();
  EXPECT_EQ(journal, QStringList({"Picking URL resolvers", "Resolving URL via Streamlink", "Resolving URL via yt-dlp",
                                  "Playing URL directly", "resolved"}));
  // With no page to take a title from, the URL itself serves as the title, and the single stream
  // points at the same URL.
  EXPECT_EQ(resolved, (ResolvedVideo{url, false, Streams{{"generic", Stream(url, "direct")}}}));
}

TEST_F(LoopbackResolution, AnHTMLPageFailsWithItsTextThenAnError) {
  // Must exist before the resolution starts, or the message could be missed.
  LogCapture log;
  resolver.resolve(server.url("/page.html"));
  ASSERT_TRUE(wait_for_journal("error")) << journal.join(" | ").toStdString();
  // Only the last two entries are compared; the ones before them are progress texts.
  EXPECT_EQ(journal.mid(journal.size() - 2), QStringList({"Failed to resolve URL", "error"}));
  EXPECT_TRUE(log.messages().contains("URL returned html page " + server.url("/page.html")))
      << log.text().toStdString();
}

TEST_F(LoopbackResolution, CleanupCancelsAResolutionWaitingOnASilentServerAndTheBridgeServesTheNext) {
  LogCapture log;
  // The loop below sleeps without running this thread's event loop, so the server has to record
  // requests on its own.
  resolver.resolve(server.url("/silent.mp4"));
  // The web-video extractor's request is the one that hangs.
  QDeadlineTimer deadline(30000);
  while ((bridge_processes().isEmpty() || server.requests().empty()) && !deadline.hasExpired()) QThread::msleep(20);
  ASSERT_FALSE(deadline.hasExpired()) << "the bridge never asked the server";
  // Kept to show at the end that cancelling neither ended the process nor started another.
  const QStringList serving = bridge_processes();
  resolver.cleanup();
  // Cancelled, not timed out: a time-out would go on to the direct resolver and fail there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.text().contains("URL resolution cancelled"); }, 8000))
      << log.text().toStdString();
  // Reaching the direct resolver would mean the hanging extractor was merely given up and the
  // resolution went on.
  EXPECT_FALSE(log.text().contains("Trying to resolve URL with DirectResolver"));
  EXPECT_FALSE(journal.contains("error"));

  // The same process answers the next resolution while the cancelled one still waits in it.
  VideoURLResolver next;
  bool is_resolved = false;
  QObject::connect(&next, &VideoURLResolver::url_resolved, [&](const ResolvedVideo&) { is_resolved = true; });
  next.resolve(server.url("/clip.mp4"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return is_resolved; }, 60000));
  EXPECT_EQ(bridge_processes(), serving);
}

// Resolutions share one pool: as many run at once as it has threads, the rest wait their turn, and
// a cancelled one gives its place to the next. Each resolution here hangs on a silent server.
TEST(ResolverPool, ResolutionsBeyondThePoolWaitTheirTurnAndACancelledOneMakesRoom) {
  LocalHttpServer server;
  const int running = VideoURLResolver::pool_size();
  // Two more than can run at once: one to take the place that is freed, and one more that still
  // waits behind it.
  const int asked = running + 2;
  // A path of its own for each resolution shows which of them have reached the server.
  for (int i = 0; i < asked; ++i) server.serve_silent(QStringLiteral("/silent-%1.mp4").arg(i));
  std::vector<std::unique_ptr<VideoURLResolver>> resolvers;
  for (int i = 0; i < asked; ++i) {
    resolvers.push_back(std::make_unique<VideoURLResolver>());
    resolvers.back()->resolve(server.url(QStringLiteral("/silent-%1.mp4").arg(i)));
  }
  const auto asked_for = [&](int i) { return !server.requests_to(QStringLiteral("/silent-%1.mp4").arg(i)).empty(); };
  const auto count_asked = [&] {
    int count = 0;
    for (int i = 0; i < asked; ++i) count += asked_for(i);
    return count;
  };
  // Waits for exactly the pool's size. The silent server never answers, so no resolution finishes
  // and frees its thread by itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return count_asked() == running; }, 60000)) << count_asked() << " of " << running;
  for (int i = 0; i < running; ++i) EXPECT_TRUE(asked_for(i)) << "not in the order asked: " << i;
  EXPECT_FALSE(asked_for(running)) << "more resolutions ran than the pool has threads";
  // All of them in one bridge process.
  EXPECT_EQ(bridge_processes().size(), 1);

  // The first resolver holds a thread, so cancelling it must let the first waiting one, at index
  // running, send its request.
  resolvers.front()->cleanup();
  EXPECT_TRUE(QTest::qWaitFor([&] { return asked_for(running); }, 60000)) << "the next resolution never started";
  // Releases the hanging resolutions before the resolvers are destroyed. The first is cleaned up a
  // second time, so cleanup() has to bear repeated calls.
  for (auto& resolver : resolvers) resolver->cleanup();
  EXPECT_EQ(bridge_processes().size(), 1);
}

class VideoBlockResolver : public VideoBlockTest {};

TEST_F(VideoBlockResolver, AnHTMLPageEndsInTheNetworkErrorStateWithItsText) {
  LocalHttpServer server;
  server.serve_text("/page.html", "<html><body>No video.</body></html>", "text/html");
  // Built directly and not with make_block(), whose resolvers the next test drives by hand; here
  // the page has to be resolved for real.
  auto* block = new VideoBlock(ctx, &host);
  block->set_video(url_video(server.url("/page.html")));
  EXPECT_EQ(block->video_status()->icon(), "processing");
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->video_status()->icon() == "network-error"; }, 60000));
  // The text is the resolver's last status followed by the URL that was asked for.
  EXPECT_EQ(block->video_status()->status_text(), "Failed to resolve URL: " + server.url("/page.html"));
  EXPECT_FALSE(block->is_video_initialized());
}

TEST_F(VideoBlockResolver, AStreamThatNeedsTheProxyFailsWhileThereIsNone) {
  // A command set with nothing but "warning", so the block finds no proxy when it looks for one.
  Commands without_proxy;
  without_proxy.register_commands("test", {{"warning", [](const QVariantList&) { return QVariant(); }}});
  ctx.set_commands(&without_proxy);
  VideoBlock* block = make_block();
  block->set_video(url_video("https://site.example/watch/1"));
  ASSERT_EQ(resolvers.size(), 1);
  // The stream carries session options, unlike the direct stream in the first test, and these are
  // what make the proxy necessary.
  Q_EMIT resolvers.last()->url_resolved(ResolvedVideo{
      "Clip", false,
      Streams{{"720p", Stream("https://cdn.example/v.mp4", "http", false, StreamSessionOpts("site_extractor-x"))}}});
  EXPECT_EQ(block->video_status()->icon(), "network-error");
  EXPECT_EQ(block->video_status()->status_text(), "Stream proxy is not available: https://site.example/watch/1");
  // The block fails before it hands anything to the frame, so the stream is not tried without its
  // proxy.
  EXPECT_TRUE(frame(block)->inputs.isEmpty());
}

}  // namespace
