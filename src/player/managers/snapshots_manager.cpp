#include "player/managers/snapshots_manager.h"

#include "player/context.h"
#include "player/video_blocks.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

SnapshotsManager::SnapshotsManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {
  // Live, so that a playlist saved later holds the snapshots as they are then.
  ctx.snapshots.provide([this] { return snapshots_; });
}

CommandMap SnapshotsManager::commands() {
  return {
      {"save_snapshot",
       [this](const QVariantList& a) {
         cmd_save_snapshot(a.value(0).toInt());
         return QVariant();
       }},
      {"delete_snapshot",
       [this](const QVariantList& a) {
         cmd_delete_snapshot(a.value(0).toInt());
         return QVariant();
       }},
      {"load_snapshot",
       [this](const QVariantList& a) {
         cmd_load_snapshot(a.value(0).toInt());
         return QVariant();
       }},
      {"is_snapshot_exists",
       [this](const QVariantList& a) -> QVariant { return is_snapshot_exists(a.value(0).toInt()); }},
  };
}

void SnapshotsManager::cmd_save_snapshot(int id) {
  const VideoBlocks& blocks = *ctx.video_blocks;
  // A block that is loading or has failed keeps its record as it is, so that the snapshot still
  // names every video of the grid; its player's state is left out, and the block says so.
  snapshots_.insert(id, Snapshot{ctx.grid_state(), blocks.videos()});
  note_blocks(id, blocks_not_loaded(), translate("Snapshots", "Snapshot {ID} saved"),
              translate("Snapshots", "Left out of snapshot {ID}"), QStringLiteral("Snapshot %1 saved"));
}

void SnapshotsManager::cmd_delete_snapshot(int id) { snapshots_.remove(id); }

void SnapshotsManager::cmd_load_snapshot(int id) {
  const auto it = snapshots_.constFind(id);
  if (it == snapshots_.constEnd()) return;
  VideoBlocks& blocks = *ctx.video_blocks;
  // Applied by value: the snapshot stays as it was, whatever the blocks do with their records.
  const Snapshot snapshot = *it;
  QList<QUuid> order;
  for (const Video& video : snapshot.videos) order.append(video.id);
  // A playlist read with some videos skipped, or edited by hand, may name other videos.
  if (!blocks.matches_video_ids(order)) {
    log().warning(QStringLiteral("Snapshot %1 does not match the videos of the grid").arg(id));
    Q_EMIT warning(translate("Warning", "Cannot load snapshot, it was saved for other videos"));
    return;
  }
  // A loading or failed block has no player to take the state, so it keeps its own; the order
  // and the layout are the grid's and are restored whole.
  const QSet<const VideoBlock*> left_out = blocks_not_loaded();
  for (const Video& video : snapshot.videos) {
    VideoBlock* block = blocks.by_video_id(video.id);
    if (!left_out.contains(block)) block->apply_snapshot(video);
  }
  blocks.reorder_by_video_ids(order);
  Q_EMIT grid_state_loaded(snapshot.grid_state);
  note_blocks(id, left_out, translate("Snapshots", "Snapshot {ID} loaded"),
              translate("Snapshots", "Not restored from snapshot {ID}"), QStringLiteral("Snapshot %1 loaded"));
}

void SnapshotsManager::set_snapshots(const Snapshots& snapshots) { snapshots_ = snapshots; }

// Drops every snapshot at once; until new ones are saved or set, loading any id does nothing.
void SnapshotsManager::clear_snapshots() { snapshots_.clear(); }

void SnapshotsManager::note_blocks(int id, const QSet<const VideoBlock*>& left_out_blocks, const QString& done_text,
                                   const QString& left_out_text, const QString& log_done) const {
  const QString number = QString::number(id);
  const QString done = QString(done_text).replace(QStringLiteral("{ID}"), number);
  const QString left_out = QString(left_out_text).replace(QStringLiteral("{ID}"), number);
  QStringList left_out_names;
  for (VideoBlock* block : *ctx.video_blocks) {
    const bool is_left_out = left_out_blocks.contains(block);
    if (is_left_out) left_out_names.append(block->name_for_user());
    block->show_info(is_left_out ? left_out : done);
  }
  if (left_out_names.isEmpty()) log().info(log_done.arg(id));
  else log().info(QStringLiteral("%1, left out: %2").arg(log_done.arg(id), left_out_names.join(QStringLiteral(", "))));
}

QSet<const VideoBlock*> SnapshotsManager::blocks_not_loaded() const {
  QSet<const VideoBlock*> result;
  for (const VideoBlock* block : *ctx.video_blocks)
    if (!block->is_video_initialized()) result.insert(block);
  return result;
}
