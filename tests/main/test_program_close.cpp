// The real program's close: the unsaved question's Cancel keeps it running; No ends it with
// status 0, and no worker process outlives it.
#include "common/program_run.h"
#include "common/required_tools.h"
#include "x11_close_request.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(ProgramClose, CancelKeepsTheProgramAndNoEndsItWithStatusZeroAndNoWorkerLeft) {
  REQUIRE_TOOLS({"xdotool"});
  ProgramRun run;
  run.write_settings(
      "[player]\nvideo_driver=vlc_sw\none_instance=false\n"
      "[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\n"
      "[logging]\nlog_level=10\n");
  const QString clip = QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4");
  // The same clip given twice makes two cells, hence the wait for two finished loads below.
  run.start({clip, clip});
  const QString pid = QString::number(run.process().processId());
  const QString window =
      poll("xdotool search --onlyvisible --pid " + pid + " | head -1", is_not_empty).section('\n', 0, 0);
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 2; }, 60000))
      << run.log_text().toStdString();
  // The bracket keeps the search from finding itself: the pattern matches "--interface-pid=",
  // while the shell's own command line holds "[-]-interface-pid=". The space after the number
  // stops process 123 from matching 1234.
  const QString workers = "pgrep -f -- '[-]-interface-pid=" + pid + " '";
  // Proves that the pattern finds workers while they run; otherwise the empty result expected at
  // the end would mean nothing.
  ASSERT_FALSE(shell(workers).isEmpty()) << "no worker process to check";

  // The grid was never saved: closing asks first.
  const QString question = "xdotool search --onlyvisible --name '^Playlist' | head -1";
  ASSERT_TRUE(request_window_close(window));
  QString box = poll(question, is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "the unsaved question never appeared";
  shell("xdotool key --window " + box + " Escape");
  // The box must be gone before the next close request, or the second search could find this old
  // box and pass without a new question.
  ASSERT_TRUE(poll(question, is_empty).isEmpty()) << "Escape did not answer the question";

  // Still running: a second close asks again.
  ASSERT_TRUE(request_window_close(window));
  box = poll(question, is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "the program did not survive Cancel";
  EXPECT_EQ(run.process().state(), QProcess::Running);
  shell("xdotool key --window " + box + " n");

  ASSERT_TRUE(run.process().waitForFinished(15000)) << "No did not end the program";
  EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.process().exitCode(), 0);
  // Polled rather than asked once, since a worker may need a moment to end after its parent.
  EXPECT_EQ(poll(workers, is_empty), QString()) << "a worker survived";
  EXPECT_EQ(shell("ls /dev/shm | grep -- 'tessamorph-" + pid + "-'"), QString()) << "shared memory left behind";
}

}  // namespace
