#pragma once

#include "models/grid_state.h"
#include "models/playlist.h"
#include "models/window_state.h"
#include "player/manager_base.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <utility>

// Turns command-line arguments into videos or a playlist, opens, saves and closes playlist files,
// and guards closing against losing unsaved changes. It emits a playlist's contents; the wiring
// hands them to the blocks, grid, window and snapshots.
class PlaylistManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  CommandMap commands() override;

  void cmd_open_playlist();
  // Whether the file was written: false when the user cancelled or the write failed.
  bool cmd_save_playlist();
  bool cmd_close_playlist();
  bool load_playlist(const Playlist& playlist);
  // The playlist record of the grid as it stands.
  Playlist current_playlist() const;
  bool is_playlist_changed() const;

 public Q_SLOTS:
  void process_arguments(const QStringList& arguments);
  void load_playlist_file(const QString& path);

 Q_SIGNALS:
  void playlist_closed();
  void playlist_file_loaded(const QString& path);
  void window_state_loaded(const WindowState& state);
  void grid_state_loaded(const GridState& state);
  void snapshots_loaded(const Snapshots& snapshots);
  void seek_sync_mode_loaded(SeekSyncMode mode);
  void shuffle_on_load_loaded(bool on);
  void disable_click_pause_loaded(bool on);
  void disable_wheel_seek_loaded(bool on);
  void videos_loaded(const QList<Video>& videos);
  void alert();
  void error(const QString& message);

 private:
  bool check_playlist_save();
  static QByteArray digest(const Playlist& playlist);

  // Path of the last file loaded or saved and the digest of its text; never cleared.
  std::optional<std::pair<QString, QByteArray>> saved_state_;
};
