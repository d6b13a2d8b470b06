/*
 * Builds the one table from which Settings takes its keys, their types and their defaults. Each
 * default carries its type inside a QVariant; Settings checks new values against that type and
 * picks the stored form by it. The table is filled on the first call and shared by reference
 * afterwards, in the order that Settings::keys() and get_all() list it.
 */
#include "settings/settings_table.h"

#include "models/resolver_patterns.h"
#include "params/enums.h"
#include "params/languages.h"
#include "settings/recent_lists.h"

namespace {

// The argument's C++ type becomes the setting's type: v(4) makes an int key, for which set() then
// accepts only ints. Writing v(4.0) would make it a double, and get_locked(), having no branch for
// that, would return stored values as text.
template <class T>
QVariant v(const T& value) {
  return QVariant::fromValue(value);
}

// Chosen at compile time by platform; a valid driver already stored in the settings still wins
// over it.
VideoDriver default_video_driver() {
#ifdef Q_OS_MACOS
  return VideoDriver::VLC_HW_SP;
#else
  return VideoDriver::VLC_HW;
#endif
}

}  // namespace

const QVector<SettingDef>& settings_table() {
  // Built once per process, so the system language is asked for a single time. Keys must be
  // unique, since a lookup stops at the first match, and a key dropped from here makes
  // Settings::get() throw even if the file still holds a value. The two recent lists are stored as
  // groups of numbered entries, not as one value.
  static const QVector<SettingDef> table{
      {"player/video_driver", v(default_video_driver())},
      {"player/video_driver_players", v(4)},
      {"player/video_init_timeout", v(120)},
      {"player/max_open_videos", v(256)},
      {"player/stall_timeout", v(8)},
      {"player/reconnect_tries_live", v(0)},
      {"player/reconnect_tries", v(10)},
      {"player/pause_background_videos", v(true)},
      {"player/pause_minimized", v(true)},
      {"player/inhibit_screensaver", v(true)},
      {"player/one_instance", v(true)},
      {"player/stay_on_top", v(false)},
      {"player/show_overlay_border", v(false)},
      {"player/language", v(get_system_language())},
      {"player/recent_list_enabled", v(true)},
      {"player/recent_list_max_size", v(10)},
      {"playlist/grid_mode", v(GridMode::AUTO_ROWS)},
      {"playlist/grid_fit", v(true)},
      {"playlist/grid_size", v(0)},
      {"playlist/save_position", v(false)},
      {"playlist/save_state", v(false)},
      {"playlist/save_window", v(false)},
      {"playlist/seek_sync_mode", v(SeekSyncMode::DISABLED)},
      // Playing in step: a loading or buffering cell holds the others, or catches up alone.
      {"playlist/play_in_step_hold", v(true)},
      {"playlist/audio_follows", v(AudioFocusMode::ALL)},
      {"playlist/track_changes", v(true)},
      {"playlist/shuffle_on_load", v(false)},
      {"playlist/disable_click_pause", v(false)},
      {"playlist/disable_wheel_seek", v(false)},
      {"video_defaults/aspect", v(VideoAspect::FIT)},
      {"video_defaults/transform", v(VideoTransform::NONE)},
      {"video_defaults/repeat", v(VideoRepeat::SINGLE_FILE)},
      {"video_defaults/audio_mode", v(AudioChannelMode::UNSET)},
      {"video_defaults/random_loop", v(false)},
      {"video_defaults/muted", v(true)},
      {"video_defaults/paused", v(false)},
      {"video_defaults/stream_quality", v(QStringLiteral("best"))},
      {"video_defaults/auto_reload_timer", v(0)},
      {"misc/overlay_hide", v(true)},
      {"misc/overlay_timeout", v(3)},
      {"misc/mouse_hide", v(true)},
      {"misc/mouse_hide_timeout", v(5)},
      {"misc/vlc_options", v(QString())},
      {"logging/log_level", v(30)},
      {"logging/log_level_vlc", v(51)},
      {"logging/log_limit", v(false)},
      {"logging/log_limit_size", v(10)},
      {"logging/log_limit_backups", v(1)},
      {"internal/opaque_hw_overlay", v(false)},
      {"internal/fake_overlay_invisibility", v(false)},
      {"streaming/hls_via_live_extractor", v(true)},
      {"streaming/resolver_priority", v(URLResolver::LIVE_EXTRACTOR)},
      {"streaming/resolver_priority_patterns", v(ResolverPatterns{})},
      {"recent_list_videos", v(RecentVideos{})},
      {"recent_list_playlists", v(RecentPlaylists{})},
  };
  return table;
}
