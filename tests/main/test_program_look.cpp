// The real program under X, looked at as a user does: a failed cell's own title bar and its
// buttons, the note a snapshot leaves, the window buttons and sizes of dialogs, the check marks of
// menus, CJK texts drawn with glyphs, a right-to-left progress bar and clean loading bars.
#include "software_program.h"

#include <QFile>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Cells of a 2 × 2 grid in a shot of the whole window.
QRect cell_of(const QImage& shot, int i) {
  const int w = shot.width() / 2, h = shot.height() / 2;
  return {(i % 2) * w, (i / 2) * h, w, h};
}

int dark_pixels(const QImage& shot, const QRect& rect, int below = 150) {
  int count = 0;
  const QRect inside = rect.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (qGray(shot.pixel(x, y)) < below) ++count;
  return count;
}

// The overlay's title bar of a cell: 10 px in, 23 px high; the close button at its end and the
// reload button left of it.
constexpr int MARGIN = 10;
constexpr int BUTTON = 23;
QRect title_text_area(const QRect& cell) {
  return {cell.left() + MARGIN, cell.top() + MARGIN, cell.width() - 2 * MARGIN - 3 * BUTTON, BUTTON};
}
QRect close_button(const QRect& cell) {
  return {cell.right() - MARGIN - BUTTON + 1, cell.top() + MARGIN, BUTTON, BUTTON};
}
QRect reload_button(const QRect& cell) { return close_button(cell).translated(-BUTTON - 6, 0); }

class ProgramLook : public ProgramSoftware {
 protected:
  // The window made large enough that the status display leaves the title bar's strip clear.
  void start_sized(const QStringList& arguments, int loads) {
    ASSERT_NO_FATAL_FAILURE(start(arguments, loads));
    shell("xdotool windowmove " + window + " 0 0 windowsize --sync " + window + " 1200 800");
    QThread::msleep(1500);
  }
  void point_at(const QPoint& at) {
    // Two steps: the first one may only enter the window.
    shell(QString("xdotool mousemove %1 %2 sleep 0.2 mousemove %3 %4")
              .arg(at.x() - 3)
              .arg(at.y())
              .arg(at.x())
              .arg(at.y()));
  }
  void click_at(const QPoint& at) {
    point_at(at);
    shell("xdotool sleep 0.3 click 1");
  }
  void key(const QString& keys) { shell("xdotool windowfocus --sync " + window + " key " + keys); }
  // The visible windows of the program other than the main one (dialogs, menus).
  QStringList other_windows() const {
    QStringList found = shell("xdotool search --onlyvisible --pid " + pid).split('\n', Qt::SkipEmptyParts);
    found.removeAll(window);
    return found;
  }
  QString wait_for_other_window() const {
    for (int i = 0; i < 100; ++i) {
      const QStringList found = other_windows();
      if (!found.isEmpty()) return found.last();
      QThread::msleep(100);
    }
    return {};
  }
  bool wait_for_no_other_window() const {
    for (int i = 0; i < 100; ++i) {
      if (other_windows().isEmpty()) return true;
      QThread::msleep(100);
    }
    return false;
  }
  QImage shot_of(const QString& id, const QString& name) {
    const QString png = QDir(shots.path()).filePath(name);
    shell("import -window " + id + " " + png);
    keep(png);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }
  QImage window_shot(const QString& name) { return shot_of(window, name); }
  // Shots worth a look stay in TESSAMORPH_SHOTS_DIR when it is set.
  static void keep(const QString& png) {
    const QString dir = qEnvironmentVariable("TESSAMORPH_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const QString target = QDir(dir).filePath(QString(test).replace('/', '_') + "-" + QFileInfo(png).fileName());
    QFile::remove(target);
    QFile::copy(png, target);
  }
};

// Darker than a white overlay over the light status display: the buttons' grey glyphs.
constexpr int GLYPH = 225;

const QString CORRUPT_STATUS = "status Video stopped before initialization: corrupt.mp4";

QStringList grid_with_a_failed_cell() {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  return {media.filePath("clip.mp4"), media.filePath("corrupt.mp4"), media.filePath("clip.webm"),
          media.filePath("red.mp4")};
}

// The failed cell under the pointer shows its own title bar, and its buttons reload and close it.
TEST_F(ProgramLook, AFailedCellShowsItsTitleBarWhoseButtonsReloadAndCloseIt) {
  ASSERT_NO_FATAL_FAILURE(start_sized(grid_with_a_failed_cell(), 3));
  ASSERT_TRUE(run.wait_for_log(CORRUPT_STATUS)) << "the failure does not name the file";
  const QImage away = window_shot("away.png");
  const QRect failed = cell_of(away, 1);
  EXPECT_EQ(dark_pixels(away, title_text_area(failed)), 0) << "a title bar without the pointer";

  point_at(failed.center());
  const QImage over = shoot_until([this] { return window_shot("over.png"); },
                                  [&](const QImage& shot) { return dark_pixels(shot, title_text_area(failed)) > 20; });
  EXPECT_GT(dark_pixels(over, title_text_area(failed)), 20) << "no title on the failed cell";
  // The buttons' glyphs are drawn in the mid-contrast grey.
  EXPECT_GT(dark_pixels(over, close_button(failed), GLYPH), 10) << "no close button";
  EXPECT_GT(dark_pixels(over, reload_button(failed), GLYPH), 10) << "no reload button";

  const int loads = run.log_text().count("| Loading " + grid_with_a_failed_cell().at(1));
  click_at(reload_button(failed).center());
  EXPECT_TRUE(run.wait_for_log([&](const QString& log) {
    return log.count("| Loading " + grid_with_a_failed_cell().at(1)) > loads;
  })) << "reload did not load the file again";
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count(CORRUPT_STATUS) >= 2; }));

  point_at(failed.center() + QPoint(5, 5));
  shoot_until([this] { return window_shot("again.png"); },
              [&](const QImage& shot) { return dark_pixels(shot, close_button(failed), GLYPH) > 10; });
  click_at(close_button(failed).center());
  EXPECT_TRUE(run.wait_for_log("Closing video block")) << "close did not close the cell";
  close_and_check_nothing_remains();
}

// Saving and loading a snapshot say so on the cells and leave out the failed one.
TEST_F(ProgramLook, SavingASnapshotShowsANoteAndLeavesOutTheFailedCell) {
  ASSERT_NO_FATAL_FAILURE(start_sized(grid_with_a_failed_cell(), 3));
  ASSERT_TRUE(run.wait_for_log(CORRUPT_STATUS));
  shell("xdotool mousemove 1900 1060");
  QThread::msleep(1500);
  const QImage before = window_shot("before.png");
  // The information line sits under the title bar, from the left.
  const auto info_area = [](const QRect& cell) {
    return QRect(cell.left() + MARGIN, cell.top() + MARGIN + BUTTON + 2, 150, BUTTON + 4);
  };
  const int failed_before = dark_pixels(before, info_area(cell_of(before, 1)));

  key("ctrl+alt+3");
  ASSERT_TRUE(run.wait_for_log("Snapshot 3 saved, left out: corrupt.mp4")) << run.log_text().toStdString();
  const QImage noted = window_shot("noted.png");
  EXPECT_GT(dark_pixels(noted, info_area(cell_of(noted, 1))), failed_before + 20) << "no note on the failed cell";
  // The red clip shows nothing dark of its own: any dark text there is the note.
  EXPECT_GT(dark_pixels(noted, info_area(cell_of(noted, 3)), 90), 20) << "no note on a saved cell";
  // The failed cell does not block loading either: the others take the snapshot back.
  key("ctrl+3");
  EXPECT_TRUE(run.wait_for_log("Snapshot 3 loaded, left out: corrupt.mp4")) << run.log_text().toStdString();
  EXPECT_FALSE(run.log_text().contains("Cannot load snapshot"));
  close_and_check_nothing_remains();
}

// _MOTIF_WM_HINTS: flags, functions, decorations. Minimise and maximise are bits 8 and 16 of the
// functions and 32 and 64 of the decorations; close is bit 32 of the functions.
struct MotifHints {
  unsigned functions = 0;
  unsigned decorations = 0;
};
MotifHints motif_hints(const QString& id) {
  const QStringList parts =
      shell("xprop -id " + id + " _MOTIF_WM_HINTS | sed 's/.*= //'").split(',', Qt::SkipEmptyParts);
  if (parts.size() < 3) return {};
  return {parts[1].trimmed().toUInt(nullptr, 16), parts[2].trimmed().toUInt(nullptr, 16)};
}

TEST_F(ProgramLook, DialogsHaveOnlyCloseOnTheirTitleBarAndFitTheirContents) {
  REQUIRE_TOOLS({"xprop"});
  ASSERT_NO_FATAL_FAILURE(start_sized({clip(0)}, 1));
  point_at({600, 400});

  struct Case {
    const char* key;
    const char* title;
    const char* close_key;
  };
  for (const Case& c :
       {Case{"t", "Enter timecode", "Escape"}, Case{"F1", "About", "Return"}, Case{"F6", "Settings", "Escape"}}) {
    key(c.key);
    const QString dialog = wait_for_other_window();
    ASSERT_FALSE(dialog.isEmpty()) << c.title << " did not open";
    EXPECT_TRUE(shell("xdotool getwindowname " + dialog).startsWith(c.title)) << c.title;
    const MotifHints hints = motif_hints(dialog);
    EXPECT_EQ(hints.functions & (8 | 16), 0u) << c.title << " can be minimised or maximised";
    EXPECT_EQ(hints.decorations & (32 | 64), 0u) << c.title << " shows minimise or maximise buttons";
    EXPECT_NE(hints.functions & 32, 0u) << c.title << " cannot be closed";
    const QImage shot = shot_of(dialog, QString(c.key) + ".png");
    if (QString(c.key) == "t") {
      // Wide enough for "Enter timecode — Tessamorph" on a title bar, with a label before the field.
      EXPECT_GT(shot.width(), 300);
      EXPECT_GT(dark_pixels(shot, QRect(10, 5, 60, shot.height() / 2)), 20) << "the field has no label";
    }
    // About closes with Return only through its Close button.
    shell("xdotool windowfocus --sync " + dialog + " key " + c.close_key);
    EXPECT_TRUE(wait_for_no_other_window()) << c.title << " did not close with " << c.close_key;
  }
  close_and_check_nothing_remains();
}

// Check marks at a menu's far end: runs of rows with dark pixels in the room kept for them.
int check_marks(const QImage& menu) {
  int marks = 0;
  bool in_mark = false;
  for (int y = 0; y < menu.height(); ++y) {
    const bool dark = dark_pixels(menu, QRect(menu.width() - 24, y, 20, 1), 110) > 0;
    if (dark && !in_mark) ++marks;
    in_mark = dark;
  }
  return marks;
}

// The failed cell's menu is short: the Grid submenu is its seventh entry, after "Audio follows".
TEST_F(ProgramLook, CheckedMenuEntriesShowACheckMark) {
  ASSERT_NO_FATAL_FAILURE(start_sized(grid_with_a_failed_cell(), 3));
  ASSERT_TRUE(run.wait_for_log(CORRUPT_STATUS));
  point_at({900, 200});
  const auto windows_open = [this](int count) {
    for (int i = 0; i < 100; ++i) {
      const QStringList menus = other_windows();
      if (menus.size() >= count) return menus.last();
      QThread::msleep(100);
    }
    return QString();
  };
  shell("xdotool click 3");
  ASSERT_FALSE(windows_open(1).isEmpty()) << "the cell's menu did not open";
  shell("xdotool key Down Down Down Down Down Down Down Right");
  const QString submenu = windows_open(2);
  ASSERT_FALSE(submenu.isEmpty()) << "the Grid submenu did not open";
  // Of its six entries two are checked: Rows First (the default mode) and Fit Cells (on). The
  // menu may still be painting its first frame: look until both marks show, or for long.
  int marks = 0;
  for (int i = 0; i < 50 && marks != 2; ++i) {
    QThread::msleep(100);
    marks = check_marks(shot_of(submenu, "grid-menu.png"));
  }
  EXPECT_EQ(marks, 2);
  shell("xdotool key Escape Escape");
  close_and_check_nothing_remains();
}

// Distinct columns of dark pixels along a line of text. A font without the glyphs draws the
// same hollow box for each character: its columns are the box's sides and its top and bottom
// edges, a handful of patterns whatever the text; real glyphs give dozens.
int distinct_columns(const QImage& shot, const QRect& line) {
  QSet<QByteArray> columns;
  for (int x = line.left(); x <= line.right(); ++x) {
    QByteArray column;
    for (int y = line.top(); y <= line.bottom(); ++y) column.append(qGray(shot.pixel(x, y)) < 128 ? '#' : '.');
    if (column.contains('#')) columns.insert(column);
  }
  return columns.size();
}

struct FontCase {
  const char* name;
  bool only_hack;
};

class ProgramFonts : public ProgramLook, public ::testing::WithParamInterface<FontCase> {};

// A Japanese interface draws its menu with glyphs; with only Hack on the system it draws boxes,
// which the same measure sees.
TEST_P(ProgramFonts, AJapaneseMenuShowsGlyphsWhereACjkFontIsInstalled) {
  QTemporaryDir fonts;
  if (GetParam().only_hack) {
    const QString config = fonts.filePath("fonts.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/hack</dir>"
                       "<cachedir>%1</cachedir></fontconfig>")
                   .arg(fonts.filePath("cache"))
                   .toUtf8());
    file.close();
    run.environment().insert("FONTCONFIG_FILE", config);
  }
  run.write_settings(QByteArray(SETTINGS).replace("[player]\n", "[player]\nlanguage=ja_JP\n"));
  ASSERT_NO_FATAL_FAILURE(start_sized(grid_with_a_failed_cell(), 3));
  // The failure's text is Japanese; it still ends in the file's name.
  ASSERT_TRUE(run.wait_for_log(
      [](const QString& log) { return log.contains(QRegularExpression(": status [^\n]*: corrupt\\.mp4")); }));
  point_at({900, 200});
  shell("xdotool sleep 0.3 click 3");
  const QString menu = wait_for_other_window();
  ASSERT_FALSE(menu.isEmpty());
  QThread::msleep(300);
  const QImage shot = shot_of(menu, "menu.png");
  // The first entry's text: "シングルモードに切り替え", right of its 24 px icon.
  const QRect first_text(36, 4, 160, 20);
  const int distinct = distinct_columns(shot, first_text);
  if (GetParam().only_hack) EXPECT_LE(distinct, 6) << "boxes were expected without a CJK font";
  else EXPECT_GE(distinct, 20) << "the menu shows boxes";
  shell("xdotool key Escape");
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Fonts, ProgramFonts, ::testing::Values(FontCase{"system", false}, FontCase{"only_hack", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the bottom bar's progress fill lies: the mean x of its red-on-blue pixels, as a fraction of
// the cell's width. A white overlay's red fill at half opacity over the blue clip is purple.
double progress_fill_centre(const QImage& shot) {
  const int y = shot.height() - MARGIN - BUTTON / 2;
  qint64 sum = 0, count = 0;
  for (int x = 0; x < shot.width(); ++x) {
    const QRgb pixel = shot.pixel(x, y);
    if (qRed(pixel) > 100 && qGreen(pixel) < 60 && qBlue(pixel) > 100) sum += x, ++count;
  }
  return count > 5 ? double(sum) / count / shot.width() : -1;
}

struct DirectionCase {
  const char* language;
  bool from_right;
};

class ProgramDirection : public ProgramLook, public ::testing::WithParamInterface<DirectionCase> {};

// In Arabic the bottom bar is mirrored and the progress bar fills from the right.
TEST_P(ProgramDirection, TheProgressBarFillsFromTheStartOfTheLine) {
  run.write_settings(
      QByteArray(SETTINGS).replace("[player]\n", QByteArray("[player]\nlanguage=") + GetParam().language + "\n"));
  ASSERT_NO_FATAL_FAILURE(start_sized({QDir(TESSAMORPH_MEDIA_DIR).filePath("blue.mp4")}, 1));
  point_at({600, 300});
  const QImage shot = shoot_until([this] { return window_shot("bar.png"); },
                                  [](const QImage& s) { return progress_fill_centre(s) >= 0; });
  const double centre = progress_fill_centre(shot);
  ASSERT_GE(centre, 0) << "no progress fill found";
  if (GetParam().from_right) EXPECT_GT(centre, 0.5);
  else EXPECT_LT(centre, 0.5);
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramDirection,
                         ::testing::Values(DirectionCase{"en_US", false}, DirectionCase{"ar_SA", true}),
                         [](const auto& info) { return std::string(info.param.language); });

// A server on 127.0.0.1 that lets connections in (the kernel's backlog) and never answers.
class SilentServer {
 public:
  SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// Dark runs along a row: the bars cross it as five runs at most.
int dark_runs(const QImage& shot, const QRect& area, int y) {
  int runs = 0;
  bool was_dark = false;
  for (int x = area.left(); x <= area.right(); ++x) {
    const bool dark = qGray(shot.pixel(x, y)) < 128;
    if (dark && !was_dark) ++runs;
    was_dark = dark;
  }
  return runs;
}

// The hardware back-ends put native windows beside the status display: its loading bars, which
// repaint only their own rectangles, must leave no trace of earlier frames between them.
TEST_F(ProgramLook, LoadingBarsLeaveNoTracesOnTheHardwareBackEnd) {
  // A server that accepts and never answers keeps the second cell loading.
  const SilentServer silent;
  ASSERT_NE(silent.port(), 0);
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", "vlc_hw"));
  const QString url = QString("http://127.0.0.1:%1/stream.mp4").arg(silent.port());
  ASSERT_NO_FATAL_FAILURE(start_sized({clip(0), url}, 1));
  for (int round = 0; round < 6; ++round) {
    const QImage shot = window_shot(QString("loading%1.png").arg(round));
    const QRect cell(shot.width() / 2, 0, shot.width() / 2, shot.height());
    // The bars fill a centred square in the top part of the cell.
    const QRect bars(cell.left() + cell.width() / 10, cell.height() / 10, cell.width() * 8 / 10, cell.height() / 2);
    int worst = 0;
    for (int y = bars.top(); y <= bars.bottom(); y += 3) worst = std::max(worst, dark_runs(shot, bars, y));
    EXPECT_GT(worst, 2) << "no loading bars in round " << round;
    EXPECT_LE(worst, 5) << "traces between the bars in round " << round;
    QThread::msleep(170);
  }
  close_and_check_nothing_remains();
}

}  // namespace
