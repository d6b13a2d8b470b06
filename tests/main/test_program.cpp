// The real program, started as a user would start it.
#include "common/program_run.h"
#include "common/required_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(Program, DebugLevelLogsBannerAndEnvironmentThenCtrlCEndsWithStatusZero) {
  ProgramRun run;
  run.write_settings("[logging]\nlog_level=10\n");
  run.start({"first.mp4", "second.mkv"});
  // The report ends with the environment block and a closing rule.
  const QRegularExpression report_end(R"(\| ENV \| DEBUG \| ENV\n[\s\S]*\| ENV \| DEBUG \| ========\n)");
  ASSERT_TRUE(run.wait_for_log([&](const QString& text) { return report_end.match(text).hasMatch(); }))
      << run.log_text().toStdString();
  ASSERT_TRUE(run.wait_for_log("VLC 3."));
  // Copied only after both waits have succeeded, so the environment block is complete in the text
  // that the checks below search.
  const QString text = run.log_text();
  // The process id fills %1, so the banner must come from this very run; the multiline option lets
  // ^ and $ match at the ends of one line inside the longer log.
  const QRegularExpression banner(
      QStringLiteral(
          R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \(%1\) \| ENV \| INFO \| Tessamorph v\.0\.5\.2 starting$)")
          .arg(run.process().processId()),
      QRegularExpression::MultilineOption);
  EXPECT_TRUE(banner.match(text).hasMatch()) << text.toStdString();
  for (const char* piece : {"| ENV | DEBUG | Environment info", "| ENV | DEBUG | OS: ", "| ENV | DEBUG | Qt: 5.15",
                            "| ENV | DEBUG | QT Styles: ", "| ENV | DEBUG | ENV\n", "XDG_DATA_HOME="})
    EXPECT_TRUE(text.contains(piece)) << piece;

  ASSERT_TRUE(run.interrupt()) << "the program ended early";
  ASSERT_TRUE(run.process().waitForFinished(10000));
  // A process killed by a signal would report CrashExit; NormalExit with status 0 means it shut
  // down by itself.
  EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.process().exitCode(), 0);
  EXPECT_TRUE(run.log_text().contains("| INFO | KeyboardInterrupt"));
}

TEST(Program, WarningLevelWritesNoBannerAndDisabledWritesNothing) {
  ProgramRun run;
  run.write_settings("[logging]\nlog_level=51\n");
  run.start();
  // At this level there is no log line to wait for, so a fixed pause gives the start-up its time.
  QThread::msleep(1500);
  ASSERT_TRUE(run.interrupt()) << "the program ended early";
  ASSERT_TRUE(run.process().waitForFinished(10000));
  // Read after the exit, so it covers the shutdown too: even the KeyboardInterrupt line seen at
  // level 10 must be absent at 51.
  EXPECT_EQ(run.log_text(), QString());
}

TEST(Program, MissingLibVlcShowsTheBoxAndExitsWithStatusOne) {
  ProgramRun run;
  // xdotool answers the box.
  REQUIRE_TOOLS({"xdotool"});
  run.write_settings("[logging]\nlog_level=20\n");
  run.environment().insert("TESSAMORPH_LIBVLC_PATH", "/nonexistent/libvlc.so.5");
  run.start();
  ASSERT_TRUE(run.wait_for_log("libVLC not found"));
  // Press Enter on the box once it is mapped (there is no window manager to activate it).
  const QString press =
      "w=$(xdotool search --onlyvisible --name '^Error' | head -1); [ -n \"$w\" ] && xdotool key --window $w Return";
  // The shell command fails while no box is found, so each round searches again, up to 100 times
  // with a 100 ms pause between tries.
  for (int i = 0; i < 100 && QProcess::execute("sh", {"-c", press}) != 0; ++i) QThread::msleep(100);
  ASSERT_TRUE(run.process().waitForFinished(15000)) << "the box never closed";
  EXPECT_EQ(run.process().exitCode(), 1);
}

}  // namespace
