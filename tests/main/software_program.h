#pragma once

// The real program on the software back-end under X, as the program tests drive it: started with
// its own settings, shot with ImageMagick, closed with Ctrl+C, and judged cell by cell.
#include "common/program_run.h"
#include "common/required_tools.h"
#include "common/shoot_until.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

inline const QByteArray SETTINGS =
    "[player]\nvideo_driver=vlc_sw\none_instance=false\n"
    "[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\noverlay_timeout=1\n"
    "[logging]\nlog_level=10\n";

inline QString clip(int i) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(i % 2 ? "clip.webm" : "clip.mp4"); }

class ProgramSoftware : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TOOLS({"xdotool", "import"});
    run.write_settings(SETTINGS);
  }

  // Starts the program and waits until `loads` videos finished loading.
  void start(const QStringList& arguments, int loads) {
    run.start(arguments);
    pid = QString::number(run.process().processId());
    for (int i = 0; i < 200 && window.isEmpty(); ++i) {
      QThread::msleep(100);
      window = shell("xdotool search --onlyvisible --pid " + pid + " | head -1");
    }
    ASSERT_FALSE(window.isEmpty()) << "the window never appeared";
    const bool loaded =
        run.wait_for_log([&](const QString& log) { return log.count("| Load finished") >= loads; }, 60000);
    ASSERT_TRUE(loaded) << run.log_text().toStdString();
    // Keep the pointer off the window and let the overlays hide.
    shell("xdotool mousemove 1900 1060");
    QThread::msleep(2000);
  }

  QImage screenshot(const QString& name) {
    const QString png = QDir(shots.path()).filePath(name);
    shell("import -window " + window + " " + png);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }

  // Two shots of the window a second apart.
  std::pair<QImage, QImage> shots_a_second_apart() {
    QImage first = screenshot("first.png");
    QThread::msleep(1000);
    return {first, screenshot("second.png")};
  }

  // Pairs of shots a second apart until one passes, for at most the bound; the last pair either way.
  // A command reaches a niced worker late on a busy machine: wait for its effect, not for a time.
  std::pair<QImage, QImage> shots_until(const std::function<bool(const std::pair<QImage, QImage>&)>& passes,
                                        int bound_ms = 20000) {
    QElapsedTimer waited;
    waited.start();
    auto shots = shots_a_second_apart();
    while (!passes(shots) && waited.elapsed() < bound_ms) shots = shots_a_second_apart();
    return shots;
  }

  // Closes the program as a user's Ctrl+C does; its workers and shared memory must go with it.
  void close_and_check_nothing_remains() {
    ASSERT_TRUE(run.interrupt()) << "the program ended early";
    ASSERT_TRUE(run.process().waitForFinished(15000));
    EXPECT_EQ(run.process().exitCode(), 0);
    QThread::msleep(500);
    EXPECT_EQ(shell("pgrep -f -- '[-]-interface-pid=" + pid + " '"), QString()) << "a worker survived";
    EXPECT_EQ(shell("pgrep -f -- '[t]essamorph-extractor-bridge.py --serve " + pid + " '"), QString())
        << "a bridge process survived";
    EXPECT_EQ(shell("ls /dev/shm | grep -- 'tessamorph-" + pid + "-'"), QString()) << "shared memory left behind";
  }

  ProgramRun run;
  QTemporaryDir shots;
  QString pid;
  QString window;
};

// Cells of an n × n grid; inner part of cell i, away from the title and the borders.
inline QRect cell_inside(const QImage& shot, int columns, int i) {
  const int w = shot.width() / columns, h = shot.height() / columns;
  return QRect((i % columns) * w + w / 5, (i / columns) * h + h / 5, w * 3 / 5, h * 3 / 5);
}

// Fractions of the pixels of the rectangle: not black, and different between the two shots.
struct CellPixels {
  double lit;
  double changed;
};

inline CellPixels compare(const QImage& first, const QImage& second, const QRect& rect) {
  int lit = 0, changed = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); y += 2)
    for (int x = rect.left(); x <= rect.right(); x += 2) {
      ++all;
      if (qGray(first.pixel(x, y)) > 24) ++lit;
      if (first.pixel(x, y) != second.pixel(x, y)) ++changed;
    }
  return {double(lit) / all, double(changed) / all};
}

// Whether every cell of the columns × columns grid passes, comparing the two shots.
inline bool every_cell(const QImage& first, const QImage& second, int columns,
                       const std::function<bool(const CellPixels&)>& passes) {
  if (first.size() != second.size()) return false;
  for (int i = 0; i < columns * columns; ++i)
    if (!passes(compare(first, second, cell_inside(first, columns, i)))) return false;
  return true;
}

inline bool is_lit(const CellPixels& cell) { return cell.lit > 0.5; }

// Each listed cell of the columns × columns grid is lit and moves between the two shots.
inline void expect_cells_move(const std::pair<QImage, QImage>& shots, int columns, std::initializer_list<int> cells) {
  const auto& [first, second] = shots;
  ASSERT_EQ(first.size(), second.size());
  for (const int i : cells) {
    const CellPixels cell = compare(first, second, cell_inside(first, columns, i));
    EXPECT_GT(cell.lit, 0.5) << "cell " << i << " is dark";
    EXPECT_GT(cell.changed, 0.05) << "cell " << i << " does not move";
  }
}

// The solid colour clip a picture region shows: the channel that stands out, or nothing.
inline QString colour_in(const QImage& shot, const QRect& rect) {
  qint64 red = 0, green = 0, blue = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); y += 2)
    for (int x = rect.left(); x <= rect.right(); x += 2) {
      const QRgb pixel = shot.pixel(x, y);
      red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel), ++all;
    }
  if (!all) return {};
  red /= all, green /= all, blue /= all;
  if (red > 150 && green < 80 && blue < 80) return "red";
  if (green > 150 && red < 80 && blue < 80) return "lime";
  if (blue > 150 && red < 80 && green < 80) return "blue";
  return {};
}

// The colours of the first three cells of the 2 × 2 grid, around their centres.
inline QStringList cell_colours(const QImage& shot) {
  QStringList colours;
  for (int i = 0; i < 3; ++i) {
    const QRect cell = cell_inside(shot, 2, i);
    colours.append(colour_in(shot, QRect(cell.center() - QPoint(10, 10), QSize(20, 20))));
  }
  return colours;
}

// The window's place and size on the screen.
inline QRect window_geometry(const QString& window) {
  const QString geometry = shell("xdotool getwindowgeometry --shell " + window);
  const auto value = [&](const QString& key) {
    return QRegularExpression("^" + key + "=(\\d+)$", QRegularExpression::MultilineOption)
        .match(geometry)
        .captured(1)
        .toInt();
  };
  return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

// The screen position of the window's top-left corner.
inline QPoint window_origin(const QString& window) { return window_geometry(window).topLeft(); }
