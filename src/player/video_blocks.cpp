/*
 * Keeps the grid's order and the records around it in three lists. enqueue() splits new records
 * between waiting and left out, take_queued() hands out a waiting one, and append() adds a block
 * at the end of the grid. Lookups scan the blocks in grid order, and the checks and reordering by
 * video id rest on them. Blocks are held by plain pointer and nothing here deletes them.
 */
#include "player/video_blocks.h"

#include "models/video.h"
#include "widgets/video_block.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

// Does nothing when either block is not in the grid, where index_of() gives -1.
void VideoBlocks::swap(const VideoBlock* a, const VideoBlock* b) {
  const int i = index_of(a), j = index_of(b);
  if (i >= 0 && j >= 0) blocks_.swapItemsAt(i, j);
}

void VideoBlocks::shuffle() { std::shuffle(blocks_.begin(), blocks_.end(), *QRandomGenerator::global()); }

bool VideoBlocks::matches_video_ids(const QList<QUuid>& video_ids) const {
  if (video_ids.size() != blocks_.size()) return false;
  QSet<QUuid> seen;
  for (const QUuid& id : video_ids) {
    // With equal lengths, no repeats and every id found, no block can be left unnamed; a block
    // without a record makes the result false.
    if (seen.contains(id) || !by_video_id(id)) return false;
    seen.insert(id);
  }
  return true;
}

void VideoBlocks::reorder_by_video_ids(const QList<QUuid>& video_ids) {
  if (video_ids.size() != blocks_.size())
    throw std::invalid_argument("Order list must be the same length as the blocks list");
  QList<VideoBlock*> ordered;
  for (const QUuid& id : video_ids) {
    VideoBlock* block = by_video_id(id);
    const QString text = id.toString(QUuid::WithoutBraces);
    if (!block) throw std::invalid_argument(QStringLiteral("Video with id %1 not found").arg(text).toStdString());
    // Taking a block twice would drop another one from the grid.
    if (ordered.contains(block))
      throw std::invalid_argument(QStringLiteral("Video with id %1 is listed twice").arg(text).toStdString());
    ordered.append(block);
  }
  // Assigned last, so a throw above leaves the old order untouched.
  blocks_ = ordered;
}

QList<VideoBlock*> VideoBlocks::unpaused() const {
  QList<VideoBlock*> result;
  for (VideoBlock* block : blocks_)
    if (block->video_params() && !block->video_params()->is_paused) result.append(block);
  return result;
}

QList<VideoBlock*> VideoBlocks::initialized() const {
  QList<VideoBlock*> result;
  for (VideoBlock* block : blocks_)
    if (block->is_video_initialized()) result.append(block);
  return result;
}

// True for an empty grid with nothing waiting.
bool VideoBlocks::is_all_initialized() const {
  return queued_.isEmpty() &&
         std::all_of(blocks_.begin(), blocks_.end(), [](VideoBlock* b) { return b->is_video_initialized(); });
}

int VideoBlocks::enqueue(const QList<Video>& videos, int capacity) {
  // With capacity 10, 7 blocks, 1 waiting and 5 new videos, room is 2: two are queued, three are
  // left out and 3 is returned. A grid already over capacity gives room 0, not a negative count.
  const int room = qBound(0, capacity - size_with_queued(), int(videos.size()));
  queued_.append(videos.mid(0, room));
  left_out_.append(videos.mid(room));
  return int(videos.size()) - room;
}

Video VideoBlocks::take_queued() { return queued_.takeFirst(); }

QList<Video> VideoBlocks::videos() const {
  QList<Video> result;
  for (VideoBlock* block : blocks_)
    if (block->video_params()) result.append(*block->video_params());
  return result + queued_;
}

VideoBlock* VideoBlocks::by_id(const QString& block_id) const {
  for (VideoBlock* block : blocks_)
    if (block->id() == block_id) return block;
  return nullptr;
}

VideoBlock* VideoBlocks::by_video_id(const QUuid& video_id) const {
  for (VideoBlock* block : blocks_)
    if (block->video_params() && block->video_params()->id == video_id) return block;
  return nullptr;
}
