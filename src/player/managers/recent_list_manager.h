#pragma once

#include "models/video.h"
#include "player/manager_base.h"

#include <QList>
#include <QVariantList>

// Remembers the videos the user added and the playlists the user opened, most recent first, in
// the settings store, and offers them again as menus. Nothing is kept in memory between calls.
class RecentListManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  CommandMap commands() override;

  // A video whose file is gone by now is logged and left out.
  void cmd_add_video(const QString& uri);
  void cmd_open_recent_playlist(const QString& path);
  void cmd_clear_recent_videos();
  void cmd_clear_recent_playlists();
  bool is_any_recent_videos() const;
  bool is_any_recent_playlists() const;
  bool is_recent_list_enabled() const;
  // Action templates with MENU_SEPARATOR between the items and "Clear List"; empty for no items.
  QVariantList menu_generator_recent_videos();
  QVariantList menu_generator_recent_playlists();

 public Q_SLOTS:
  void add_recent_videos(const QList<Video>& videos);
  void add_recent_playlist(const QString& path);
  void set_recent_list_state(bool enabled);

 Q_SIGNALS:
  void videos_added(const QList<Video>& videos);
  void playlist_opened(const QString& path);
};
