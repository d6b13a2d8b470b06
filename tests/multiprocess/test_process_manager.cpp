// Placing players in real worker processes, ending workers, crashes and shutdown, checked on the
// process table as well as on the manager's own lists.
#include "multiprocess/manager_fixture.h"

#include "../utils/log_capture.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <set>

#include <sys/resource.h>

namespace {

// Places players through the fixture, steers them with messages or signals, and checks where they
// ended up against both the process table and the manager's list of active workers. Effects in
// other processes arrive later, so the tests wait for a condition, a reply or a log text before
// checking. Some checks deliberately follow without a wait, which makes the order of the manager's
// own steps part of what is tested. Where the absence of an effect matters, a command with an
// unknown worker id serves as a marker in the manager's inbox. The set helper makes comparisons of
// pids independent of order and repeats.
std::set<pid_t> as_set(const std::vector<pid_t>& pids) { return {pids.begin(), pids.end()}; }

TEST_F(ProcessManagerTest, FivePlayersWithEqualOptionsMakeTwoWorkersOfFourAndOne) {
  std::vector<pid_t> pids;
  for (int i = 0; i < 5; ++i) pids.push_back(pid_of(place()));

  // Players 1 to 3 must join player 0; the fifth finds that worker full with four and gets
  // another.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(pids[i], pids[0]);
  EXPECT_NE(pids[4], pids[0]);
  // Compares the complete set of worker children, so a surplus worker that holds no player would
  // fail here too.
  EXPECT_EQ(as_set(proc::worker_children(::getpid())), as_set({pids[0], pids[4]}));
  const auto active = manager->active_instances();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->player_count(), 4);
  EXPECT_EQ(active[1]->player_count(), 1);
  EXPECT_EQ(active[0]->process()->pid(), pids[0]);
  // Ties the pid to the manager's record: the id it keeps must appear in the command line of that
  // very process.
  EXPECT_TRUE(proc::command_line(pids[0]).contains(QStringLiteral("TestInstanceVLC_") + active[0]->id()));
  for (auto& placed : players)
    EXPECT_EQ(placed->driver->ask(QStringLiteral("report"), QStringLiteral("vlc")), QVariant(true));
  // Workers give way to the interface when the cores are busy.
  errno = 0;
  const int interface_nice = ::getpriority(PRIO_PROCESS, 0);
  // With the interface at nice 0 both workers must be at 5. Nice values end at 19, so the tests
  // have to run at 14 or lower.
  for (pid_t pid : {pids[0], pids[4]}) EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(pid)), interface_nice + 5);
}

TEST_F(ProcessManagerTest, APlayerWithOtherOptionsNeverSharesAWorker) {
  const pid_t plain = pid_of(place());
  Placed& rotated = place(ROTATED);
  const pid_t rotated_pid = pid_of(rotated);
  // Going back to the first options after the others shows that an older worker with room is found
  // again, not just the latest one.
  EXPECT_EQ(pid_of(place()), plain);
  EXPECT_EQ(pid_of(place(ROTATED)), rotated_pid);
  EXPECT_NE(plain, rotated_pid);
  // Asked of the player in the worker, so this checks the options that really arrived there,
  // joined by line breaks.
  EXPECT_EQ(rotated.driver->ask(QStringLiteral("report"), QStringLiteral("options")), QVariant(ROTATED.join('\n')));
  EXPECT_EQ(proc::worker_children(::getpid()).size(), 2u);
}

TEST_F(ProcessManagerTest, ReleasingTheLastPlayerEndsTheWorkerAndTheNextPlayerGetsANewOne) {
  Placed& first = place();
  Placed& second = place();
  const pid_t pid = pid_of(first);
  ASSERT_EQ(pid_of(second), pid);
  // Holding the pointer keeps the object readable after the manager has dropped it from its list.
  const std::shared_ptr<InstanceProcess> worker = first.player.instance();

  first.driver->cmd_send(QStringLiteral("cleanup"));
  ASSERT_TRUE(wait_until([&] { return worker->player_count() == 1; }));
  EXPECT_EQ(pid_of(second), pid);
  EXPECT_FALSE(worker->is_dead());

  second.driver->cmd_send(QStringLiteral("cleanup"));
  // Reaped by the manager, not merely ended.
  ASSERT_TRUE(wait_until([&] { return proc::is_gone(pid); }));
  // Nothing waits here: once the pid is gone, the worker must already be marked dead and off the
  // list.
  EXPECT_TRUE(worker->is_dead());
  EXPECT_TRUE(manager->active_instances().empty());
  const pid_t next = pid_of(place());
  EXPECT_NE(next, 0);
  EXPECT_NE(next, pid);
}

TEST_F(ProcessManagerTest, AFailingPlayerThreadTerminatesEveryWorkerAndReportsTheText) {
  Placed& failing = place();
  const pid_t first = pid_of(failing);
  const pid_t second = pid_of(place(ROTATED));
  // The connection ends with this local object. The manager outlives the test body, and without a
  // receiver a later crash signal would write into a destroyed list.
  QObject receiver;
  QStringList crashes;
  QObject::connect(manager.get(), &ProcessManager::crash, &receiver,
                   [&](const QString& text) { crashes.append(text); });

  failing.driver->cmd_send(QStringLiteral("fail"), QStringLiteral("the decoder went wrong"));
  ASSERT_TRUE(wait_until([&] { return !crashes.isEmpty(); }));
  EXPECT_TRUE(crashes[0].startsWith(QStringLiteral("Exception in thread\nTestPlayer-"))) << crashes[0].toStdString();
  EXPECT_TRUE(crashes[0].contains(QStringLiteral("the decoder went wrong")));
  // The second worker has other options and did nothing wrong, yet it must end too. Here it is
  // enough that both have ended; being reaped is required only after cleanup().
  EXPECT_TRUE(wait_until([&] { return proc::has_ended(first) && proc::has_ended(second); }));
  manager->cleanup();
  EXPECT_TRUE(proc::is_gone(first));
  EXPECT_TRUE(proc::is_gone(second));
}

TEST_F(ProcessManagerTest, AnInterruptEndsAWorkerQuietlyWithOneDebugRecord) {
  LogCapture log;
  // Raised before the worker starts, because the record counted at the end has level DEBUG.
  Settings::instance().set(QStringLiteral("logging/log_level"), int(log_level::DEBUG));
  const pid_t pid = pid_of(place());
  // To kill(), a pid of 0 means the caller's whole process group, so the test must not go on
  // without a real one.
  ASSERT_GT(pid, 0);
  QObject receiver;
  QStringList crashes;
  QObject::connect(manager.get(), &ProcessManager::crash, &receiver,
                   [&](const QString& text) { crashes.append(text); });

  ASSERT_TRUE(proc::signal_child(pid, SIGINT));
  ASSERT_TRUE(wait_until([&] { return proc::has_ended(pid); }));
  // The manager's inbox is handled in order: whatever the worker wrote came before this.
  manager->cmd_send_self(QStringLiteral("cleanup_instance"), QStringLiteral("ffffffffffffffff"));
  // No worker has this id, so its log line shows that the manager has worked through its inbox up
  // to here.
  ASSERT_TRUE(wait_until([&] { return log.text().contains("No worker ffffffffffffffff to clean up"); }));
  // A crash signal emitted on another thread would still be queued for this one; it has to be
  // delivered before the empty list means anything.
  QCoreApplication::processEvents();
  EXPECT_TRUE(crashes.isEmpty());
  // The pid in the pattern shows that the record came from the worker, and the count rules out a
  // repeat.
  EXPECT_EQ(log.text().count(QStringLiteral("(%1) | InstanceProcess | DEBUG | KeyboardInterrupt").arg(pid)), 1);
}

TEST_F(ProcessManagerTest, CleanupWithoutWorkersStopsTheLoopAndTheListener) {
  LogCapture log;
  // Returns only when shutdown is finished, so the log can be read straight afterwards.
  manager->cleanup();
  const QString text = log.text();
  EXPECT_TRUE(text.contains("| ProcessManager | DEBUG | Waiting for processes to shut down..."));
  EXPECT_TRUE(text.contains("| ProcessManager | DEBUG | Terminating log listener..."));
  EXPECT_FALSE(text.contains("Force terminating"));
}

TEST_F(ProcessManagerTest, CleanupAfterAWorkerWasKilledFromOutsideReapsItWithoutForce) {
  const pid_t pid = pid_of(place());
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(proc::signal_child(pid, SIGKILL));
  LogCapture log;
  // There is no wait after the kill, so the manager may or may not have noticed the death yet.
  // Either way cleanup() must reap the worker without resorting to force.
  manager->cleanup();
  EXPECT_TRUE(proc::is_gone(pid));
  EXPECT_FALSE(log.text().contains("Force terminating"));
}

TEST_F(ProcessManagerTest, CleanupTerminatesAWorkerThatDoesNotEnd) {
  // A player that is never released keeps its worker running.
  const pid_t pid = pid_of(place());
  LogCapture log;
  manager->cleanup();
  // Checked without waiting: cleanup() must have both ended and reaped the worker before it
  // returns.
  EXPECT_TRUE(proc::is_gone(pid));
  EXPECT_TRUE(log.text().contains("| ProcessManager | WARNING | Force terminating child processes..."));
}

TEST_F(ProcessManagerTest, AWorkerKilledFromOutsideIsDroppedAtOnceAndItsDriversAreTold) {
  LogCapture log;
  Placed& first = place();
  Placed& second = place();
  const pid_t pid = pid_of(first);
  // Both drivers must belong to the same worker, or its one death could not reach the two of them.
  ASSERT_EQ(pid_of(second), pid);
  const std::shared_ptr<InstanceProcess> worker = first.player.instance();

  ::kill(pid, SIGKILL);
  EXPECT_TRUE(first.driver->wait_reply(QStringLiteral("process_ended")));
  EXPECT_TRUE(second.driver->wait_reply(QStringLiteral("process_ended")));
  // These checks follow the replies without a wait, so the manager has to mark the worker dead,
  // drop it and reap it before it tells the drivers.
  EXPECT_TRUE(worker->is_dead());
  EXPECT_TRUE(manager->active_instances().empty());
  EXPECT_TRUE(proc::is_gone(pid)) << "not reaped";
  EXPECT_TRUE(
      log.text().contains(QStringLiteral("| ProcessManager | ERROR | Process %1 (pid %2) ended unexpectedly: signal %3")
                              .arg(worker->id())
                              .arg(pid)
                              .arg(SIGKILL)))
      << log.text().toStdString();
  // Never placed in the dead worker again.
  const pid_t next = pid_of(place());
  EXPECT_GT(next, 0);
  EXPECT_NE(next, pid);
}

TEST_F(ProcessManagerTest, AWorkerStuckOnItsWayOutIsKilledAndHoldsUpNothing) {
  LogCapture log;
  Placed& placed = place();
  const pid_t pid = pid_of(placed);
  const std::shared_ptr<InstanceProcess> worker = placed.player.instance();
  // Announces its end, but never gets there.
  ::kill(pid, SIGSTOP);
  // Sent in the worker's place, since a stopped process runs no code. It cannot act on a polite
  // request to end either; SIGKILL still works on it.
  manager->cmd_send_self(QStringLiteral("cleanup_instance"), worker->id());
  manager->cmd_send_self(QStringLiteral("cleanup_instance"), QStringLiteral("ffffffffffffffff"));
  // The marker is handled only after the announcement before it, so the manager's wait for the
  // stopped worker has to be bounded.
  ASSERT_TRUE(wait_until([&] { return log.text().contains("No worker ffffffffffffffff to clean up"); }))
      << "the manager's loop is held up";
  // By the time the marker is logged, the worker must already be killed and reaped.
  EXPECT_TRUE(proc::is_gone(pid));
  EXPECT_TRUE(log.text().contains(QStringLiteral("Process %1 did not exit, killing it").arg(pid)));
}

TEST_F(ProcessManagerTest, GarbageOnTheChannelsIsDroppedAndEverythingGoesOn) {
  Placed& first = place();
  const pid_t pid = pid_of(first);
  const std::shared_ptr<InstanceProcess> worker = first.player.instance();
  // Into the worker's inbox: bytes that are no message, and messages that fit no handler.
  worker->cmd_child_pipe().own.send("\x05garbage");
  // Sent through cmd_send_self, these are well-formed messages that decode and fail only when a
  // handler is sought or called.
  worker->cmd_send_self(QStringLiteral("new_player"), 42);
  worker->cmd_send_self(QStringLiteral("set_log_level"), QStringLiteral("loud"));
  worker->cmd_send_self(QStringLiteral("no_such_command"));
  // Into the manager's inbox.
  manager->cmd_child_pipe().own.send(QByteArray(64, '\xff'));
  // First a number where an id is expected, then an id of the right form that belongs to no
  // worker.
  manager->cmd_send_self(QStringLiteral("cleanup_instance"), 42);
  manager->cmd_send_self(QStringLiteral("cleanup_instance"), QStringLiteral("0000000000000000"));

  Placed& second = place();
  // Landing in the same worker shows that both loops still serve commands and that the worker was
  // not given up.
  EXPECT_EQ(pid_of(second), pid);
  first.driver->cmd_send(QStringLiteral("cleanup"));
  second.driver->cmd_send(QStringLiteral("cleanup"));
  // The worker ends only after its last player is released, so both cleanup commands must have got
  // through.
  EXPECT_TRUE(wait_until([&] { return proc::is_gone(pid); }));
}

}  // namespace
