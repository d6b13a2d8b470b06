/*
 * Ties settings keys to dialog controls by object name and carries values between the two.
 * load_control() and control_value() are counterparts that try the same widget types with
 * qobject_cast, so a new kind of control needs a branch in both. SettingsDialog walks the table
 * once to load and again to save. A widget of another type is ignored on loading and yields
 * nothing on reading.
 */
#include "dialogs/settings/settings_binding.h"

#include "dialogs/language_list.h"
#include "dialogs/resolver_patterns_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Both columns are plain strings that the compiler cannot check: the dialog uses the widget
// found for each name without testing it, so every name here must belong to a control on one of
// its pages.
const QVector<SettingBinding>& settings_bindings() {
  static const QVector<SettingBinding> bindings{
      {"player/pause_background_videos", "playerPauseBackgroundVideos"},
      {"player/pause_minimized", "playerPauseWhenMinimized"},
      {"player/inhibit_screensaver", "playerInhibitScreensaver"},
      {"player/one_instance", "playerOneInstance"},
      {"player/stay_on_top", "playerStayOnTop"},
      {"player/show_overlay_border", "playerShowOverlayBorder"},
      {"player/recent_list_enabled", "playerRecentList"},
      {"player/recent_list_max_size", "playerRecentListSize"},
      {"player/video_init_timeout", "timeoutVideoInit"},
      {"player/max_open_videos", "playerMaxOpenVideos"},
      {"misc/overlay_hide", "timeoutOverlayFlag"},
      {"misc/overlay_timeout", "timeoutOverlay"},
      {"misc/mouse_hide", "timeoutMouseHideFlag"},
      {"misc/mouse_hide_timeout", "timeoutMouseHide"},
      {"player/language", "listLanguages"},
      {"playlist/save_window", "playlistSaveWindow"},
      {"playlist/save_position", "playlistSavePosition"},
      {"playlist/save_state", "playlistSaveState"},
      {"playlist/track_changes", "playlistTrackChanges"},
      {"playlist/disable_click_pause", "playlistDisableClickPause"},
      {"playlist/disable_wheel_seek", "playlistDisableWheelSeek"},
      {"playlist/seek_sync_mode", "playlistSeekSyncMode"},
      {"playlist/play_in_step_hold", "playlistPlayInStepHold"},
      {"playlist/audio_follows", "playlistAudioFollows"},
      {"playlist/grid_mode", "gridMode"},
      {"playlist/grid_size", "gridSize"},
      {"playlist/grid_fit", "gridFit"},
      {"playlist/shuffle_on_load", "gridShuffleOnLoad"},
      {"video_defaults/aspect", "videoAspect"},
      {"video_defaults/transform", "videoTransform"},
      {"video_defaults/repeat", "repeatMode"},
      {"video_defaults/audio_mode", "videoAudioMode"},
      {"video_defaults/random_loop", "videoRandomLoop"},
      {"video_defaults/paused", "videoPaused"},
      {"video_defaults/muted", "videoMuted"},
      {"video_defaults/stream_quality", "streamQuality"},
      {"video_defaults/auto_reload_timer", "streamAutoReloadTimer"},
      {"streaming/hls_via_live_extractor", "streamingHLSVIALiveExtractor"},
      {"streaming/resolver_priority", "streamingResolverPriority"},
      {"streaming/resolver_priority_patterns", "streamingResolverPriorityPatterns"},
      {"logging/log_limit", "logLimit"},
      {"logging/log_limit_size", "logLimitSize"},
      {"logging/log_limit_backups", "logLimitBackups"},
      {"logging/log_level", "logLevel"},
      {"logging/log_level_vlc", "logLevelVLC"},
      {"player/video_driver", "playerVideoDriver"},
      {"player/video_driver_players", "playerVideoDriverPlayers"},
      {"misc/vlc_options", "miscVLCOptions"},
      {"internal/opaque_hw_overlay", "miscOpaqueHWOverlay"},
      {"internal/fake_overlay_invisibility", "miscFakeOverlayInvisibility"},
  };
  return bindings;
}

namespace {

// Compares whole QVariants, so the item data must have the same type as the stored value, for
// example an enum wrapped with QVariant::fromValue and not its number. The first match wins; -1
// means the value is not offered.
int combo_index_of(const QComboBox* box, const QVariant& value) {
  for (int i = 0; i < box->count(); ++i)
    if (box->itemData(i) == value) return i;
  return -1;
}

}  // namespace

// A null control fails every cast and is left alone, as is a widget of an unlisted type.
void load_control(QWidget* control, const QVariant& value) {
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    box->setChecked(value.toBool());
  } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    spin->setValue(value.toInt());
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(value.toString());
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // An index of -1 clears the selection. control_value() then returns nothing, so saving leaves
    // the stored value as it was instead of replacing it with the first item.
    combo->setCurrentIndex(combo_index_of(combo, value));
  } else if (auto* languages = qobject_cast<LanguageList*>(control)) {
    languages->setValue(value.toString());
  } else if (auto* patterns = qobject_cast<ResolverPatternsList*>(control)) {
    // The rows are appended, so loading the same control twice would show each pattern twice. A
    // variant that holds another type converts to a default-constructed ResolverPatterns.
    patterns->setDataRows(value.value<ResolverPatterns>());
  }
}

// An empty optional means there is no choice to store, which differs from a valid but empty value:
// a cleared line edit still returns an empty string, and that gets saved.
std::optional<QVariant> control_value(const QWidget* control) {
  if (auto* box = qobject_cast<const QCheckBox*>(control)) return QVariant(box->isChecked());
  if (auto* spin = qobject_cast<const QSpinBox*>(control)) return QVariant(spin->value());
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return QVariant(edit->text());
  if (auto* combo = qobject_cast<const QComboBox*>(control)) {
    if (combo->currentIndex() < 0) return std::nullopt;
    // Returns the data exactly as the item was filled, so an enum stays an enum and matches again
    // in combo_index_of() at the next load.
    return combo->currentData();
  }
  if (auto* languages = qobject_cast<const LanguageList*>(control)) {
    const std::optional<QString> code = languages->value();
    if (!code) return std::nullopt;
    return QVariant(*code);
  }
  // Rows with an error are already left out here; the dialog warns about them before it saves.
  if (auto* patterns = qobject_cast<const ResolverPatternsList*>(control))
    return QVariant::fromValue(patterns->rows_data());
  return std::nullopt;
}
