#pragma once

#include "params/enums.h"
#include "player/manager_base.h"

#include <QList>
#include <QPair>
#include <QVariant>

// Opens the settings dialog and turns what changed in it into effects at run time: new log
// levels, the screensaver and recent-list switches, where the sound comes from, a reload of every video, or a restart
// notice.
class SettingsManager : public ManagerBase {
  Q_OBJECT
 public:
  using SettingsMap = QList<QPair<QString, QVariant>>;
  using ManagerBase::ManagerBase;

  CommandMap commands() override;

  void cmd_settings();
  // Compares the settings from before the dialog with the ones after it.
  void apply_changes(const SettingsMap& before, const SettingsMap& after);

 Q_SIGNALS:
  void reload();
  void set_screensaver(int playing_count);
  void set_log_level(int level);
  void set_log_level_vlc(int level);
  void set_recent_list_enabled(bool enabled);
  void set_audio_follows(AudioFocusMode mode);
};
