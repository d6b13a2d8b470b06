#pragma once

#include "models/video.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <stdexcept>

class VideoBlock;

// The blocks of the grid in grid order, then the records still waiting for their block, then
// those the grid had no room for: kept for the playlist, never given a block.
class VideoBlocks {
 public:
  using const_iterator = QList<VideoBlock*>::const_iterator;
  const_iterator begin() const { return blocks_.begin(); }
  const_iterator end() const { return blocks_.end(); }
  int size() const { return blocks_.size(); }
  bool isEmpty() const { return blocks_.isEmpty(); }
  VideoBlock* at(int i) const { return blocks_.at(i); }
  int index_of(const VideoBlock* block) const { return blocks_.indexOf(const_cast<VideoBlock*>(block)); }
  void append(VideoBlock* block) { blocks_.append(block); }
  void remove(const VideoBlock* block) { blocks_.removeAll(const_cast<VideoBlock*>(block)); }
  void clear() {
    blocks_.clear();
    queued_.clear();
    left_out_.clear();
  }
  // Queues as many as keep the grid within `capacity` blocks; the rest are left out. How many were.
  int enqueue(const QList<Video>& videos, int capacity);
  bool has_queued() const { return !queued_.isEmpty(); }
  int size_with_queued() const { return blocks_.size() + queued_.size(); }
  // The first waiting record; there must be one.
  Video take_queued();

  void swap(const VideoBlock* a, const VideoBlock* b);
  void shuffle();
  // Whether the ids name every block's record exactly once, and nothing else.
  bool matches_video_ids(const QList<QUuid>& video_ids) const;
  // Throws std::invalid_argument when the ids do not match the blocks one to one.
  void reorder_by_video_ids(const QList<QUuid>& video_ids);

  QList<VideoBlock*> unpaused() const;
  QList<VideoBlock*> initialized() const;
  // False while records still wait for their block.
  bool is_all_initialized() const;
  // The blocks' records, then the waiting ones: what the grid holds once every block exists.
  QList<Video> videos() const;
  // Those and the ones left out: what a playlist of the grid keeps.
  QList<Video> all_videos() const { return videos() + left_out_; }
  VideoBlock* by_id(const QString& block_id) const;
  VideoBlock* by_video_id(const QUuid& video_id) const;

 private:
  QList<VideoBlock*> blocks_;
  QList<Video> queued_;
  QList<Video> left_out_;
};
