// The hidden command line of a worker, and launches that are not what the interface makes.
#include "multiprocess/worker_command_line.h"
#include "multiprocess/worker_test_helpers.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace worker_command_line;

// Checks that a worker's launch data survives the trip through its command line and that malformed
// launches are refused. sample_launch() supplies one valid launch; build() turns it into arguments
// and parse() turns them back. The refusal tests give damaged variants of it, beside plain
// garbage, first to parse() directly, then to this executable started as a child process, whose
// exit status and output are read.
Launch sample_launch() {
  Launch launch;
  launch.params.class_name = QStringLiteral("TestInstanceVLC");
  launch.params.id = QStringLiteral("0123456789abcdef");
  // Options must pass through untouched: shell characters, a bare --, an empty string, and
  // --players=9, which must not replace the worker's own limit of 4.
  launch.params.options = QStringList{QStringLiteral("--meta-title=a b \"c\" $(d) `e`; f"), QStringLiteral("--"),
                                      QString(), QStringLiteral("-x"), QStringLiteral("--players=9")};
  launch.params.players_per_instance = 4;
  launch.params.log_level = 20;
  launch.params.extra = {{QStringLiteral("log_level_vlc"), QStringLiteral("51")}};
  launch.descriptors = {3, 4, 5, 6, 7};
  launch.interface_pid = 4711;
  return launch;
}

TEST(WorkerCommandLine, EveryValueComesBackAsItWent) {
  const Launch launch = sample_launch();
  const Launch parsed = parse(build(launch));
  EXPECT_EQ(parsed.params, launch.params);
  EXPECT_EQ(parsed.descriptors, launch.descriptors);
  EXPECT_EQ(parsed.interface_pid, launch.interface_pid);

  Launch without_log = launch;
  // A launch without a log queue carries -1 here, and it has to come back as -1.
  without_log.descriptors.log_queue = -1;
  EXPECT_EQ(parse(build(without_log)).descriptors, without_log.descriptors);
}

TEST(WorkerCommandLine, ACommandLineItDidNotMakeIsRefused) {
  const QStringList good = build(sample_launch());
  // Copies the valid arguments and changes one, so each refusal has a single cause. Indexes follow
  // the order in which build() writes them, such as 3 for --players=; a new argument before that
  // shifts them.
  const auto replaced = [&](int index, const QString& value) {
    QStringList arguments = good;
    arguments[index] = value;
    return arguments;
  };
  const auto without = [&](const QString& prefix) {
    QStringList arguments = good;
    arguments.erase(std::remove_if(arguments.begin(), arguments.end(),
                                   [&](const QString& argument) { return argument.startsWith(prefix); }),
                    arguments.end());
    return arguments;
  };
  const QList<QStringList> bad{
      {},
      {"--tessamorph-worker"},
      replaced(0, "--something-else"),
      replaced(1, "TestInstanceVLC_0123"),
      replaced(1, "Bad-Name_0123456789abcdef"),
      replaced(2, "--interface-pid=none"),
      replaced(3, "--players=0"),
      replaced(4, "--log-level=-1"),
      replaced(5, "--extra=novalue"),
      replaced(6, "--channel=3"),
      replaced(6, "--unknown=1"),
      without("--interface-pid="),
      without("--channel="),
      without("--state="),
      without("--manager="),
      good.mid(0, good.indexOf("--")),
  };
  for (const QStringList& arguments : bad)
    EXPECT_THROW(parse(arguments), ParseError) << arguments.join(' ').toStdString();
}

// Launches of this executable that are no worker the interface made end at once with status 2.
TEST(WorkerLaunch, ABadLaunchEndsAtOnceWithStatusTwo) {
  Launch unknown_class = sample_launch();
  unknown_class.params.class_name = QStringLiteral("NoSuchWorker");
  // The interface pid is this process, the real parent, so 4711 cannot be what gets the launch
  // refused.
  unknown_class.interface_pid = ::getpid();
  Launch closed_descriptors = sample_launch();
  closed_descriptors.interface_pid = ::getpid();
  closed_descriptors.descriptors = {90, 91, 92, 93, 94};
  const QList<QStringList> launches{
      {"--tessamorph-worker", "garbage"},
      build(unknown_class),
      build(closed_descriptors),
  };
  for (const QStringList& arguments : launches) {
    QProcess worker;
    worker.setProcessChannelMode(QProcess::MergedChannels);
    worker.start(QCoreApplication::applicationFilePath(), arguments);
    ASSERT_TRUE(worker.waitForFinished(10000)) << arguments.join(' ').toStdString();
    // exitCode() only means something after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(worker.exitCode(), 2);
    EXPECT_TRUE(worker.readAll().contains("Invalid worker launch: ")) << arguments.join(' ').toStdString();
  }
}

}  // namespace
