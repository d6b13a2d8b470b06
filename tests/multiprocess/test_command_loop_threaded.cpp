// The command loop on a thread of its own: stopping from outside and from inside, crash reports,
// the end of the thread when the endpoint goes, and random datagrams into a running loop.
#include "multiprocess/loop_test_helpers.h"
#include "multiprocess/test_messages.h"
#include "utils/log_capture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <memory>

#include <poll.h>

namespace {

using ThreadedEndpoint = NoteTaker<CommandLoopThreaded>;

// True once every holder of the other end of `end`'s channel has closed it.
bool peer_hung_up(const ChannelEnd& end) {
  pollfd watched{end.fd(), POLLIN, 0};
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLHUP);
}

TEST(CommandLoopThreaded, TerminateFromAnotherThreadReturnsAfterEverythingQueuedBefore) {
  ThreadedEndpoint loop;
  CommandLoop peer("Peer", loop.cmd_child_pipe());
  loop.cmd_loop_start_thread();
  for (int i = 0; i < 500; ++i) peer.cmd_send("pair", 0, i);

  loop.cmd_loop_terminate();
  ASSERT_EQ(loop.log.messages().size(), 500u);
  EXPECT_EQ(loop.log.messages().back().args, QVariantList({qint64(0), qint64(499)}));
}

TEST(CommandLoopThreaded, TerminateFromTheLoopThreadItselfDoesNotWait) {
  ThreadedEndpoint loop;
  loop.cmd_loop_start_thread();
  loop.cmd_send_self("stop_self");
  loop.cmd_send_self("note", "queued before the stop");

  ASSERT_TRUE(loop.log.wait_for(2));
  EXPECT_EQ(loop.log.names(), QStringList({"stop_self", "note"}));
}

TEST(CommandLoopThreaded, InitRunsOnTheLoopThreadBeforeAnyMessage) {
  ThreadedEndpoint loop;
  std::thread::id init_thread;
  loop.cmd_send_self("note", "first message");
  loop.cmd_loop_start_thread([&] {
    init_thread = std::this_thread::get_id();
    loop.log.add("init");
  });
  ASSERT_TRUE(loop.log.wait_for(2));
  EXPECT_EQ(loop.log.names(), QStringList({"init", "note"}));
  EXPECT_NE(init_thread, std::this_thread::get_id());
  EXPECT_THROW(loop.cmd_loop_start_thread(), std::logic_error);
}

struct FailureCase {
  const char* label;
  bool in_init;
};

TEST(CommandLoopThreaded, AFailureEndsThatLoopWithOneCrashReportAndOthersRunOn) {
  for (const FailureCase sample : {FailureCase{"handler", false}, FailureCase{"init", true}}) {
    SCOPED_TRACE(sample.label);
    LogCapture capture;
    MessageLog reports;
    ThreadedEndpoint failing([&reports](const QString& report) { reports.add(report); });
    ThreadedEndpoint bystander;
    bystander.cmd_loop_start_thread();
    failing.cmd_send_self("fail", "disk on fire");
    failing.cmd_send_self("note", "after the failure");
    failing.cmd_loop_start_thread([&] {
      if (sample.in_init) throw std::runtime_error("disk on fire");
    });

    ASSERT_TRUE(reports.wait_for(1));
    failing.cmd_loop_terminate();
    ASSERT_EQ(reports.messages().size(), 1u);
    const QString report = reports.names().first();
    EXPECT_TRUE(report.startsWith("Exception in thread\n" + failing.cmd_thread_name() + "\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("std::runtime_error: disk on fire")) << report.toStdString();
    EXPECT_TRUE(failing.log.messages().empty());
    EXPECT_TRUE(capture.text().contains("| NoteTaker | CRITICAL | Exception in thread\n" + failing.cmd_thread_name()))
        << capture.text().toStdString();

    bystander.cmd_send_self("note", "still here");
    ASSERT_TRUE(bystander.log.wait_for(1));
  }
}

TEST(CommandLoopThreaded, DestroyingARunningEndpointStopsAndJoinsItsThread) {
  auto loop = std::make_unique<ThreadedEndpoint>();
  const ChannelEnd peer_own = loop->cmd_child_pipe().own;
  loop->cmd_loop_start_thread();
  for (int i = 0; i < 100; ++i) loop->cmd_send_self("pair", 1, i);

  loop.reset();
  // The thread held the last copy of the inbox; it is closed once the thread has ended.
  EXPECT_TRUE(peer_hung_up(peer_own));
}

// Deletes itself from one of its own handlers.
class SelfDestructing : public CommandLoopThreaded {
 public:
  explicit SelfDestructing(MessageLog& log) : CommandLoopThreaded("SelfDestructing"), log_(log) {
    cmd_register("self_destruct", this, &SelfDestructing::self_destruct);
  }
  void self_destruct() {
    MessageLog& log = log_;
    delete this;
    log.add("destroyed");
  }

 private:
  MessageLog& log_;
};

TEST(CommandLoopThreaded, AnEndpointDestroyedByItsOwnHandlerLetsItsThreadEnd) {
  MessageLog log;
  auto* loop = new SelfDestructing(log);
  const ChannelEnd peer_own = loop->cmd_child_pipe().own;
  // Both are queued before the thread starts: once it runs, the endpoint may be gone at any time.
  loop->cmd_send_self("self_destruct");
  loop->cmd_send_self("self_destruct");
  loop->cmd_loop_start_thread();

  ASSERT_TRUE(log.wait_for(1));
  ASSERT_TRUE(wait_until([&] { return peer_hung_up(peer_own); }));
  EXPECT_EQ(log.names(), QStringList{"destroyed"});
}

// Damaged datagrams of every kind into a running loop: each is dropped or handled, and the loop
// still answers afterwards.
TEST(CommandLoopThreaded, ARunningLoopSurvivesRandomDatagrams) {
  LogCapture capture(log_level::ERROR);
  const ChannelPair pipe = ChannelPair::create();
  ThreadedEndpoint loop(CommandLoopThreaded::CrashFunc(), pipe);
  loop.cmd_loop_start_thread();
  std::vector<QByteArray> corpus;
  for (const QVariantList& args :
       {QVariantList{"text"}, QVariantList{1, qint64(2)}, QVariantList{QVariantMap{{"k", 1}}},
        QVariantList{QVariant::fromValue(test_messages::media_with_tracks())}})
    for (const char* name : {"note", "pair"}) corpus.push_back(message_codec::encode(name, args).bytes);

  QRandomGenerator random(77);
  for (int round = 0; round < 5000; ++round) {
    QByteArray bytes = corpus[random.bounded(quint32(corpus.size()))];
    for (int flips = 1 + int(random.bounded(3)); flips > 0; --flips)
      bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
    pipe.self.send(bytes);
  }
  loop.cmd_send_self("note", "alive");
  ASSERT_TRUE(wait_until(
      [&] { return !loop.log.messages().empty() && loop.log.messages().back().args == QVariantList{"alive"}; }));
  EXPECT_FALSE(capture.text().contains("CRITICAL"));
}

}  // namespace
