// The real program with the hardware back-ends on real clips: libVLC draws the moving test
// pattern into every cell of the grid, a paused playlist stands still, and Ctrl+C leaves no
// worker process and no shared-memory name behind.
#include "common/program_run.h"
#include "common/required_tools.h"
#include "common/shoot_until.h"
#include "models/playlist.h"
#include "settings/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int GRID = 3;
constexpr int VIDEOS = GRID * GRID;

// An X display of the test's own: no other test's window can cover the one it takes pictures of.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    if (!xvfb_.waitForStarted(5000)) return;
    for (int i = 0; i < 100 && name_.isEmpty(); ++i) {
      xvfb_.waitForReadyRead(100);
      const QString number = QString::fromUtf8(xvfb_.readAllStandardOutput()).trimmed();
      if (!number.isEmpty()) name_ = ":" + number;
    }
  }
  ~PrivateDisplay() {
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }
  // Empty when no display could be started.
  const QString& name() const { return name_; }
  QString shell(const QString& command) const { return ::shell("DISPLAY=" + name_ + " " + command); }

 private:
  QProcess xvfb_;
  QString name_;
};

QStringList clips() {
  QStringList files;
  for (int i = 0; i < VIDEOS; ++i) files << QDir(TESSAMORPH_MEDIA_DIR).filePath(i % 2 ? "clip.webm" : "clip.mp4");
  return files;
}

// What one cell looks like in the first shot and how much of it changed by the second.
struct CellLook {
  double mean_brightness;
  double changed_fraction;
};

// The middle of each cell, away from the edges where neighbours meet.
QList<CellLook> look_at_cells(const QImage& first, const QImage& second) {
  QList<CellLook> cells;
  for (int i = 0; i < VIDEOS; ++i) {
    const double cell_w = first.width() / double(GRID), cell_h = first.height() / double(GRID);
    const QRect area(int((i % GRID + 0.15) * cell_w), int((i / GRID + 0.15) * cell_h), int(0.7 * cell_w),
                     int(0.7 * cell_h));
    double brightness = 0;
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb a = first.pixel(x, y), b = second.pixel(x, y);
        brightness += qGray(a);
        const int difference =
            std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        if (difference > 48) ++changed;
      }
    }
    const double pixels = double(area.width()) * area.height();
    cells.append({brightness / pixels, changed / pixels});
  }
  return cells;
}

bool every_cell_lit(const QImage& shot) {
  const QList<CellLook> cells = look_at_cells(shot, shot);
  return std::all_of(cells.begin(), cells.end(), [](const CellLook& cell) { return cell.mean_brightness > 40; });
}

// Processes started for the interface `pid` that still run (zombies count as ended).
QStringList workers_of(qint64 pid) {
  QStringList found;
  const QString marker = QStringLiteral("--interface-pid=%1").arg(pid);
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile cmdline("/proc/" + entry + "/cmdline"), stat("/proc/" + entry + "/stat");
    if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray status = stat.readAll();
    const bool zombie = status.mid(status.lastIndexOf(')') + 2, 1) == "Z";
    if (!zombie && cmdline.readAll().replace('\0', ' ').contains(marker.toUtf8())) found << entry;
  }
  return found;
}

QStringList shared_names_of(qint64 pid) {
  return QDir("/dev/shm").entryList({QStringLiteral("*tessamorph-%1-*").arg(pid)}, QDir::Files | QDir::System);
}

class ProgramHw : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The test starts a display of its own.
    REQUIRE_TOOLS({"xdotool", "import", "Xvfb"}, /*needs_display=*/false);
    ASSERT_FALSE(display_.name().isEmpty()) << "Xvfb did not start";
    run_.environment().insert("DISPLAY", display_.name());
    run_.environment().insert("QT_QPA_PLATFORM", "xcb");
  }

  inline static const QString DEFAULT_VLC_OPTIONS = QStringLiteral("--aout=dummy");

  bool is_dummy() const { return QString(GetParam()) == "dummy"; }

  // Starts the program, waits for every load and takes two shots of the window a second apart.
  // `vlc_options`: libVLC's real audio output fails here, and slows loading down.
  void run_and_shoot(const QStringList& arguments, const QString& vlc_options = DEFAULT_VLC_OPTIONS) {
    run_and_wait(arguments, vlc_options);
    if (!HasFatalFailure()) shoot();
  }

  // Starts the program and waits until the window shows and every video loaded.
  void run_and_wait(const QStringList& arguments, const QString& vlc_options = DEFAULT_VLC_OPTIONS) {
    run_.write_settings(QStringLiteral("[player]\nvideo_driver=%1\none_instance=false\n[logging]\nlog_level=10\n"
                                       "[misc]\nvlc_options=%2\nmouse_hide=false\noverlay_timeout=1\n")
                            .arg(GetParam(), vlc_options)
                            .toUtf8());
    run_.start(arguments);
    const QString pid = QString::number(run_.process().processId());
    // Generous: on a machine busy with other work the start alone can take many seconds.
    QElapsedTimer waited;
    waited.start();
    while (window_.isEmpty() && waited.elapsed() < 60000) {
      QThread::msleep(100);
      window_ = display_.shell("xdotool search --onlyvisible --pid " + pid + " | head -1");
    }
    ASSERT_FALSE(window_.isEmpty()) << "the window never appeared on " << display_.name().toStdString() << "\n"
                                    << run_.log_text().toStdString();
    if (!is_dummy()) {
      ASSERT_TRUE(run_.wait_for_log(
          [&](const QString& text) { return text.count("| DEBUG | Load finished") >= arguments.size(); }, 60000))
          << run_.log_text().toStdString();
    }
  }

  void shoot() {
    // Keep the pointer off the window and let the overlays hide (after a second).
    display_.shell("xdotool mousemove 1900 1060");
    QThread::msleep(2500);
    // Dummy blocks are plain colours, black among them; players' pictures come from the workers.
    first_ = is_dummy() ? shot("first.png") : shoot_until([this] { return shot("first.png"); }, every_cell_lit);
    QThread::msleep(1000);
    second_ = shot("second.png");
    ASSERT_FALSE(first_.isNull() || second_.isNull());
    ASSERT_EQ(first_.size(), second_.size());
  }

  QImage shot(const QString& name) const {
    const QString path = QDir(media_.path()).filePath(name);
    display_.shell("import -window " + window_ + " " + path);
    return QImage(path);
  }

  // Ctrl+C ends the program at once, and nothing of it stays behind.
  void interrupt(int videos = VIDEOS) {
    const qint64 pid = run_.process().processId();
    // Four players per worker: the hardware back-end placed nine videos in three workers.
    EXPECT_EQ(workers_of(pid).size(), QString(GetParam()) == "vlc_hw" ? (videos + 3) / 4 : 0);
    ASSERT_TRUE(run_.interrupt()) << "the program ended early";
    ASSERT_TRUE(run_.process().waitForFinished(10000));
    EXPECT_EQ(run_.process().exitCode(), 0);
    for (int i = 0; i < 50 && !workers_of(pid).isEmpty(); ++i) QThread::msleep(100);
    EXPECT_EQ(workers_of(pid), QStringList());
    EXPECT_EQ(shared_names_of(pid), QStringList());
    const QString log = run_.log_text();
    EXPECT_FALSE(log.contains("| ERROR |") || log.contains("| CRITICAL |")) << log.toStdString();
  }

  PrivateDisplay display_;
  ProgramRun run_;
  QTemporaryDir media_;
  QString window_;
  QImage first_, second_;
};

TEST_P(ProgramHw, EveryCellShowsItsMovingPicture) {
  run_and_shoot(clips());
  if (HasFatalFailure()) return;
  if (!is_dummy()) {
    // Workers forward their records: every load finished in a worker process.
    const QString own = QStringLiteral("(%1) |").arg(run_.process().processId());
    const QStringList finished = run_.log_text().split('\n').filter("| DEBUG | Load finished");
    EXPECT_EQ(finished.size(), VIDEOS);
    for (const QString& line : finished)
      EXPECT_EQ(line.contains(own), QString(GetParam()) == "vlc_hw_sp") << line.toStdString();
  }
  if (is_dummy()) return interrupt();
  second_ = shoot_until([this] { return shot("second.png"); },
                        [this](const QImage& second) {
                          const QList<CellLook> cells = look_at_cells(first_, second);
                          return std::all_of(cells.begin(), cells.end(),
                                             [](const CellLook& cell) { return cell.changed_fraction > 0.01; });
                        });
  ASSERT_EQ(first_.size(), second_.size());
  const QList<CellLook> cells = look_at_cells(first_, second_);
  for (int i = 0; i < cells.size(); ++i) {
    EXPECT_GT(cells[i].mean_brightness, 40) << "cell " << i << " is black";
    EXPECT_GT(cells[i].changed_fraction, 0.01) << "cell " << i << " stands still";
  }
  interrupt();
}

TEST_P(ProgramHw, APausedPlaylistShowsFrozenPictures) {
  Playlist playlist;
  for (const QString& clip : clips()) {
    Video video = Video::from_uri(clip);
    video.is_paused = true;
    video.current_position = 2000;
    playlist.videos.append(video);
  }
  const QString path = QDir(media_.path()).filePath("paused.tesl");
  // The pause and the position are written only when the settings ask for them.
  Settings::instance().set("playlist/save_state", true);
  Settings::instance().set("playlist/save_position", true);
  playlist.save(path);
  Settings::instance().reset("playlist/save_state");
  Settings::instance().reset("playlist/save_position");
  ASSERT_TRUE(Playlist::read(path).videos.first().is_paused);
  run_and_shoot({path});
  if (HasFatalFailure()) return;
  const QList<CellLook> cells = look_at_cells(first_, second_);
  for (int i = 0; i < cells.size(); ++i) {
    if (!is_dummy()) { EXPECT_GT(cells[i].mean_brightness, 40) << "cell " << i << " is black"; }
    EXPECT_EQ(cells[i].changed_fraction, 0) << "cell " << i << " moves";
  }
  interrupt();
}

// Three clips: two cells above, one twice as wide below. The default aspect fills every cell, from
// the first layout on, whenever the loads finish relative to it.
// Plain colours fill any cell: only the back-ends that show pictures.
class ProgramHwView : public ProgramHw {};

TEST_P(ProgramHwView, TheFirstLayoutFillsAWideCell) {
  const QString clip = QDir(TESSAMORPH_MEDIA_DIR).filePath("clip.mp4");
  run_and_shoot({clip, clip, clip}, QString());
  if (HasFatalFailure()) return;
  const QRect wide(0, first_.height() / 2, first_.width(), first_.height() / 2);
  for (const double edge : {0.03, 0.97}) {
    const QRect strip(int(wide.left() + wide.width() * (edge - 0.02)), wide.top() + wide.height() / 4,
                      int(wide.width() * 0.04), wide.height() / 2);
    double brightness = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
      for (int x = strip.left(); x <= strip.right(); ++x) brightness += qGray(first_.pixel(x, y));
    EXPECT_GT(brightness / (double(strip.width()) * strip.height()), 40)
        << "bars at " << edge << " of the wide cell's width";
  }
  interrupt(3);
}

// Four players per worker: killing the first worker from outside takes four cells down; they
// show why, come back on their own in other workers and move again, and nothing stays behind.
// Only the multi-process back-end has workers.
class ProgramHwWorkers : public ProgramHw {};

TEST_P(ProgramHwWorkers, AKilledWorkersCellsComeBackOnTheirOwn) {
  run_and_wait(clips());
  if (HasFatalFailure()) return;
  const qint64 pid = run_.process().processId();
  const QRegularExpressionMatch launched =
      QRegularExpression("\\| Launching process ([0-9a-f]{16})").match(run_.log_text());
  ASSERT_TRUE(launched.hasMatch());
  QString worker;
  for (const QString& candidate : workers_of(pid)) {
    QFile cmdline("/proc/" + candidate + "/cmdline");
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(launched.captured(1).toUtf8()))
      worker = candidate;
  }
  ASSERT_FALSE(worker.isEmpty());

  ::kill(worker.toInt(), SIGKILL);
  ASSERT_TRUE(run_.wait_for_log(QStringLiteral("(pid %1) ended unexpectedly: signal 9").arg(worker)));
  ASSERT_TRUE(
      run_.wait_for_log([](const QString& text) { return text.count("| DEBUG | Load finished") >= VIDEOS + 4; }, 60000))
      << run_.log_text().toStdString();
  shoot();
  if (HasFatalFailure()) return;
  const QList<CellLook> cells = look_at_cells(first_, second_);
  for (int i = 0; i < cells.size(); ++i) {
    EXPECT_GT(cells[i].mean_brightness, 40) << "cell " << i << " is black";
    EXPECT_GT(cells[i].changed_fraction, 0.01) << "cell " << i << " stands still";
  }
  EXPECT_EQ(run_.log_text().count("| DEBUG | Load finished"), VIDEOS + 4);

  ASSERT_TRUE(run_.interrupt()) << "the program ended early";
  ASSERT_TRUE(run_.process().waitForFinished(10000));
  for (int i = 0; i < 50 && !workers_of(pid).isEmpty(); ++i) QThread::msleep(100);
  EXPECT_EQ(workers_of(pid), QStringList());
  EXPECT_EQ(shared_names_of(pid), QStringList());
}

std::string driver_name(const ::testing::TestParamInfo<const char*>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Drivers, ProgramHw, ::testing::Values("vlc_hw", "vlc_hw_sp", "dummy"), driver_name);
INSTANTIATE_TEST_SUITE_P(Drivers, ProgramHwView, ::testing::Values("vlc_hw", "vlc_hw_sp"), driver_name);
INSTANTIATE_TEST_SUITE_P(Drivers, ProgramHwWorkers, ::testing::Values("vlc_hw"), driver_name);

}  // namespace
