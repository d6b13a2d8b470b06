// The real program under X: Ctrl+V adds what the X clipboard holds, the valid entries only.
#include "../utils/log_capture.h"
#include "software_program.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

TEST_F(ProgramSoftware, PastingFromTheXClipboardAddsExactlyTheValidEntries) {
  REQUIRE_TOOLS({"xclip"});
  ASSERT_NO_FATAL_FAILURE(start({clip(0)}, 1));
  QTemporaryFile text;
  ASSERT_TRUE(text.open());
  text.write(
      (clip(1) + "\nfoo://not-a-player\n\n/nowhere/missing.mp4\nnotes about nothing\n" + clip(0) + "\n").toUtf8());
  text.close();
  // xclip stays in the background and serves the selection until another owner takes it.
  shell("xclip -selection clipboard -i " + text.fileName());
  shell(QString("xdotool mousemove 1900 1060 windowfocus --sync %1 key ctrl+v").arg(window));

  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log_messages(log).count("Load finished") >= 3; }, 60000))
      << run.log_text().toStdString();
  QThread::msleep(2000);
  EXPECT_EQ(log_messages(run.log_text()).count("Load finished"), 3) << "only the two clips are added";
  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2});
  close_and_check_nothing_remains();
}

}  // namespace
