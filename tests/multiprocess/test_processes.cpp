// Channels between processes: many writers in threads and processes share one inbox, and a
// channel pair handed over in a message works in the process that receives it.
#include "multiprocess/loop_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ThreadedEndpoint = NoteTaker<CommandLoopThreaded>;

// A forked child that runs `body` and ends with its result as exit status. A child still running
// when the test gives up is killed.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int()>& body) : pid_(::fork()) {
    if (pid_ != 0) return;
    int status = 2;
    try {
      status = body();
    } catch (...) {}
    ::_exit(status);
  }
  ~ChildProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status, or 128 + the signal that ended it.
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_;
};

constexpr int PER_WRITER = 2000;

int write_pairs(CommandLoop& peer, int writer) {
  for (int sequence = 0; sequence < PER_WRITER; ++sequence) peer.cmd_send("pair", writer, sequence);
  return 0;
}

TEST(Processes, ThreadsAndProcessesWritingIntoOneInboxNeverInterleave) {
  ThreadedEndpoint inbox;
  CommandLoop peer("Peer", inbox.cmd_child_pipe());
  inbox.cmd_loop_start_thread();
  std::vector<std::unique_ptr<ChildProcess>> children;
  for (int writer = 0; writer < 2; ++writer)
    children.push_back(std::make_unique<ChildProcess>([&peer, writer] { return write_pairs(peer, writer); }));
  std::vector<std::thread> threads;
  for (int writer = 2; writer < 5; ++writer) threads.emplace_back([&peer, writer] { write_pairs(peer, writer); });
  // Large messages among the small ones arrive whole or not at all.
  threads.emplace_back([&peer] {
    for (int i = 0; i < 40; ++i) peer.cmd_send("note", QString(60000, QChar('a' + i % 26)));
  });
  for (std::thread& thread : threads) thread.join();
  for (const auto& child : children) EXPECT_EQ(child->wait(), 0);

  ASSERT_TRUE(inbox.log.wait_for(5 * PER_WRITER + 40));
  std::map<qint64, qint64> next;
  int large = 0;
  for (const Message& message : inbox.log.messages()) {
    if (message.name == "note") {
      const QString text = message.args[0].toString();
      EXPECT_EQ(text, QString(60000, QChar('a' + large % 26)));
      ++large;
      continue;
    }
    const qint64 writer = message.args[0].toLongLong();
    ASSERT_EQ(message.args[1].toLongLong(), next[writer]++) << "writer " << writer;
  }
  EXPECT_EQ(large, 40);
  EXPECT_EQ(next, (std::map<qint64, qint64>{
                      {0, PER_WRITER}, {1, PER_WRITER}, {2, PER_WRITER}, {3, PER_WRITER}, {4, PER_WRITER}}));
}

// A worker's main loop: a new player gets the channel pair from the message and talks through it.
class WorkerMain : public CommandLoop {
 public:
  explicit WorkerMain(ChannelPair pipe) : CommandLoop("WorkerMain", std::move(pipe)) {
    cmd_register("new_player", this, &WorkerMain::new_player);
  }

  void new_player(const QString& player_id, const QVariantMap& init_data, const ChannelPair& pipe) {
    NoteTaker<CommandLoop> player(pipe);
    player.cmd_send("note", QStringLiteral("%1 ready on %2").arg(player_id, init_data.value("win_id").toString()));
    player.cmd_loop_run();
    for (const Message& message : player.log.messages()) heard.append(message.args.value(0).toString());
  }

  QStringList heard;
};

TEST(Processes, AChannelPairHandedToAnotherProcessWorksThereBothWays) {
  const ChannelPair worker_pipe = ChannelPair::create();
  ChildProcess worker_process([&worker_pipe] {
    WorkerMain worker(worker_pipe.swapped());
    worker.cmd_loop_run();
    return worker.heard == QStringList{"hello player"} ? 0 : 1;
  });
  // Made after the fork: the worker knows this channel only from the message.
  ThreadedEndpoint driver;
  driver.cmd_loop_start_thread();
  CommandLoop gui("Interface", worker_pipe);
  gui.cmd_send("new_player", "p1", QVariantMap{{"win_id", qint64(42)}}, driver.cmd_child_pipe());
  gui.cmd_send("loop_stop");

  ASSERT_TRUE(driver.log.wait_for(1));
  EXPECT_EQ(driver.log.messages()[0].args, QVariantList{"p1 ready on 42"});
  driver.cmd_send("note", "hello player");
  driver.cmd_send("loop_stop");
  EXPECT_EQ(worker_process.wait(), 0);
}

}  // namespace
