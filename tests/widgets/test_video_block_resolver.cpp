#include "video_block_fixture.h"
#include "utils/log_capture.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

TEST(VideoURLResolver, FailsEveryURLWithAStatusTextThenAnError) {
  qRegisterMetaType<ResolvedVideo>();
  VideoURLResolver resolver;
  QStringList journal;
  QObject::connect(&resolver, &VideoURLResolver::update_status, [&](const QString& text) { journal << text; });
  QObject::connect(&resolver, &VideoURLResolver::error, [&] { journal << "error"; });
  QObject::connect(&resolver, &VideoURLResolver::url_resolved, [&] { journal << "resolved"; });
  resolver.resolve("https://example.com/watch?v=1");
  resolver.resolve("http://example.com/v.mp4");
  ASSERT_TRUE(QTest::qWaitFor([&] { return journal.size() == 4; }, 5000));
  EXPECT_EQ(journal, QStringList({"URL resolution is not available yet", "error",
                                  "URL resolution is not available yet", "error"}));
}

TEST(VideoURLResolver, AfterCleanupRequestsAreDroppedAndCleanupMayRepeat) {
  VideoURLResolver resolver;
  resolver.cleanup();
  QSignalSpy errors(&resolver, &VideoURLResolver::error);
  resolver.resolve("https://example.com/");
  resolver.cleanup();
  QTest::qWait(50);
  EXPECT_EQ(errors.count(), 0);
}

TEST(VideoURLResolver, AnswersQueuedBeforeCleanupAreDropped) {
  LogCapture log;
  VideoURLResolver resolver;
  QSignalSpy statuses(&resolver, &VideoURLResolver::update_status);
  QSignalSpy errors(&resolver, &VideoURLResolver::error);
  resolver.resolve("https://example.com/v.mp4");
  // The resolution logs before it answers; cleanup then waits for it to end. Nothing of this
  // thread's queue runs meanwhile, so both answers are queued when the block gives up.
  const QDeadlineTimer deadline(10000);
  while (!log.text().contains("URL resolution is not available yet") && !deadline.hasExpired()) QThread::msleep(5);
  ASSERT_FALSE(deadline.hasExpired());
  resolver.cleanup();
  QCoreApplication::processEvents();
  EXPECT_EQ(statuses.count(), 0);
  EXPECT_EQ(errors.count(), 0);
}

class VideoBlockResolver : public VideoBlockTest {};

TEST_F(VideoBlockResolver, AWebURLEndsInTheNetworkErrorStateUntilResolutionExists) {
  auto* block = new VideoBlock(ctx, &host);
  block->set_video(url_video("https://example.com/watch?v=3"));
  EXPECT_EQ(block->video_status()->icon(), "processing");
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->video_status()->icon() == "network-error"; }, 5000));
  EXPECT_EQ(block->video_status()->status_text(), "URL resolution is not available yet");
  EXPECT_FALSE(block->is_video_initialized());
  block->reload();
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->video_status()->icon() == "network-error"; }, 5000))
      << "a reload gets a fresh resolver";
}

}  // namespace
