// What the settings dialog's drop-downs offer and the ranges of its spin boxes.
#include "dialogs/language_list.h"
#include "dialogs/settings/settings_dialog.h"
#include "params/enums.h"
#include "params/env.h"
#include "params/languages.h"
#include "utils/logging.h"
#include "utils/url_resolve/resolver_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>

namespace {

// The enum label serves as the source text for translation, while the enum value itself is the
// item data, so a choice is recognised in any interface language.
template <class E>
void fill_enum(QComboBox* box, const char* context, const QVector<E>& members) {
  for (E member : members)
    box->addItem(QCoreApplication::translate(context, enum_label(member)), QVariant::fromValue(member));
}

// The type appears in no argument and cannot be deduced, so callers name it, as in
// fill_enum<GridMode>(...). Items follow the order of EnumInfo's entries.
template <class E>
void fill_enum(QComboBox* box, const char* context) {
  QVector<E> members;
  for (const auto& entry : EnumInfo<E>::entries()) members.append(entry.value);
  fill_enum(box, context, members);
}

struct LevelChoice {
  int level;
  const char* label;
};

// The data is a plain int here and not an enum, so the stored level must be an int too for
// load_control() to find it.
void fill_levels(QComboBox* box, const QVector<LevelChoice>& levels) {
  for (const LevelChoice& choice : levels)
    box->addItem(QCoreApplication::translate("ErrorLevel", choice.label), choice.level);
}

// QT_TRANSLATE_NOOP only marks the labels for extraction; the translation happens in
// fill_levels(), when the dialog is built. The position of the entries matters, because
// fill_choices() removes one by index.
const QVector<LevelChoice> LOG_LEVELS{
    {log_level::DISABLED, QT_TRANSLATE_NOOP("ErrorLevel", "None")},
    {log_level::CRITICAL, QT_TRANSLATE_NOOP("ErrorLevel", "Critical")},
    {log_level::ERROR, QT_TRANSLATE_NOOP("ErrorLevel", "Error")},
    {log_level::WARNING, QT_TRANSLATE_NOOP("ErrorLevel", "Warning")},
    {log_level::INFO, QT_TRANSLATE_NOOP("ErrorLevel", "Info")},
    {log_level::DEBUG, QT_TRANSLATE_NOOP("ErrorLevel", "Debug")},
};

// macOS is not offered VLC_HW. If that value is stored there, no item matches, the box shows
// nothing and saving leaves the setting untouched.
void fill_drivers(QComboBox* box) {
  const QVector<VideoDriver> drivers =
      env().IS_MACOS
          ? QVector<VideoDriver>{VideoDriver::VLC_HW_SP, VideoDriver::VLC_SW, VideoDriver::DUMMY}
          : QVector<VideoDriver>{VideoDriver::VLC_HW, VideoDriver::VLC_HW_SP, VideoDriver::VLC_SW, VideoDriver::DUMMY};
  const QString version = env().VLC_VERSION.value_or(QString());
  for (VideoDriver driver : drivers) {
    const QString name = QCoreApplication::translate("SettingsDialog", enum_label(driver));
    // The dummy driver is shown by name alone. For the others, a name of "Software" and a version
    // of "3.0" would give "Software <VLC 3.0>".
    const QString text = driver == VideoDriver::DUMMY
                             ? name
                             : QStringLiteral("{0} <VLC {1}>").replace("{0}", name).replace("{1}", version);
    box->addItem(text, QVariant::fromValue(driver));
  }
}

// The data are fixed keywords apart from the translated labels, so the stored quality does not
// depend on the interface language.
void fill_stream_qualities(QComboBox* box) {
  box->addItem(QCoreApplication::translate("SettingsDialog", "Best"), QStringLiteral("best"));
  box->addItem(QCoreApplication::translate("SettingsDialog", "Worst"), QStringLiteral("worst"));
  box->addItem(QCoreApplication::translate("SettingsDialog", "Best (Audio Only)"), QStringLiteral("best_audio_only"));
  box->addItem(QCoreApplication::translate("SettingsDialog", "Worst (Audio Only)"), QStringLiteral("worst_audio_only"));
  // These names are the same in every language, so one string is both the label and the stored
  // value.
  for (const char* quality :
       {"2160p", "2160p60", "1440p", "1440p60", "1080p", "1080p60", "720p60", "720p", "480p", "360p", "240p", "144p"})
    box->addItem(QString::fromLatin1(quality), QString::fromLatin1(quality));
}

// The data is the enum itself, unlike the ints in the resolver boxes of ResolverPatternsList,
// because this box is matched directly against the stored setting.
void fill_resolvers(QComboBox* box) {
  for (URLResolver resolver : {URLResolver::LIVE_EXTRACTOR, URLResolver::SITE_EXTRACTOR})
    box->addItem(resolver_display_name(resolver), QVariant::fromValue(resolver));
  box->addItem(QCoreApplication::translate("SettingsDialog", enum_label(URLResolver::DIRECT)),
               QVariant::fromValue(URLResolver::DIRECT));
}

// Both limits are inclusive, as QSpinBox::setRange() takes them.
struct Range {
  const char* control;
  int minimum;
  int maximum;
};

}  // namespace

// Has to run after the pages exist, since the controls are looked up by name, and before
// load_settings(), since a value can only be selected once its item is there.
void SettingsDialog::fill_choices() {
  fill_drivers(qobject_cast<QComboBox*>(control("playerVideoDriver")));
  fill_enum<GridMode>(qobject_cast<QComboBox*>(control("gridMode")), "SettingsDialog");
  fill_enum<VideoAspect>(qobject_cast<QComboBox*>(control("videoAspect")), "SettingsDialog");
  fill_enum<VideoTransform>(qobject_cast<QComboBox*>(control("videoTransform")), "SettingsDialog");
  fill_enum<VideoRepeat>(qobject_cast<QComboBox*>(control("repeatMode")), "SettingsDialog");
  fill_enum<AudioChannelMode>(qobject_cast<QComboBox*>(control("videoAudioMode")), "Audio Mode");
  fill_enum<SeekSyncMode>(qobject_cast<QComboBox*>(control("playlistSeekSyncMode")), "SettingsDialog");
  fill_enum<AudioFocusMode>(qobject_cast<QComboBox*>(control("playlistAudioFollows")), "SettingsDialog");
  fill_stream_qualities(qobject_cast<QComboBox*>(control("streamQuality")));
  fill_resolvers(qobject_cast<QComboBox*>(control("streamingResolverPriority")));
  fill_levels(qobject_cast<QComboBox*>(control("logLevel")), LOG_LEVELS);
  // Works on a copy, so the list for the application's own log level keeps its critical entry.
  // Index 1 is that entry only while "None" and "Critical" lead LOG_LEVELS.
  QVector<LevelChoice> vlc_levels = LOG_LEVELS;
  vlc_levels.removeAt(1);  // libVLC has no critical messages
  fill_levels(qobject_cast<QComboBox*>(control("logLevelVLC")), vlc_levels);

  auto* languages = qobject_cast<LanguageList*>(control("listLanguages"));
  // The rows must be in place before the stored code is loaded, because LanguageList::setValue()
  // ignores a code it has no row for.
  for (const Language& language : LANGUAGES()) languages->add_language_row(language);
}

// A spin box starts with the range 0 to 99, so without this a stored gridSize of 500 would load as
// 99. With it, 500 is kept and 5000 becomes 1000.
void SettingsDialog::set_ranges() {
  static const Range ranges[] = {
      {"playerRecentListSize", 1, 100}, {"timeoutVideoInit", 1, 1000}, {"timeoutOverlay", 1, 60},
      {"timeoutMouseHide", 1, 60},      {"gridSize", 0, 1000},         {"streamAutoReloadTimer", 0, 1000},
      {"logLimitSize", 1, 1048576},     {"logLimitBackups", 1, 1000},  {"playerVideoDriverPlayers", 1, 64},
      {"playerMaxOpenVideos", 1, 4096},
  };
  // The cast result is used directly, so each name in the table must belong to a QSpinBox on a
  // page.
  for (const Range& range : ranges)
    qobject_cast<QSpinBox*>(control(QString::fromLatin1(range.control)))->setRange(range.minimum, range.maximum);
}
