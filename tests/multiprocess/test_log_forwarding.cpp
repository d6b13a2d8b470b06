// Worker log records in the interface's log: the worker's own process id, the interface's level
// as a filter, level changes reaching running workers, and garbage on the log queue.
#include "multiprocess/log_queue.h"
#include "multiprocess/manager_fixture.h"
#include "multiprocess/message_send.h"

#include "../utils/log_capture.h"

#include <QDir>
#include <QFile>

namespace {

using LogForwarding = ProcessManagerTest;

// An answer from a player does not show that its log record has been written yet, so the tests
// poll the captured text. False after the time limit of wait_until.
bool wait_for_text(const LogCapture& log, const QString& piece) {
  return wait_until([&] { return log.text().contains(piece); });
}

// With pid 4242 this gives "(4242) | TestPlayer | WARNING | warning line". The three strings go in
// with one arg call, so a percent sign in the message is not taken for a placeholder.
QString worker_line(pid_t pid, const QString& logger, const QString& level, const QString& message) {
  return QStringLiteral("(%1) | %2 | %3 | %4").arg(pid).arg(logger, level, message);
}

TEST_F(LogForwarding, WorkerRecordsCarryTheWorkersPidAndAreFilteredByTheInterfaceLevel) {
  LogCapture log(log_level::WARNING);
  // Set before place() starts the worker. The worker may log at DEBUG while the capture stands at
  // WARNING, so a missing debug line is the work of the interface's level.
  Settings::instance().set(QStringLiteral("logging/log_level"), int(log_level::DEBUG));
  Placed& player = place();
  const pid_t pid = pid_of(player);
  player.driver->ask(QStringLiteral("log"), QStringLiteral("logged"), {log_level::DEBUG, QStringLiteral("debug line")});
  player.driver->ask(QStringLiteral("log"), QStringLiteral("logged"),
                     {log_level::WARNING, QStringLiteral("warning line")});

  // One worker's records arrive in order: once the warning is there, the debug record was dropped.
  ASSERT_TRUE(wait_for_text(log, worker_line(pid, "TestPlayer", "WARNING", "warning line")))
      << log.text().toStdString();
  EXPECT_FALSE(log.text().contains("debug line"));
  // The worker logs this at DEBUG when it starts, so the filter has to hold from its first records
  // on.
  EXPECT_FALSE(log.text().contains("Starting process..."));
}

// The levels are the other way round here: the capture lets DEBUG through and the worker starts at
// WARNING, so "before" is held back by the worker's level.
TEST_F(LogForwarding, ALevelChangeReachesARunningWorker) {
  LogCapture log(log_level::DEBUG);
  Settings::instance().set(QStringLiteral("logging/log_level"), int(log_level::WARNING));
  Placed& first = place();
  const pid_t pid = pid_of(first);
  first.driver->ask(QStringLiteral("log"), QStringLiteral("logged"), {log_level::DEBUG, QStringLiteral("before")});

  // Changes the running worker only. The next player has the same options and a worker takes four,
  // so it joins that process, which the pid comparison confirms.
  manager->set_log_level(log_level::DEBUG);
  // The worker's main loop handles the change before the player placed after it.
  ASSERT_EQ(pid_of(place()), pid);
  first.driver->ask(QStringLiteral("log"), QStringLiteral("logged"), {log_level::DEBUG, QStringLiteral("after")});

  ASSERT_TRUE(wait_for_text(log, worker_line(pid, "TestPlayer", "DEBUG", "after")));
  EXPECT_FALSE(log.text().contains("before"));
}

TEST_F(LogForwarding, TheLibVlcLevelReachesARunningWorker) {
  LogCapture log(log_level::DEBUG);
  Settings::instance().set(QStringLiteral("logging/log_level"), int(log_level::DEBUG));
  Placed& first = place();
  const pid_t pid = pid_of(first);
  ASSERT_TRUE(wait_for_text(log, worker_line(pid, "InstanceProcess", "DEBUG", "Starting process...")));
  first.driver->ask(QStringLiteral("vlc_log"), QStringLiteral("vlc_logged"));
  // A fence: records of one worker arrive in order, so once this mark is in the log, a libVLC
  // record sent before it would be there too.
  first.driver->ask(QStringLiteral("log"), QStringLiteral("logged"), {log_level::WARNING, QStringLiteral("mark one")});
  ASSERT_TRUE(wait_for_text(log, QStringLiteral("mark one")));
  EXPECT_FALSE(log.text().contains(" | VLC | "));

  // libVLC has a level of its own. The worker's general level was DEBUG from the start and did not
  // let the VLC records through.
  manager->set_log_level_vlc(log_level::DEBUG);
  ASSERT_EQ(pid_of(place()), pid);
  first.driver->ask(QStringLiteral("vlc_log"), QStringLiteral("vlc_logged"));
  first.driver->ask(QStringLiteral("log"), QStringLiteral("logged"), {log_level::WARNING, QStringLiteral("mark two")});
  ASSERT_TRUE(wait_for_text(log, QStringLiteral("mark two")));
  EXPECT_TRUE(log.text().contains(QStringLiteral("(%1) | VLC | DEBUG | ").arg(pid))) << log.text().toStdString();
}

// Both sources of options carry a touch command for the same marker file, in the forms a shell
// would run: $(...), backquotes and a semicolon. The file exists at the end only if something ran
// one of them.
TEST_F(LogForwarding, OptionsReachLibVlcAsArgumentsWithoutAnyShell) {
  LogCapture log(log_level::DEBUG);
  QTemporaryDir dir;
  const QString marker = QDir(dir.path()).filePath("marker");
  Settings::instance().set(QStringLiteral("logging/log_level"), int(log_level::DEBUG));
  // This setting is one string that is split into arguments: the quotes keep "$(touch ...)"
  // together and are then removed, and the value is joined to its option with "=", as the expected
  // log line shows.
  Settings::instance().set(QStringLiteral("misc/vlc_options"),
                           QStringLiteral("--meta-title '$(touch %1)' --no-video-title-show").arg(marker));
  // Workers read the file.
  Settings::instance().sync();
  // Already a list, so this entry stays one argument, spaces and semicolon included. One arg call
  // fills in both places of %1.
  const QStringList options{QStringLiteral("--meta-author=`touch %1`; touch %1").arg(marker)};
  Placed& player = place(options);
  const pid_t pid = pid_of(player);

  EXPECT_EQ(player.driver->ask(QStringLiteral("report"), QStringLiteral("options")), QVariant(options.join('\n')));
  EXPECT_EQ(player.driver->ask(QStringLiteral("report"), QStringLiteral("vlc")), QVariant(true));
  ASSERT_TRUE(wait_for_text(log, worker_line(pid, "InstanceVLC", "DEBUG", "VLC init options: ")));
  EXPECT_TRUE(log.text().contains(QStringLiteral(" --meta-author=`touch %1`; touch %1 --meta-title=$(touch %1) "
                                                 "--no-video-title-show")
                                      .arg(marker)))
      << log.text().toStdString();
  EXPECT_FALSE(QFile::exists(marker));
}

TEST(QueueListenerRoot, DropsGarbageAndWritesTheRecordsAroundIt) {
  LogCapture log(log_level::INFO);
  QueueListenerRoot listener(ChannelPair::create());
  listener.start();
  // Sends a record as a worker would, with a made-up process id, so "(4242)" in the output shows
  // that the id comes from the record.
  const auto record = [&](int level, const QString& text) {
    send_message(listener.writer(), QStringLiteral("log_record"),
                 {qint64(0), qint64(4242), QStringLiteral("Elsewhere"), level, text});
  };
  record(log_level::INFO, QStringLiteral("first"));
  listener.writer().send("\x01\x02 not a message");
  // This one decodes as a message but has two strings in place of the five fields, while the bytes
  // before it do not decode at all. Each costs one "Dropped" warning; the DEBUG record below goes
  // without one.
  send_message(listener.writer(), QStringLiteral("log_record"), {QStringLiteral("no"), QStringLiteral("fields")});
  record(log_level::DEBUG, QStringLiteral("below the level"));
  record(log_level::ERROR, QStringLiteral("second"));
  // The text is read right after this without polling, so stop() has to return only when
  // everything queued before it is written.
  listener.stop();

  const QString text = log.text();
  EXPECT_TRUE(text.contains("(4242) | Elsewhere | INFO | first"));
  EXPECT_TRUE(text.contains("(4242) | Elsewhere | ERROR | second"));
  EXPECT_FALSE(text.contains("below the level"));
  EXPECT_EQ(text.count(" | Listener | WARNING | Dropped "), 2) << text.toStdString();
}

}  // namespace
