/*
 * Reads and writes preferences through one QSettings store, converting between its stored forms
 * and the typed values callers see. The type of a key's default in settings_table() picks the
 * conversion in both get_locked() and set_locked(). Methods such as get() and set() take mutex_
 * and then call the _locked helpers; the mutex is not recursive, so a helper must not call back
 * into a locking method. An unknown key throws, while an unreadable stored number, flag or
 * enumeration gives the default.
 */
#include "settings/settings.h"

#include "models/resolver_patterns.h"
#include "models/video_uri.h"
#include "params/enums.h"
#include "settings/checked_ini_format.h"
#include "settings/recent_lists.h"
#include "settings/settings_table.h"
#include "utils/app_data_dir.h"
#include "utils/logging.h"
#include "utils/private_files.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <functional>

namespace {

// Stored-text conversions of every enumeration that a key may hold, by Qt meta-type id.
struct EnumCodec {
  std::function<QString(const QVariant&)> to_stored;
  std::function<QVariant(const QString&)> from_stored;  // invalid QVariant when no member matches
};

template <class E>
std::pair<int, EnumCodec> codec() {
  return {qMetaTypeId<E>(),
          {[](const QVariant& v) { return enum_stored(v.value<E>()); },
           [](const QString& s) {
             const auto member = enum_from_stored<E>(s);
             return member ? QVariant::fromValue(*member) : QVariant();
           }}};
}

// An enumeration used in the settings table must be listed here: without a codec, get_locked()
// would fall through to its last line and return the stored value as plain text.
const QHash<int, EnumCodec>& enum_codecs() {
  static const QHash<int, EnumCodec> codecs{
      codec<GridMode>(),    codec<VideoAspect>(),      codec<VideoTransform>(),
      codec<VideoRepeat>(), codec<VideoDriver>(),      codec<SeekSyncMode>(),
      codec<URLResolver>(), codec<AudioChannelMode>(), codec<AudioFocusMode>(),
  };
  return codecs;
}

const SettingDef& definition(const QString& key) {
  const auto& table = settings_table();
  const auto it = std::find_if(table.begin(), table.end(), [&](const SettingDef& d) { return d.key == key; });
  if (it == table.end()) throw std::invalid_argument(("Unknown setting " + key).toStdString());
  return *it;
}

QString type_name(const QVariant& value) {
  const char* name = value.typeName();
  return name ? QString::fromLatin1(name) : QStringLiteral("None");
}

QStringList read_list_group(QSettings& store, const QString& group) {
  store.beginGroup(group);
  QStringList keys = store.childKeys();
  // "10" comes after "9": keys sort by their number, not their text.
  std::sort(keys.begin(), keys.end(),
            [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
  QStringList items;
  for (const QString& k : keys) items.append(store.value(k).toString());
  // Left open, the group would prefix the next lookup on this store.
  store.endGroup();
  return items;
}

void write_list_group(QSettings& store, const QString& group, const QStringList& items) {
  // Clearing first drops old entries beyond the new length: 2 items written over 5 would otherwise
  // leave keys 2, 3 and 4 behind. An empty list ends here and reads back as empty.
  store.remove(group);
  if (items.isEmpty()) return;
  store.beginGroup(group);
  for (int i = 0; i < items.size(); ++i) store.setValue(QString::number(i), items[i]);
  store.endGroup();
}

}  // namespace

// The static is built once even when threads race here; if the data folder cannot be made, the
// exception escapes and the next call tries again.
Settings& Settings::instance() {
  static Settings settings(QDir(get_app_data_dir()).filePath(QStringLiteral("settings.ini")));
  return settings;
}

Settings::Settings(const QString& filename) : store_(new QSettings(filename, checked_ini_format())) {
  // Before the first write: the store replaces the file keeping the mode it finds.
  if (!make_private_file(filename))
    Logger("Settings").warning(QStringLiteral("Cannot restrict access to %1").arg(filename));
  Logger("Settings").debug(QStringLiteral("Settings path: %1").arg(filename));
}

Settings::~Settings() = default;

QString Settings::filename() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return store_->fileName();
}

QStringList Settings::keys() {
  QStringList keys;
  for (const SettingDef& d : settings_table()) keys.append(d.key);
  return keys;
}

QVariant Settings::default_value(const QString& key) { return definition(key).default_value; }

QVariant Settings::get(const QString& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return get_locked(key);
}

QVariant Settings::get_locked(const QString& key) const {
  const QVariant def = definition(key).default_value;
  const int type = def.userType();

  // A list has no single stored value to test, so a missing group reads as an empty list. Entries
  // that are not valid video URIs are skipped in the result but stay in the store.
  if (type == qMetaTypeId<RecentVideos>()) {
    RecentVideos list;
    for (const QString& item : read_list_group(*store_, key))
      if (is_valid_video_uri(item)) list.uris.append(item);
    return QVariant::fromValue(list);
  }
  if (type == qMetaTypeId<RecentPlaylists>())
    return QVariant::fromValue(RecentPlaylists{read_list_group(*store_, key)});

  const QVariant stored = store_->value(key);
  if (!stored.isValid()) return def;

  if (const auto it = enum_codecs().find(type); it != enum_codecs().end()) {
    // Qt's INI reader turns an unquoted value with commas into a string list, which names no
    // member.
    if (stored.userType() != QMetaType::QString) return def;
    const QVariant member = it->from_stored(stored.toString());
    return member.isValid() ? member : def;
  }
  if (type == qMetaTypeId<ResolverPatterns>()) {
    if (stored.userType() != QMetaType::QString) return def;
    const auto patterns = ResolverPatterns::from_json(stored.toString());
    return patterns ? QVariant::fromValue(*patterns) : def;
  }
  if (type == QMetaType::Int) {
    bool ok = false;
    // Values from the file arrive as text: "12" gives 12, while "12abc" or "3.5" fails and gives
    // the default.
    const int number = stored.toInt(&ok);
    return ok ? QVariant(number) : def;
  }
  if (type == QMetaType::Bool) {
    // A flag set in this process is still a bool and one read from the file is text; both become
    // "true" or "false" here. Other spellings such as "1" or "yes" give the default.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return def;
  }
  return stored.toString();
}

void Settings::set(const QString& key, const QVariant& value) {
  const std::lock_guard<std::mutex> lock(mutex_);
  set_locked(key, value);
}

void Settings::set_locked(const QString& key, const QVariant& value) {
  const QVariant def = definition(key).default_value;
  const int type = def.userType();
  // No conversion is tried: a double for an int key throws before anything is written.
  if (value.userType() != type)
    throw SettingsTypeError(QStringLiteral("Setting %1 is of type %2 but value is of type %3")
                                .arg(key, type_name(def), type_name(value))
                                .toStdString());

  if (type == qMetaTypeId<RecentVideos>()) return write_list_group(*store_, key, value.value<RecentVideos>().uris);
  if (type == qMetaTypeId<RecentPlaylists>())
    return write_list_group(*store_, key, value.value<RecentPlaylists>().paths);
  if (const auto it = enum_codecs().find(type); it != enum_codecs().end())
    return store_->setValue(key, it->to_stored(value));
  if (type == qMetaTypeId<ResolverPatterns>()) return store_->setValue(key, value.value<ResolverPatterns>().to_json());
  store_->setValue(key, value);
}

// Takes no lock itself, since set() does. The default is written as a value, so it stays stored
// even if the table's default changes later; for a recent list, whose default is empty, the group
// is removed instead.
void Settings::reset(const QString& key) { set(key, definition(key).default_value); }

QList<QPair<QString, QVariant>> Settings::get_all() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  QList<QPair<QString, QVariant>> all;
  // One lock covers the whole loop, so no set() can fall between two keys; calling get() here
  // would deadlock.
  for (const SettingDef& d : settings_table()) all.append({d.key, get_locked(d.key)});
  return all;
}

void Settings::sync() {
  const std::lock_guard<std::mutex> lock(mutex_);
  sync_locked();
}

// Syncing and reading under one lock keeps another thread's set() from slipping in between; the
// sync also picks up changes that other processes saved.
QVariant Settings::sync_get(const QString& key) {
  const std::lock_guard<std::mutex> lock(mutex_);
  sync_locked();
  return get_locked(key);
}

void Settings::sync_locked() {
  store_->sync();
  // The file on disk is still the last one saved whole; the changes stay pending for the next try.
  if (store_->status() == QSettings::AccessError)
    Logger("Settings").error(QStringLiteral("Cannot save the settings file %1").arg(store_->fileName()));
}
