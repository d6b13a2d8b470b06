// The plain command loop, run on the test's own thread: pairing, ordering, stopping, and what it
// does with messages it cannot use.
#include "multiprocess/loop_test_helpers.h"
#include "multiprocess/test_messages.h"
#include "utils/log_capture.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>

namespace {

using Endpoint = NoteTaker<CommandLoop>;

// Takes the first argument of each logged message as text, whatever the message's name; one
// without arguments gives an empty string.
QStringList notes(const MessageLog& log) {
  QStringList texts;
  for (const Message& message : log.messages()) texts.append(message.args.value(0).toString());
  return texts;
}

int count_lines(const QString& text, const QString& piece) {
  int count = 0;
  for (const QString& line : text.split('\n'))
    if (line.contains(piece)) ++count;
  return count;
}

// Only the difference between two calls means something, as the total includes whatever else the
// process has open. System is needed to list sockets.
int open_descriptors() { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); }

// Both loops share one thread, so everything, the stop requests included, is queued before either
// runs. Each "loop_stop" ends the other side's loop; without it cmd_loop_run would go on waiting
// for messages.
TEST(CommandLoop, AnEndpointOnTheChildPipeTalksWithTheFirstBothWays) {
  Endpoint first;
  Endpoint second(first.cmd_child_pipe());
  first.cmd_send("note", "to second");
  first.cmd_send("loop_stop");
  second.cmd_send("note", "to first");
  second.cmd_send("loop_stop");

  first.cmd_loop_run();
  second.cmd_loop_run();
  EXPECT_EQ(notes(first.log), QStringList{"to first"});
  EXPECT_EQ(notes(second.log), QStringList{"to second"});
}

// Both notes land in the first endpoint's inbox and come out in sending order. Terminating before
// the run only queues a stop behind them, so they are still handled.
TEST(CommandLoop, SelfSentMessagesReachOnlyTheOwnLoopInTurnWithThePeers) {
  Endpoint first;
  Endpoint second(first.cmd_child_pipe());
  second.cmd_send("note", "from the peer");
  first.cmd_send_self("note", "from itself");
  first.cmd_loop_terminate();
  second.cmd_loop_terminate();

  first.cmd_loop_run();
  second.cmd_loop_run();
  EXPECT_EQ(notes(first.log), QStringList({"from the peer", "from itself"}));
  EXPECT_TRUE(second.log.messages().empty());
}

// The inbox starts as a, send_self(b), stop, c. The first run logs "a", appends note(b) behind c
// and stops, which leaves c, b. The second stop goes behind those two, so the next run logs "c",
// then "b".
TEST(CommandLoop, MessagesBeforeLoopStopAreHandledAndTheRestStaysInTheInbox) {
  Endpoint loop;
  loop.cmd_send_self("note", "a");
  loop.cmd_send_self("send_self", "b");
  loop.cmd_send_self("loop_stop");
  loop.cmd_send_self("note", "c");

  loop.cmd_loop_run();
  EXPECT_EQ(notes(loop.log), QStringList({"a"}));
  // "b" was sent by a handler, behind the stop request.
  loop.cmd_send_self("loop_stop");
  loop.cmd_loop_run();
  EXPECT_EQ(notes(loop.log), QStringList({"a", "c", "b"}));
}

TEST(CommandLoop, UnknownNamesAreDroppedWithoutAWord) {
  LogCapture capture;
  Endpoint loop;
  loop.cmd_send_self("no_such_operation", 1, "x");
  loop.cmd_send_self("note", "after");
  loop.cmd_loop_terminate();

  loop.cmd_loop_run();
  EXPECT_EQ(notes(loop.log), QStringList{"after"});
  EXPECT_FALSE(capture.text().contains("no_such_operation"));
}

TEST(CommandLoop, ArgumentsThatDoNotFitAreDroppedWithAWarning) {
  LogCapture capture;
  Endpoint loop;
  // No conversion is tried for these: the string "1" does not pass for a number, and 1.5 is not
  // rounded. Wrong counts, a null value and an argument for a handler that takes none are refused
  // too.
  const std::vector<std::pair<QString, QVariantList>> misfits{
      {"note", {42}},     {"note", {}},  {"note", {"a", "b"}},   {"pair", {"1", 2}},
      {"pair", {1.5, 2}}, {"pair", {1}}, {"note", {QVariant()}}, {"stop_self", {true}},
  };
  for (const auto& [name, args] : misfits) loop.cmd_send_self(name, args);
  // Whole numbers and booleans fit any whole-number parameter.
  loop.cmd_send_self("pair", {true, qint64(1) << 40});
  loop.cmd_loop_terminate();

  loop.cmd_loop_run();
  ASSERT_EQ(loop.log.messages().size(), 1u);
  // true arrives as 1, and 2^40 arrives whole; cut to 32 bits it would be 0.
  EXPECT_EQ(loop.log.messages()[0].args, QVariantList({qint64(1), qint64(1) << 40}));
  const QString text = capture.text();
  EXPECT_EQ(count_lines(text, "| NoteTaker | WARNING | Dropped message \""), int(misfits.size())) << text.toStdString();
  EXPECT_TRUE(text.contains("Dropped message \"pair\": its arguments (double, int) do not fit")) << text.toStdString();
}

// Writes one datagram with `count` pipe handles, past what a channel end would let through.
void send_with_handles(const ChannelEnd& end, int count) {
  // Keeps the descriptors open until sendmsg returns. The message then holds its own references,
  // so these may close.
  std::vector<ChannelEnd> pipes;
  for (int i = 0; i < count; ++i) pipes.push_back(test_messages::pipe_end());
  std::vector<char> control(CMSG_SPACE(sizeof(int) * count));
  char byte = 0;
  iovec data{&byte, 1};
  msghdr header{};
  header.msg_iov = &data;
  header.msg_iovlen = 1;
  header.msg_control = control.data();
  header.msg_controllen = control.size();
  cmsghdr* rights = CMSG_FIRSTHDR(&header);
  rights->cmsg_level = SOL_SOCKET;
  rights->cmsg_type = SCM_RIGHTS;
  // The kernel works out the number of descriptors from this length, so it leaves out the trailing
  // padding that CMSG_SPACE reserved.
  rights->cmsg_len = CMSG_LEN(sizeof(int) * count);
  for (int i = 0; i < count; ++i) {
    const int fd = pipes[i].fd();
    std::memcpy(CMSG_DATA(rights) + i * sizeof(int), &fd, sizeof(int));
  }
  ASSERT_EQ(::sendmsg(end.fd(), &header, 0), 1);
}

TEST(CommandLoop, MalformedDatagramsAreDroppedWithAWarningAndTheirHandlesClosed) {
  LogCapture capture;
  const ChannelPair pipe = ChannelPair::create();
  Endpoint loop(pipe);
  // Taken once the channel and the loop exist, so the comparison at the end shows only handles
  // that the messages brought in and left open.
  const int descriptors_before = open_descriptors();
  const std::vector<test_messages::MalformedCase> cases = test_messages::malformed_cases();
  for (const test_messages::MalformedCase& sample : cases) {
    std::vector<ChannelEnd> ends;
    if (sample.with_pipe_end) ends.push_back(test_messages::pipe_end());
    pipe.self.send(sample.bytes, ends);
    loop.cmd_send_self("note", sample.label);
  }
  // A valid message with handles that its arguments do not use closes them too.
  const auto unused = message_codec::encode("note", {"unused handles"});
  pipe.self.send(unused.bytes, {test_messages::pipe_end(), test_messages::pipe_end()});
  pipe.self.send(QByteArray(int(MAX_DATAGRAM_SIZE) + 1, 'x'));
  send_with_handles(pipe.self, MAX_PASSED_ENDS + 1);
  loop.cmd_send_self("note", "still running");
  loop.cmd_loop_terminate();

  loop.cmd_loop_run();
  const QStringList handled = notes(loop.log);
  // One note follows each malformed case, which shows that the loop outlived it; the other two are
  // "unused handles" and "still running".
  ASSERT_EQ(handled.size(), int(cases.size()) + 2);
  EXPECT_EQ(handled.last(), "still running");
  const QString text = capture.text();
  EXPECT_EQ(count_lines(text, "| NoteTaker | WARNING | Dropped a malformed message: "), int(cases.size()))
      << text.toStdString();
  EXPECT_EQ(count_lines(text, "| NoteTaker | WARNING | Dropped a message of more than 262144 bytes or 16 channel ends"),
            2);
  EXPECT_EQ(open_descriptors(), descriptors_before);
}

TEST(CommandLoop, AChannelWhosePeerEndIsGoneEndsTheLoop) {
  LogCapture capture;
  ChannelPair inbox = ChannelPair::create();
  // The loop reads inbox.own but gets the sending end of an unrelated channel. With inbox.self it
  // would itself keep its inbox's peer end open, and the hang-up would never come.
  Endpoint loop(ChannelPair{inbox.own, ChannelPair::create().self});
  // Drops the test's own copies, the last holders of inbox.self. No stop is queued, so only the
  // closed channel can make the run return.
  inbox = ChannelPair();

  loop.cmd_loop_run();
  EXPECT_TRUE(capture.text().contains("| NoteTaker | WARNING | Command channel closed by its peer"));
}

}  // namespace
