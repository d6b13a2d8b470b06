// The real program's settings dialog under X, opened with F6 and driven by keys, in a left-to-right
// and a right-to-left language: its title comes from the language's catalogue, Arabic mirrors it,
// and Escape closes it without touching the settings file. Every page is shot for a look.
#include "software_program.h"

#include <QFile>
#include <QTranslator>

namespace {

struct Language {
  const char* code;
  bool right_to_left;
};

class ProgramSettings : public ProgramSoftware, public ::testing::WithParamInterface<Language> {};

// Pages after "Player" in the order Down reaches them; headers are skipped.
constexpr int PAGES_AFTER_PLAYER = 6;

QString translated(const QString& code, const char* context, const char* text) {
  QTranslator translator;
  if (code != "en_US") { EXPECT_TRUE(translator.load(":/translations/" + code + ".qm")) << code.toStdString(); }
  const QString translation = translator.translate(context, text);
  return translation.isEmpty() ? QString::fromLatin1(text) : translation;
}

// Share of the pixels of a column band that are the list's white.
double white_share(const QImage& shot, int left, int right) {
  int white = 0, all = 0;
  for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 3)
    for (int x = left; x < right; x += 3) {
      ++all;
      if (qGray(shot.pixel(x, y)) > 250) ++white;
    }
  return all ? double(white) / all : 0;
}

TEST_P(ProgramSettings, F6OpensTheTranslatedDialogAndEscapeLeavesTheSettingsAlone) {
  const QString code = QString::fromLatin1(GetParam().code);
  run.write_settings(QByteArray(SETTINGS) + "[player]\nlanguage=" + code.toLatin1() + "\n");
  ASSERT_NO_FATAL_FAILURE(start({}, 0));
  const QString title = translated(code, "SettingsDialog", "Settings");
  if (code != "en_US") { EXPECT_NE(title, "Settings") << "the catalogue has no title for the dialog"; }

  const auto settings_file = [&] {
    QFile ini(QDir(run.data_dir()).filePath("settings.ini"));
    EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
    return ini.readAll();
  };
  const QByteArray stored_before = settings_file();
  shell("xdotool mousemove 300 200 sleep 0.3 windowfocus --sync " + window + " key F6");
  const QString find_dialog = "xdotool search --all --onlyvisible --pid " + pid + " --name '^" + title + "$'";
  const QString dialog = poll(find_dialog + " | head -1", is_not_empty, 20000);
  ASSERT_FALSE(dialog.isEmpty()) << "no dialog titled " << title.toStdString();
  QThread::msleep(500);

  const QString dir = QDir(TESSAMORPH_SCREENSHOT_DIR).filePath("settings-" + code);
  QDir().mkpath(dir);
  const auto shoot = [&](int page) {
    const QString png = QDir(dir).filePath(QString("page-%1.png").arg(page));
    const QRect at = window_geometry(dialog);
    shell(QString("import -window root -crop %1x%2+%3+%4 %5")
              .arg(at.width())
              .arg(at.height())
              .arg(at.x())
              .arg(at.y())
              .arg(png));
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  };
  const QImage first = shoot(0);
  ASSERT_FALSE(first.isNull());
  // The section index, white, is 200 pixels wide at the side where lines start.
  const double left = white_share(first, 20, 200), right = white_share(first, first.width() - 200, first.width() - 20);
  if (GetParam().right_to_left) {
    EXPECT_GT(right, 0.8) << "the index is not on the right";
    EXPECT_LT(left, 0.5);
  } else {
    EXPECT_GT(left, 0.8) << "the index is not on the left";
    EXPECT_LT(right, 0.5);
  }
  // Keys typed before the dialog has the input focus would go to the blocked main window.
  ASSERT_EQ(poll("xdotool getwindowfocus", [&](const QString& focus) { return focus == dialog; }), dialog)
      << "the dialog never got the keyboard";
  QImage previous = first;
  for (int page = 1; page <= PAGES_AFTER_PLAYER; ++page) {
    shell("xdotool key Down sleep 0.4");
    const QImage shot = shoot(page);
    ASSERT_NE(shot, previous) << "page " << page << " looks like the one before";
    previous = shot;
  }

  // Escape cancels: the dialog goes and the settings file stays as it was before F6.
  shell("xdotool key Escape");
  if (!poll(find_dialog, is_empty).isEmpty()) {
    shoot(PAGES_AFTER_PLAYER + 1);
    FAIL() << "the dialog stayed open; its last look is in " << dir.toStdString();
  }
  EXPECT_EQ(settings_file(), stored_before);
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramSettings,
                         ::testing::Values(Language{"en_US", false}, Language{"de_DE", false}, Language{"ar_SA", true}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
