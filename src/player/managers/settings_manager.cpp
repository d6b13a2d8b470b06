/*
 * Runs the settings dialog and compares a copy of the settings taken before it with one taken
 * after it was accepted. The keys whose values differ are collected once, and every effect is
 * chosen from that set: a signal, the restart notice or a reload request. The signals leave the
 * work to their receivers. A dialog that was not accepted ends before any comparison.
 */
#include "player/managers/settings_manager.h"

#include "dialogs/custom_message_box.h"
#include "dialogs/settings/settings_dialog.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

const QStringList RESTART_KEYS{"player/language", "logging/log_limit", "logging/log_limit_size",
                               "logging/log_limit_backups", "player/stay_on_top"};
const QStringList RELOAD_KEYS{"player/video_driver", "player/video_driver_players", "internal/opaque_hw_overlay",
                              "internal/fake_overlay_invisibility", "misc/vlc_options"};

}  // namespace

CommandMap SettingsManager::commands() {
  return {{"settings", [this](const QVariantList&) {
             cmd_settings();
             return QVariant();
           }}};
}

void SettingsManager::cmd_settings() {
  // The copy has to exist before the dialog runs, because afterwards the settings instance can
  // only give the new values.
  const SettingsMap before = Settings::instance().get_all();
  SettingsDialog dialog(window());
  if (dialog.exec() != QDialog::Accepted) return;
  apply_changes(before, Settings::instance().get_all());
}

void SettingsManager::apply_changes(const SettingsMap& before, const SettingsMap& after) {
  QHash<QString, QVariant> old_values;
  for (const auto& entry : before) old_values.insert(entry.first, entry.second);
  QHash<QString, QVariant> changed;
  // A key missing from the old settings yields an invalid QVariant, so a newly stored key counts
  // as changed; a key found only in the old settings is not looked at.
  for (const auto& entry : after)
    if (!(old_values.value(entry.first) == entry.second)) changed.insert(entry.first, entry.second);
  const auto any_changed = [&changed](const QStringList& keys) {
    return std::any_of(keys.begin(), keys.end(), [&changed](const QString& key) { return changed.contains(key); });
  };

  if (changed.contains("logging/log_level")) Q_EMIT set_log_level(changed.value("logging/log_level").toInt());
  if (changed.contains("logging/log_level_vlc"))
    Q_EMIT set_log_level_vlc(changed.value("logging/log_level_vlc").toInt());
  // Carries the number of playing videos, not the new value: ScreensaverManager::screensaver_check
  // takes such a count and reads the setting itself.
  if (changed.contains("player/inhibit_screensaver")) Q_EMIT set_screensaver(ctx.video_blocks->unpaused().size());
  if (changed.contains("player/recent_list_enabled"))
    Q_EMIT set_recent_list_enabled(changed.value("player/recent_list_enabled").toBool());
  if (changed.contains("playlist/audio_follows"))
    Q_EMIT set_audio_follows(changed.value("playlist/audio_follows").value<AudioFocusMode>());

  if (any_changed(RESTART_KEYS))
    QCustomMessageBox::information(
        window(), QCoreApplication::translate("Dialog - Settings apply restart", "Settings", "Header"),
        QCoreApplication::translate("Dialog - Settings apply restart",
                                    "Restart is required for the new settings to take effect."));
  // Sent once however many of the keys changed, and last, after the signals above.
  if (any_changed(RELOAD_KEYS)) Q_EMIT reload();
}
