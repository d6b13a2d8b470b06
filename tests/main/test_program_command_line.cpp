// The real program's command line: --help and --version answer on the console and end without a
// window or a log, a bad option ends with status 2 and says why on stderr, a missing file is
// named; and the start-up's own lines: the first window's size, no listener warning when none
// was asked for.
#include "software_program.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ConsoleCase {
  const char* name;
  QStringList arguments;
  int status;
  // Pieces each stream holds; an empty list asks for an empty stream.
  QStringList out;
  QStringList err;
};

class ProgramConsole : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ProgramConsole, AnswersOnTheConsoleAndEndsWithoutAWindowOrALog) {
  const ConsoleCase& c = GetParam();
  QTemporaryDir home;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.path());
  process.setProcessEnvironment(environment);
  process.start(TESSAMORPH_BINARY, c.arguments);
  ASSERT_TRUE(process.waitForFinished(10000)) << "the program did not end by itself";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), c.status);
  const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(process.readAllStandardError());
  for (const QString& piece : c.out)
    EXPECT_TRUE(out.contains(piece)) << piece.toStdString() << " in\n" << out.toStdString();
  for (const QString& piece : c.err)
    EXPECT_TRUE(err.contains(piece)) << piece.toStdString() << " in\n" << err.toStdString();
  if (c.out.isEmpty()) EXPECT_EQ(out, QString());
  if (c.err.isEmpty()) EXPECT_EQ(err, QString());
  EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath("orvandel/Tessamorph/tessamorph.log")))
      << "it started far enough to log";
}

const QString DATA_DIR_PIECE = "/orvandel/Tessamorph/";

INSTANTIATE_TEST_SUITE_P(
    Options, ProgramConsole,
    ::testing::Values(
        ConsoleCase{"Help",
                    {"--help"},
                    0,
                    {"Usage: tessamorph [OPTION]... [FILE | FOLDER | URL]...", "PLAYLIST.tesl", "--version",
                     DATA_DIR_PIECE + "settings.ini", DATA_DIR_PIECE + "tessamorph.log"},
                    {}},
        ConsoleCase{"ShortHelpAmongMedia", {"clip.mp4", "-h"}, 0, {"Usage: tessamorph"}, {}},
        ConsoleCase{"Version", {"--version"}, 0, {"Tessamorph 0.5.2\n"}, {}},
        ConsoleCase{"UnknownOption", {"--bogus", "clip.mp4"}, 2, {}, {"unknown option '--bogus'", "--help"}},
        ConsoleCase{"QtOptionWithoutItsValue", {"clip.mp4", "-style"}, 2, {}, {"option '-style' needs a value"}}),
    [](const ::testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.name); });

class ProgramStart : public ProgramSoftware {};

// A missing file is named on the console and in the window's error box, and the program runs on.
TEST_F(ProgramStart, AMissingFileIsNamedOnStderrAndInTheBox) {
  const QString missing = QDir(TESSAMORPH_MEDIA_DIR).filePath("no-such-clip.mp4");
  run.process().setProcessChannelMode(QProcess::SeparateChannels);
  run.process().setProcessEnvironment(run.environment());
  run.process().start(TESSAMORPH_BINARY, {missing});
  ASSERT_TRUE(run.process().waitForStarted(10000));
  const QString box = poll("xdotool search --onlyvisible --name '^Error' | head -1", is_not_empty, 20000);
  ASSERT_FALSE(box.isEmpty()) << "no error box";
  QThread::msleep(500);
  const QString png = QDir(TESSAMORPH_SCREENSHOT_DIR).filePath("command-line/missing-file-box.png");
  QDir().mkpath(QFileInfo(png).path());
  shell("import -window root " + png);
  QString err;
  for (int i = 0; i < 50 && !err.contains('\n'); ++i) {
    run.process().waitForReadyRead(200);
    err += QString::fromLocal8Bit(run.process().readAllStandardError());
  }
  EXPECT_TRUE(err.startsWith("File not found: " + missing + "\n")) << err.toStdString();
  EXPECT_TRUE(run.log_text().contains(missing)) << run.log_text().toStdString();
  EXPECT_EQ(run.process().state(), QProcess::Running);
  shell("xdotool key --window " + box + " Return");
  ASSERT_TRUE(run.interrupt());
  ASSERT_TRUE(run.process().waitForFinished(15000));
}

// Two thirds of a 1920 × 1080 screen, centred, for the videos given; Qt's own options pass to Qt;
// with one instance off, nothing warns of a listener that was never asked for.
TEST_F(ProgramStart, TheFirstWindowTakesTwoThirdsOfTheScreenAndNoListenerIsMissed) {
  start({"-platform", "xcb", clip(0), clip(1), clip(2), clip(3)}, 4);
  const QRect at = window_geometry(window);
  const QRect screen(0, 0, 1920, 1080);
  // The device pixels of a 96-dpi screen or one Qt scales a little: about two thirds either way.
  EXPECT_NEAR(at.width(), 1280, 60) << at.width();
  EXPECT_NEAR(at.height(), 720, 40) << at.height();
  EXPECT_NEAR(at.center().x(), screen.center().x(), 4);
  EXPECT_NEAR(at.center().y(), screen.center().y(), 4);
  const QImage shot = screenshot("grid.png");
  shot.save(QDir(TESSAMORPH_SCREENSHOT_DIR).filePath("command-line/first-window-four-clips.png"));
  const auto shots = shots_until([](const auto& s) {
    return every_cell(s.first, s.second, 2, [](const CellPixels& c) { return c.lit > 0.5 && c.changed > 0.05; });
  });
  expect_cells_move(shots, 2, {0, 1, 2, 3});
  EXPECT_FALSE(run.log_text().contains("Couldn't start single instance listener")) << run.log_text().toStdString();
  close_and_check_nothing_remains();
}

}  // namespace
