/*
 * Keeps the recent videos and recent playlists in the settings, with no copy of its own: each
 * operation reads a stored list, changes it and writes it back. The menu generators turn a list
 * into entries that carry a command name and the item's text. Choosing an entry comes back through
 * commands(), and the result leaves as a signal for others to act on. Both ways of adding check
 * the enabled setting first, and turning that setting off empties both lists.
 */
#include "player/managers/recent_list_manager.h"

#include "models/recent_list.h"
#include "player/action_template.h"
#include "settings/recent_lists.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"

namespace {

constexpr const char* VIDEOS_KEY = "recent_list_videos";
constexpr const char* PLAYLISTS_KEY = "recent_list_playlists";

Settings& settings() { return Settings::instance(); }
// Read anew at each use, so a changed maximum applies from the next addition or menu on.
int max_size() { return settings().value<int>("player/recent_list_max_size"); }

RecentListVideos read_videos() {
  return RecentListVideos::from_stored(settings().value<RecentVideos>(VIDEOS_KEY).uris);
}
// The two write overloads let the templates below choose the settings key by the list's type; a
// third kind of list would need its own overload.
void write(const RecentListVideos& list) {
  settings().set(VIDEOS_KEY, QVariant::fromValue(RecentVideos{list.to_stored()}));
}

RecentListPlaylists read_playlists() {
  return RecentListPlaylists::from_stored(settings().value<RecentPlaylists>(PLAYLISTS_KEY).paths);
}
void write(const RecentListPlaylists& list) {
  settings().set(PLAYLISTS_KEY, QVariant::fromValue(RecentPlaylists{list.to_stored()}));
}

template <class List, class Item>
void add_and_store(List list, const QList<Item>& items) {
  // Adding comes before cutting, so the stored list stays within the maximum: with a maximum of
  // 10, a list that grows to 12 is cut to 10 and then written. The list is a by-value copy, so
  // nothing is stored until write.
  list.add(items);
  list.truncate(max_size());
  write(list);
}

// Wraps the entry in a QVariant because command results, which these menus are, travel as
// variants.
QVariant menu_action(const QString& title, CommandSpec func) {
  ActionTemplate action;
  action.title = title;
  action.func = std::move(func);
  return QVariant::fromValue(action);
}

// One entry per item running the command with the item's text, then "Clear List".
template <class List>
QVariantList menu_entries(List list, const QString& command, const QString& clear_command) {
  // Without this, an empty list would still show a separator and "Clear List".
  if (list.isEmpty()) return {};
  // A lowered maximum shortens the stored list too.
  if (list.size() > max_size()) {
    list.truncate(max_size());
    write(list);
  }
  QVariantList entries;
  for (const auto& item : list)
    entries.append(menu_action(elided_menu_title(item), CommandSpec(command, {item.text()})));
  // Three recent items therefore give five entries.
  entries.append(MENU_SEPARATOR);
  entries.append(menu_action(translate("Actions", "Clear List"), CommandSpec(clear_command)));
  return entries;
}

}  // namespace

// The menu generators refer to "add_video", "open_recent_playlist" and the two clear commands by
// these strings, so a name must be changed in both places. A missing argument does not fail here:
// value(0) gives an invalid variant, which turns into an empty string.
CommandMap RecentListManager::commands() {
  return {
      {"add_video",
       [this](const QVariantList& a) {
         cmd_add_video(a.value(0).toString());
         return QVariant();
       }},
      {"clear_recent_videos",
       [this](const QVariantList&) {
         cmd_clear_recent_videos();
         return QVariant();
       }},
      {"is_any_recent_videos", [this](const QVariantList&) -> QVariant { return is_any_recent_videos(); }},
      {"menu_generator_recent_videos",
       [this](const QVariantList&) -> QVariant { return menu_generator_recent_videos(); }},
      {"open_recent_playlist",
       [this](const QVariantList& a) {
         cmd_open_recent_playlist(a.value(0).toString());
         return QVariant();
       }},
      {"clear_recent_playlists",
       [this](const QVariantList&) {
         cmd_clear_recent_playlists();
         return QVariant();
       }},
      {"is_any_recent_playlists", [this](const QVariantList&) -> QVariant { return is_any_recent_playlists(); }},
      {"menu_generator_recent_playlists",
       [this](const QVariantList&) -> QVariant { return menu_generator_recent_playlists(); }},
      {"is_recent_list_enabled", [this](const QVariantList&) -> QVariant { return is_recent_list_enabled(); }},
  };
}

// A URI that fails validation is only logged: nothing is emitted, and the list keeps the entry.
void RecentListManager::cmd_add_video(const QString& uri) {
  Video video;
  try {
    video = Video::from_uri(uri);
  } catch (const ValidationError& failure) {
    // The file went away after the menu was built.
    log().warning(QStringLiteral("Recent video not added: ") + failure.text());
    return;
  }
  // With recent lists disabled this stores nothing, but the video is still passed on below.
  add_recent_videos({video});
  Q_EMIT videos_added({video});
}

// Passes the path on unchecked and leaves the stored list alone; whoever receives the signal deals
// with a file that is gone.
void RecentListManager::cmd_open_recent_playlist(const QString& path) { Q_EMIT playlist_opened(path); }

void RecentListManager::cmd_clear_recent_videos() { settings().reset(VIDEOS_KEY); }

void RecentListManager::cmd_clear_recent_playlists() { settings().reset(PLAYLISTS_KEY); }

bool RecentListManager::is_any_recent_videos() const { return !read_videos().isEmpty(); }

bool RecentListManager::is_any_recent_playlists() const { return !read_playlists().isEmpty(); }

bool RecentListManager::is_recent_list_enabled() const { return settings().value<bool>("player/recent_list_enabled"); }

QVariantList RecentListManager::menu_generator_recent_videos() {
  return menu_entries(read_videos(), QStringLiteral("add_video"), QStringLiteral("clear_recent_videos"));
}

QVariantList RecentListManager::menu_generator_recent_playlists() {
  return menu_entries(read_playlists(), QStringLiteral("open_recent_playlist"),
                      QStringLiteral("clear_recent_playlists"));
}

// Collects all URIs first, so that a batch of twenty videos costs one read and one write of the
// setting instead of twenty.
void RecentListManager::add_recent_videos(const QList<Video>& videos) {
  if (!is_recent_list_enabled()) return;
  QList<VideoURI> uris;
  for (const Video& video : videos) uris.append(video.uri);
  add_and_store(read_videos(), uris);
}

// Wraps the single path in a list so that it shares the add, cut and store steps with the videos.
void RecentListManager::add_recent_playlist(const QString& path) {
  if (!is_recent_list_enabled()) return;
  add_and_store(read_playlists(), QList<PlaylistPath>{PlaylistPath(path)});
}

// Turning the lists on needs no work, since later additions read the setting themselves. Turning
// them off erases what was stored, so turning them on again does not bring old entries back.
void RecentListManager::set_recent_list_state(bool enabled) {
  if (enabled) return;
  cmd_clear_recent_videos();
  cmd_clear_recent_playlists();
}
