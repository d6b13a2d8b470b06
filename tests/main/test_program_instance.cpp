// Launches of the real program meeting on one runtime folder: a later launch hands its files to
// the running window and ends; a socket left by a killed program is taken over; with one
// instance off, each launch is a window of its own.
#include "common/program_run.h"
#include "common/required_tools.h"
#include "common/silent_client.h"
#include "utils/log_capture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace {

// Each test plays two launches against each other, with the second pointed at the runtime folder
// of the first so that both meet at one socket path. Settings are written and the folder is shared
// before the launch they concern, since a process takes its environment at its start. The outcome
// is then read from outside: log lines, exit status, visible windows and the socket file.
const QByteArray SETTINGS_ONE_INSTANCE =
    "[player]\nvideo_driver=vlc_sw\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\n[logging]\nlog_level=10\n";
// Differs from the settings above only in one_instance=false; the other text leaves that key out
// and so relies on the program's default.
const QByteArray SETTINGS_MANY_INSTANCES =
    "[player]\nvideo_driver=vlc_sw\none_instance=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\n"
    "[logging]\nlog_level=10\n";

QString socket_path(const ProgramRun& run) {
  return QDir(run.runtime_dir()).filePath("tessamorph/tessamorph-fileopen.socket");
}

// Searching by pid tells the two programs' windows apart. The result can be empty, so callers
// check it.
QString window_of(ProgramRun& run) {
  return poll("xdotool search --onlyvisible --pid " + QString::number(run.process().processId()) + " | head -1",
              is_not_empty, 20000);
}

int visible_program_windows() { return shell("xdotool search --onlyvisible --name '^Tessamorph$' | wc -l").toInt(); }

// A failed assertion here leaves only this helper, so the calling test still goes on to its next
// close.
void close(ProgramRun& run) {
  ASSERT_TRUE(run.interrupt()) << "the program ended early";
  ASSERT_TRUE(run.process().waitForFinished(15000));
}

class ProgramInstance : public ::testing::Test {
 protected:
  void SetUp() override { REQUIRE_TOOLS({"xdotool"}); }

  // A later launch on the runtime folder of the first.
  void share_runtime(ProgramRun& later) { later.environment().insert("XDG_RUNTIME_DIR", first.runtime_dir()); }

  // Members are destroyed in reverse order, so second goes before the run whose runtime folder it
  // was given.
  ProgramRun first;
  ProgramRun second;
};

TEST_F(ProgramInstance, ALaterLaunchHandsItsRelativePathsToTheWindowPastASilentClientAndEnds) {
  first.write_settings(SETTINGS_ONE_INSTANCE);
  first.start({QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")});
  ASSERT_FALSE(window_of(first).isEmpty()) << "the window never appeared";
  // A visible window does not prove that the socket is open, and both the silent client and the
  // later launch need it listening.
  ASSERT_TRUE(first.wait_for_log("Instance socket listening at " + socket_path(first)))
      << first.log_text().toStdString();

  // A client that connects and never writes must not hold up the launch after it.
  const SilentClient silent(socket_path(first));
  ASSERT_TRUE(silent.is_connected());

  second.write_settings(SETTINGS_ONE_INSTANCE);
  share_runtime(second);
  // The bare names resolve only from this folder. The log line expected below has them absolute,
  // with "./clip.mp4" reduced to its plain path, so the later launch resolved them before sending.
  second.process().setWorkingDirectory(TESSAMORPH_MEDIA_DIR);
  second.start({"clip.webm", "./clip.mp4"});
  ASSERT_TRUE(second.process().waitForFinished(15000)) << "the later launch did not end";
  EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process().exitCode(), 0);
  const QDir media(TESSAMORPH_MEDIA_DIR);
  EXPECT_TRUE(log_messages(second.log_text())
                  .contains(QString("Sending data to running instance: ['%1', '%2']")
                                .arg(media.filePath("clip.webm"), media.filePath("clip.mp4"))))
      << second.log_text().toStdString();

  // Three loads: the clip first was started with, plus the two handed over.
  ASSERT_TRUE(first.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 3; }, 60000))
      << first.log_text().toStdString();
  EXPECT_EQ(visible_program_windows(), 1);
  close(first);
}

TEST_F(ProgramInstance, TheSocketOfAKilledProgramIsTakenOverByTheNextLaunch) {
  first.write_settings(SETTINGS_ONE_INSTANCE);
  first.start();
  ASSERT_TRUE(first.wait_for_log("Instance socket listening at")) << first.log_text().toStdString();
  // SIGKILL gives the program no chance to remove its socket, which is the leftover this test
  // needs.
  first.process().kill();
  ASSERT_TRUE(first.process().waitForFinished(10000));
  ASSERT_TRUE(QFileInfo(socket_path(first)).exists()) << "no stale socket to take over";

  second.write_settings(SETTINGS_ONE_INSTANCE);
  share_runtime(second);
  second.start();
  // The path is asked of first because second runs on that folder.
  ASSERT_TRUE(second.wait_for_log("Instance socket listening at " + socket_path(first)))
      << second.log_text().toStdString();
  EXPECT_FALSE(window_of(second).isEmpty()) << "the next launch showed no window";
  EXPECT_EQ(second.process().state(), QProcess::Running);
  close(second);
}

TEST_F(ProgramInstance, WithOneInstanceOffEachLaunchOpensAWindowOfItsOwn) {
  first.write_settings(SETTINGS_MANY_INSTANCES);
  second.write_settings(SETTINGS_MANY_INSTANCES);
  // With separate folders the launches could never meet, and two windows would prove nothing about
  // the setting.
  share_runtime(second);
  first.start();
  ASSERT_FALSE(window_of(first).isEmpty()) << "the first window never appeared";
  second.start({QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")});
  ASSERT_FALSE(window_of(second).isEmpty()) << "the second window never appeared";
  EXPECT_EQ(visible_program_windows(), 2);
  EXPECT_FALSE(QFileInfo::exists(socket_path(first))) << "an endpoint was opened";
  EXPECT_FALSE(second.log_text().contains("Sending data to running instance"));
  close(second);
  close(first);
}

// A primary that takes the bytes and never answers, as a hung one does: the launch does not lose
// its files to it but opens them in a window of its own.
TEST_F(ProgramInstance, ALaunchWhoseHandOverIsNeverAcknowledgedOpensItsOwnWindow) {
  const StuckListener stuck(socket_path(first));
  ASSERT_TRUE(stuck.is_listening());
  first.write_settings(SETTINGS_ONE_INSTANCE);
  first.start({QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")});
  ASSERT_TRUE(first.wait_for_log("| Load finished", 60000)) << first.log_text().toStdString();
  EXPECT_TRUE(first.log_text().contains("The running instance did not take the arguments: starting on its own"));
  EXPECT_FALSE(window_of(first).isEmpty()) << "the launch showed no window";
  close(first);
}

class ProgramInstanceEnding : public ProgramInstance, public ::testing::WithParamInterface<int> {};

// Ctrl+C, a terminate request and a hang-up end the program in order: it takes its socket file and
// its workers with it, and exits normally.
TEST_P(ProgramInstanceEnding, TheSocketFileGoesWithTheProgram) {
  first.write_settings(SETTINGS_ONE_INSTANCE);
  first.start({QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")});
  ASSERT_TRUE(first.wait_for_log("| Load finished", 60000)) << first.log_text().toStdString();
  ASSERT_TRUE(QFileInfo::exists(socket_path(first)));
  const QString pid = QString::number(first.process().processId());
  ASSERT_EQ(::kill(static_cast<pid_t>(first.process().processId()), GetParam()), 0);
  ASSERT_TRUE(first.process().waitForFinished(15000));
  EXPECT_EQ(first.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.process().exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(socket_path(first))) << "the socket file was left behind";
  EXPECT_EQ(poll("pgrep -f -- '[-]-interface-pid=" + pid + " '", is_empty), QString()) << "a worker survived";
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramInstanceEnding, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(::sigabbrev_np(info.param));
                         });

}  // namespace
