/*
 * Checks small helpers for URL detection, aspect modes, icon themes and translations. The theme
 * and translation tests change state that the whole process shares: the palette, the installed
 * translators and the stored language. Each therefore restores what it changed, and its last
 * expectation confirms the return to the light theme, the English text or the left-to-right
 * layout.
 */
#include "main/app_init.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPalette>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(IsUrl, NeedsLowerCaseLettersThenSchemeSeparator) {
  const struct {
    const char* text;
    bool url;
  } cases[] = {{"https://example.com", true},
               {"rtsp://cam/stream", true},
               {"HTTP://example.com", false},
               {"C:\\videos\\a.mp4", false},
               {"/home/a.mp4", false},
               {"://nothing", false},
               {"h2://x", false},
               {"file:///tmp/a.mp4", true},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(is_url(c.text), c.url) << c.text;
}

TEST(AspectMap, MapsEveryAspectMode) {
  // FIT fills the target and lets the overflow be cut; the mode that keeps the whole picture
  // inside is NONE.
  EXPECT_EQ(qt_aspect_mode(VideoAspect::FIT), Qt::KeepAspectRatioByExpanding);
  EXPECT_EQ(qt_aspect_mode(VideoAspect::STRETCH), Qt::IgnoreAspectRatio);
  EXPECT_EQ(qt_aspect_mode(VideoAspect::NONE), Qt::KeepAspectRatio);
}

TEST(IconTheme, FollowsThePaletteWhileRunning) {
  const QPalette original = QApplication::palette();
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  QApplication::setPalette(dark);
  switch_icon_theme();
  EXPECT_EQ(QIcon::themeName(), "dark");
  EXPECT_FALSE(QIcon::fromTheme("play").isNull());
  // The expectation below holds only if the test run began with a light palette.
  QApplication::setPalette(original);
  switch_icon_theme();
  EXPECT_EQ(QIcon::themeName(), "light");
}

TEST(Translations, ProgramCatalogueLoadsFromResources) {
  QTranslator translator;
  ASSERT_TRUE(translator.load(":/translations/de_DE.qm"));
  QCoreApplication::installTranslator(&translator);
  EXPECT_EQ(translate("Dialog", "Error"), "Fehler");
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(translate("Dialog", "Error"), "Error");
}

TEST(Translations, ArabicLanguageMirrorsTheInterface) {
  const QString language_before = Settings::instance().value<QString>("player/language");
  Settings::instance().set("player/language", QStringLiteral("ar_SA"));
  auto& app = static_cast<QApplication&>(*QCoreApplication::instance());
  init_translator(app);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(translate("Dialog", "Error"), QString::fromUtf8("خطأ"));

  // findChildren returns a list of its own, so deleting the children inside the loop does not
  // disturb the iteration.
  for (QTranslator* translator : app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  Settings::instance().set("player/language", language_before);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
