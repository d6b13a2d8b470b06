// The real program in a Wayland session (a headless Weston, with and without XWayland): the
// software back-end runs on Wayland itself, the hardware back-ends go through XWayland, and
// without XWayland they say why and play on the software back-end. Judged from Weston's
// screenshots and the program's log.
#include "headless_weston.h"
#include "software_program.h"

namespace {

struct WaylandCase {
  const char* name;
  const char* driver;
  bool with_xwayland;
  // What the log says of the platform and the back-end.
  const char* platform;
  const char* reason;
  // Whether a window of the session shows the pictures (a warning box covers them otherwise).
  bool is_picture_judged;
};

class ProgramWayland : public ::testing::TestWithParam<WaylandCase> {
 protected:
  void SetUp() override { REQUIRE_TOOLS({"weston", "weston-screenshooter", "Xwayland"}, false); }
};

// The middle of the screen, where Weston puts the window: lit, and moving between two shots.
bool plays(const QImage& first, const QImage& second) {
  if (first.isNull() || first.size() != second.size()) return false;
  const QRect middle(first.width() / 2 - 200, first.height() / 2 - 120, 400, 240);
  const CellPixels cell = compare(first, second, middle);
  return cell.lit > 0.5 && cell.changed > 0.05;
}

TEST_P(ProgramWayland, PlaysOnTheBackEndThatTheSessionAllows) {
  const WaylandCase& c = GetParam();
  ProgramRun run;
  HeadlessWeston weston(run.runtime_dir(), c.with_xwayland);
  ASSERT_TRUE(weston.is_running()) << weston.log_text().toStdString();
  if (c.with_xwayland) ASSERT_FALSE(weston.x_display().isEmpty()) << weston.log_text().toStdString();

  run.write_settings(QByteArray("[player]\nvideo_driver=") + c.driver +
                     "\none_instance=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\n"
                     "[logging]\nlog_level=10\n");
  // As a Wayland session sets it up: no platform chosen, XWayland's display only with XWayland.
  run.environment().remove("QT_QPA_PLATFORM");
  run.environment().remove("DISPLAY");
  if (c.with_xwayland) run.environment().insert("DISPLAY", weston.x_display());
  run.environment().insert("WAYLAND_DISPLAY", HeadlessWeston::SOCKET);
  run.start({QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4")});

  ASSERT_TRUE(run.wait_for_log("| Load finished", 60000)) << run.log_text().toStdString();
  EXPECT_TRUE(run.log_text().contains(QString("| Qt platform: ") + c.platform)) << run.log_text().toStdString();
  EXPECT_TRUE(run.log_text().contains(c.reason)) << run.log_text().toStdString();
  // The picture presenter's own count: the software back-end showed pictures.
  if (QString(c.driver) == "vlc_sw" || !c.with_xwayland)
    EXPECT_TRUE(run.wait_for_log(
        [](const QString& log) { return log.contains(QRegularExpression("Shown [1-9]\\d* frames")); }, 20000))
        << run.log_text().toStdString();

  const QString dir = QDir(TESSAMORPH_SCREENSHOT_DIR).filePath("wayland");
  QDir().mkpath(dir);
  const QString shot = QDir(dir).filePath(QString(c.name) + "-%1.png");
  QImage first = weston.screenshot(shot.arg(1));
  ASSERT_FALSE(first.isNull()) << "the screenshooter took nothing";
  if (c.is_picture_judged) {
    QImage second;
    for (int i = 0; i < 10; ++i) {
      QThread::msleep(1000);
      second = weston.screenshot(shot.arg(2));
      if (plays(first, second)) break;
      first = second;
    }
    EXPECT_TRUE(plays(first, second)) << "no moving picture in " << shot.arg(2).toStdString();
  }
  EXPECT_EQ(run.process().state(), QProcess::Running);
  ASSERT_TRUE(run.interrupt());
  ASSERT_TRUE(run.process().waitForFinished(15000));
  EXPECT_EQ(run.process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, ProgramWayland,
    ::testing::Values(
        WaylandCase{"SoftwareOnWayland", "vlc_sw", false, "wayland", "Wayland session: the interface runs on Wayland",
                    true},
        WaylandCase{"SoftwareOnWaylandBesideXWayland", "vlc_sw", true, "wayland",
                    "Wayland session: the interface runs on Wayland", true},
        WaylandCase{"HardwareThroughXWayland", "vlc_hw", true, "xcb",
                    "the hardware back-end draws into X11 windows, through XWayland on :", true},
        WaylandCase{"SingleProcessHardwareThroughXWayland", "vlc_hw_sp", true, "xcb",
                    "the hardware back-end draws into X11 windows, through XWayland on :", true},
        WaylandCase{"HardwareWithoutXWaylandSaysWhy", "vlc_hw", false, "wayland",
                    "The window system has no X11 windows (Qt platform wayland): the hardware back-end cannot draw, "
                    "videos play on the software back-end",
                    false}),
    [](const ::testing::TestParamInfo<WaylandCase>& info) { return std::string(info.param.name); });

}  // namespace
