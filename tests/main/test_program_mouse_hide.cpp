// The real program under X hides the pointer after the timeout of stillness over its window, over
// the video pictures of every back-end, and shows it again on the next move, as the X server's
// own cursor image tells.
#include "software_program.h"
#include "x11_cursor_probe.h"

#include <QThread>

namespace {

class ProgramMouseHide : public ProgramSoftware, public ::testing::WithParamInterface<const char*> {};

// The probe reading, polled until it matches or the time runs out.
bool cursor_becomes(bool blank, int timeout_ms = 15000) {
  for (int waited = 0; waited < timeout_ms; waited += 100) {
    if (is_x11_cursor_blank() == blank) return true;
    QThread::msleep(100);
  }
  return false;
}

TEST_P(ProgramMouseHide, ThePointerHidesAfterStillnessAndComesBackOnAMove) {
  ASSERT_TRUE(is_x11_cursor_blank().has_value()) << "no X display with XFixes";
  run.write_settings(QByteArray(SETTINGS)
                         .replace("vlc_sw", GetParam())
                         .replace("mouse_hide=false", "mouse_hide=true\nmouse_hide_timeout=1"));
  ASSERT_NO_FATAL_FAILURE(start({clip(0)}, 1));

  // Over the middle of the picture, then still.
  const QPoint at = window_origin(window) + QPoint(320, 180);
  shell(
      QString("xdotool mousemove %1 %2 sleep 0.2 mousemove %3 %4").arg(at.x() - 3).arg(at.y()).arg(at.x()).arg(at.y()));
  EXPECT_TRUE(cursor_becomes(true)) << "the pointer never hid";

  shell(QString("xdotool mousemove %1 %2").arg(at.x() + 20).arg(at.y() + 10));
  EXPECT_TRUE(cursor_becomes(false)) << "a move did not show the pointer";
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramMouseHide, ::testing::Values("vlc_sw", "vlc_hw"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
