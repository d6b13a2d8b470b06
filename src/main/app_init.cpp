#include "main/app_init.h"

#include "params/constants.h"

#include "params/env.h"
#include "params/identity.h"
#include "settings/settings.h"
#include "utils/logging.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QTranslator>

namespace {

// Qt mirrors the whole interface when the installed catalogue translates this message of its own
// to "RTL" and keeps it left-to-right for "LTR". Naming it here keeps it in every catalogue, so
// each language states its direction.
[[maybe_unused]] constexpr const char* LAYOUT_DIRECTION_MESSAGE =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

void init_app_env_id() {
  QCoreApplication::setApplicationName(QString::fromLatin1(identity::APP_NAME));
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(identity::APP_DISPLAY_NAME));
  QCoreApplication::setOrganizationName(QString::fromLatin1(identity::APP_AUTHOR_NAME));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(identity::APP_VERSION));
}

void init_app_env() {
  init_app_env_id();
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
  // The hardware back-ends' frames are native windows; their siblings (the status display with its
  // animated bars) stay ordinary widgets, painted whole through the window's backing store.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// Lightness runs from 0 to 255, so a window colour of 127 counts as dark and 128 as light.
bool is_dark_mode() { return QPalette().color(QPalette::Window).lightness() < 128; }

void switch_icon_theme() { QIcon::setThemeName(is_dark_mode() ? QStringLiteral("dark") : QStringLiteral("light")); }

void init_icon(QApplication& app) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const bool plain_density = screen && screen->devicePixelRatio() == 1.0;
  app.setWindowIcon(
      QIcon(plain_density ? QStringLiteral(":/icons/main_ico_48.png") : QStringLiteral(":/icons/main_ico_svg.svg")));
}

QFont program_font() {
  // Hack has no CJK glyphs: Qt looks for a missing glyph in these families, in order, before the
  // system's own fallbacks; the packaged program depends on one of them. Absent ones are skipped.
  static const QStringList families = {QStringLiteral("Hack"),
                                       QStringLiteral("Noto Sans CJK JP"),
                                       QStringLiteral("Noto Sans CJK SC"),
                                       QStringLiteral("Noto Sans CJK KR"),
                                       QStringLiteral("WenQuanYi Micro Hei"),
                                       QStringLiteral("Droid Sans Fallback")};
  QFont font(families.first(), constants::FONT_SIZE_MAIN);
  font.setFamilies(families);
  return font;
}

void init_resources() {
  // Registers the compiled-in files explicitly, which Qt requires when they are linked from a
  // static library.
  Q_INIT_RESOURCE(tessamorph);
  const QDir fonts(QStringLiteral(":/fonts"));
  for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(name));
}

void init_translator(QApplication& app) {
  const QString lang = Settings::instance().value<QString>("player/language");
  if (lang == QLatin1String("en_US")) return;
  const Logger logger(QStringLiteral("init_translator"));
  logger.debug(QStringLiteral("Loading translation for %1").arg(lang));

  const QString qt_path = (env().IS_WINDOWS && env().IS_PACKAGED)
                              ? QDir(env().BUNDLE_ROOT).filePath(QStringLiteral("translations"))
                              : QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  logger.debug(QStringLiteral("QT translations path: %1").arg(qt_path));

  auto* qt_translator = new QTranslator(&app);
  if (qt_translator->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"), qt_path))
    QCoreApplication::installTranslator(qt_translator);
  else logger.warning(QStringLiteral("Failed to load QT translation for %1").arg(lang));

  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral(":/translations/%1.qm").arg(lang)))
    QCoreApplication::installTranslator(translator);
  else logger.warning(QStringLiteral("Failed to load translation for %1").arg(lang));
}
