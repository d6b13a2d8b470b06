// The real program on the dummy back-end: the blocks stand where the grid rules put them.
#include "common/program_run.h"
#include "common/required_tools.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Cells as fractions of the window: x, y, width, height.
struct Cell {
  double x, y, w, h;
};

QList<Cell> expected_cells(int count) {
  switch (count) {
    case 1: return {{0, 0, 1, 1}};
    case 2: return {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
    case 5:  // three on top, two sharing the bottom row
      return {{0, 0, 1 / 3.0, 0.5},
              {1 / 3.0, 0, 1 / 3.0, 0.5},
              {2 / 3.0, 0, 1 / 3.0, 0.5},
              {0, 0.5, 0.5, 0.5},
              {0.5, 0.5, 0.5, 0.5}};
    default: {  // 30: six columns by five rows
      QList<Cell> cells;
      for (int i = 0; i < 30; ++i) cells.append({(i % 6) / 6.0, (i / 6) / 5.0, 1 / 6.0, 1 / 5.0});
      return cells;
    }
  }
}

class ProgramGrid : public ::testing::TestWithParam<int> {};

TEST_P(ProgramGrid, DummyBlocksFillTheCellsOfTheGrid) {
  ProgramRun run;
  REQUIRE_TOOLS({"xdotool", "import"});
  run.write_settings("[player]\nvideo_driver=dummy\none_instance=false\n[misc]\nmouse_hide=false\noverlay_timeout=1\n");
  QTemporaryDir media;
  QStringList files;
  for (int i = 0; i < GetParam(); ++i) {
    files.append(QDir(media.path()).filePath(QString("clip%1.mp4").arg(i)));
    QFile(files.last()).open(QIODevice::WriteOnly);
  }
  run.start(files);
  const QString pid = QString::number(run.process().processId());
  QString window;
  for (int i = 0; i < 200 && window.isEmpty(); ++i) {
    QThread::msleep(100);
    window = shell("xdotool search --onlyvisible --pid " + pid + " | head -1");
  }
  ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
  // Keep the pointer off the window and let the overlays hide (after a second) and the grid settle.
  shell("xdotool mousemove 1900 1060");
  QThread::msleep(2500);
  const QString png = QDir(media.path()).filePath("shot.png");
  shell("import -window " + window + " " + png);
  const QImage shot(png);
  ASSERT_FALSE(shot.isNull());

  const QList<Cell> cells = expected_cells(GetParam());
  for (int i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const auto at = [&](double fx, double fy) {
      return shot.pixelColor(int((c.x + c.w * fx) * shot.width()), int((c.y + c.h * fy) * shot.height()));
    };
    // A dummy block is one solid colour from edge to edge of its cell.
    const QColor centre = at(0.5, 0.5);
    for (const auto& [fx, fy] : {std::pair{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}})
      EXPECT_EQ(at(fx, fy), centre) << "cell " << i << " of " << GetParam() << " at " << fx << "," << fy;
  }
  ASSERT_TRUE(run.interrupt()) << "the program ended early";
  run.process().waitForFinished(10000);
}

INSTANTIATE_TEST_SUITE_P(Counts, ProgramGrid, ::testing::Values(1, 2, 5, 30),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_videos";
                         });

}  // namespace
