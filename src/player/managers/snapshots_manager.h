#pragma once

#include "models/grid_state.h"
#include "models/playlist.h"
#include "player/manager_base.h"

#include <QSet>

class VideoBlock;

// Keeps numbered snapshots of the grid: its layout and a copy of every block's record in grid
// order. They belong to the current set of videos and are dropped when that set changes.
class SnapshotsManager : public ManagerBase {
  Q_OBJECT
 public:
  SnapshotsManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  const Snapshots& snapshots() const { return snapshots_; }

  void cmd_save_snapshot(int id);
  void cmd_delete_snapshot(int id);
  void cmd_load_snapshot(int id);
  bool is_snapshot_exists(int id) const { return snapshots_.contains(id); }

 public Q_SLOTS:
  void set_snapshots(const Snapshots& snapshots);
  void clear_snapshots();

 Q_SIGNALS:
  void warning(const QString& message);
  void grid_state_loaded(const GridState& state);

 private:
  // Loading and failed blocks: they have no player state to give or take, and keep their records.
  QSet<const VideoBlock*> blocks_not_loaded() const;
  // Tells every block whether the snapshot took (or gave) its state or left it out, and logs
  // which were left out.
  void note_blocks(int id, const QSet<const VideoBlock*>& left_out_blocks, const QString& done_text,
                   const QString& left_out_text, const QString& log_done) const;

  Snapshots snapshots_;
};
