// However the interface process ends, its workers end with it and its shared-memory names go.
#include "main/force_terminate.h"
#include "multiprocess/manager_fixture.h"
#include "multiprocess/shared_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <set>

namespace {

const char* REPORT_VARIABLE = "TESSAMORPH_TEST_INTERFACE_REPORT";
const char* END_VARIABLE = "TESSAMORPH_TEST_INTERFACE_END";

// The interface process of the test below, which starts this executable with only this test:
// two workers, one shared block attached by the interface and one not attached yet. It reports
// the workers' process ids, then exits through force_terminate or waits to be killed.
TEST_F(ProcessManagerTest, DISABLED_InterfaceProcessOfTheDeathTest) {
  const QString report = qEnvironmentVariable(REPORT_VARIABLE);
  ASSERT_FALSE(report.isEmpty());
  Placed& attached = place();
  Placed& unattached = place(ROTATED);
  const pid_t first = pid_of(attached);
  const pid_t second = pid_of(unattached);
  ASSERT_TRUE(attached.driver->ask("allocate", "allocated", {qint64(4096), 1}));
  {
    const std::shared_ptr<SafeSharedMemory> memory = shared_memory_of(attached.player);
    const std::lock_guard<SafeSharedMemory> hold(*memory);
    memory->memory();
  }
  ASSERT_TRUE(unattached.driver->ask("allocate", "allocated", {qint64(4096), 2}));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("%1 %2\n").arg(first).arg(second).toUtf8());
  file.close();
  if (qEnvironmentVariable(END_VARIABLE) == QLatin1String("exit")) force_terminate(0);
  while (true) QThread::sleep(1);
}

struct Ending {
  const char* how;
  // Whether the names left at the end need the sweep of the next start.
  bool leaves_unattached_block;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }

class InterfaceDeath : public ::testing::TestWithParam<Ending> {};

TEST_P(InterfaceDeath, NoWorkerOutlivesTheInterfaceAndNoSharedNameOutlivesTheSweep) {
  QTemporaryDir dir;
  const QString report = QDir(dir.path()).filePath("report");
  QProcess interface;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(REPORT_VARIABLE, report);
  environment.insert(END_VARIABLE, GetParam().how);
  interface.setProcessEnvironment(environment);
  interface.setStandardOutputFile(QProcess::nullDevice());
  interface.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  interface.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_filter=ProcessManagerTest.DISABLED_InterfaceProcessOfTheDeathTest", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(interface.waitForStarted());
  const pid_t interface_pid = static_cast<pid_t>(interface.processId());

  QStringList workers;
  const bool reported = wait_until([&] {
    QFile file(report);
    workers = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(' ', Qt::SkipEmptyParts)
                                             : QStringList();
    return workers.size() == 2 || interface.state() == QProcess::NotRunning;
  });
  ASSERT_TRUE(reported && workers.size() == 2);
  const pid_t first = workers[0].trimmed().toInt();
  const pid_t second = workers[1].trimmed().toInt();
  ASSERT_TRUE(first > 0 && second > 0);

  if (QLatin1String(GetParam().how) == QLatin1String("kill")) {
    EXPECT_EQ(proc::worker_children(interface_pid).size(), 2u);
    // Only the block that the interface has not attached yet has a name.
    EXPECT_EQ(proc::shared_names_of(interface_pid).size(), 1)
        << proc::shared_names_of(interface_pid).join(' ').toStdString();
    ASSERT_TRUE(proc::signal_child(interface_pid, SIGKILL));
  }
  ASSERT_TRUE(interface.waitForFinished(10000));
  EXPECT_TRUE(wait_until([&] { return proc::has_ended(first) && proc::has_ended(second); }));
  // Survivors of a failure must not hold this run up; the ids are checked to be still that
  // interface's workers (no longer this process's grandchildren once the interface is gone).
  const QString of_interface = QStringLiteral("--interface-pid=%1 ").arg(interface_pid);
  for (const pid_t worker : {first, second})
    if (!proc::has_ended(worker) && proc::command_line(worker).contains(of_interface)) ::kill(worker, SIGKILL);
  // Another test process running beside this one may have swept the dead interface's names
  // already, as any new process manager does.
  EXPECT_LE(proc::shared_names_of(interface_pid).size(), GetParam().leaves_unattached_block ? 1 : 0);
  shared_names::remove_orphans();
  EXPECT_TRUE(proc::shared_names_of(interface_pid).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Endings, InterfaceDeath, ::testing::Values(Ending{"kill", true}, Ending{"exit", false}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.how); });

}  // namespace
