#pragma once

#include "models/video.h"
#include "player/manager_base.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QMouseEvent;
class VideoBlocks;
struct VideoBlockMime;

// Drops of files, URLs and playlists onto the window; drags of a block onto another block (a swap)
// or into another running program (a copy).
class DragNDropManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  EventMap event_map() override;

 Q_SIGNALS:
  void playlist_dropped(const QString& path);
  void videos_dropped(const QList<Video>& videos);
  void videos_swapped();

 private:
  bool on_mouse_press(const QMouseEvent& event);
  bool on_mouse_move(const QMouseEvent& event);
  bool on_drag_enter(QDragEnterEvent& event);
  bool on_drag_move(const QDragMoveEvent& event);
  bool on_drop(QDropEvent& event);
  // True when the drop was taken; false leaves the event to the other filters.
  bool drop_block(const VideoBlockMime& payload);
  void start_drag(const VideoBlockMime& payload);
  // The block payload of the data; absent when missing or unreadable.
  std::optional<VideoBlockMime> block_payload(const QMimeData& data) const;
  VideoBlocks& blocks() const;

  std::optional<QPoint> press_pos_;
};
