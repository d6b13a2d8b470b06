/*
 * Handles both ends of drag and drop. A left press stores its position, and a move far enough from
 * it starts a drag carrying the active block as JSON. A drop is read first as URIs, which leave as
 * a playlist or video signal, and otherwise as a block payload, which swaps two blocks or adds a
 * copy. The swap target is the context's active block, so this relies on ActiveBlockManager
 * following the pointer during the drag.
 */
#include "player/managers/drag_n_drop_manager.h"

#include "models/mime_uris.h"
#include "models/validation_error.h"
#include "models/video_block_mime.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "widgets/video_block.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUuid>

namespace {

const QString MIME_TYPE = QString::fromLatin1(VideoBlockMime::MIME_TYPE);

}  // namespace

VideoBlocks& DragNDropManager::blocks() const { return *ctx.video_blocks; }

ManagerBase::EventMap DragNDropManager::event_map() {
  return {
      {QEvent::MouseButtonPress, [this](QEvent* e) { return on_mouse_press(*static_cast<QMouseEvent*>(e)); }},
      {QEvent::MouseMove, [this](QEvent* e) { return on_mouse_move(*static_cast<QMouseEvent*>(e)); }},
      {QEvent::DragEnter, [this](QEvent* e) { return on_drag_enter(*static_cast<QDragEnterEvent*>(e)); }},
      {QEvent::DragMove, [this](QEvent* e) { return on_drag_move(*static_cast<QDragMoveEvent*>(e)); }},
      {QEvent::Drop, [this](QEvent* e) { return on_drop(*static_cast<QDropEvent*>(e)); }},
  };
}

std::optional<VideoBlockMime> DragNDropManager::block_payload(const QMimeData& data) const {
  if (!data.hasFormat(MIME_TYPE)) return std::nullopt;
  try {
    return VideoBlockMime::from_json(data.data(MIME_TYPE));
  } catch (const ValidationError& e) {
    log().debug(QStringLiteral("Ignored an unreadable block payload: %1").arg(e.text()));
    return std::nullopt;
  }
}

bool DragNDropManager::on_mouse_press(const QMouseEvent& event) {
  // Global coordinates stay comparable even if the press and the move reach different widgets.
  if (event.button() == Qt::LeftButton) press_pos_ = event.globalPos();
  return false;
}

bool DragNDropManager::on_mouse_move(const QMouseEvent& event) {
  // On a move Qt reports held buttons through buttons(); button() is NoButton there.
  if (!(event.buttons() & Qt::LeftButton) || !press_pos_) return false;
  // Small movements remain a click: with a distance of 10, a move of 6 across and 3 down adds up
  // to 9 and starts nothing.
  if ((event.globalPos() - *press_pos_).manhattanLength() < QApplication::startDragDistance()) return false;
  const VideoBlock* block = ctx.active_block();
  if (!block) return false;
  // Cleared before the drag starts, because exec blocks and a later move must not start a second
  // drag from the same press.
  press_pos_.reset();
  start_drag(block->drag_data());
  return false;
}

void DragNDropManager::start_drag(const VideoBlockMime& payload) {
  auto* mime = new QMimeData;
  mime->setData(MIME_TYPE, payload.to_json());
  // Qt owns the drag once it ran and deletes it later.
  auto* drag = new QDrag(window());
  // The drag takes ownership of the mime data.
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction);
}

bool DragNDropManager::on_drag_enter(QDragEnterEvent& event) {
  const QMimeData* data = event.mimeData();
  // Only the presence of the format is tested here; the payload is parsed on move and drop.
  // Without acceptance on enter, Qt would not deliver those events.
  if (data && (!extract_mime_uris(*data).isEmpty() || data->hasFormat(MIME_TYPE))) {
    event.setDropAction(Qt::MoveAction);
    event.accept();
  } else {
    event.ignore();
  }
  return false;
}

bool DragNDropManager::on_drag_move(const QDragMoveEvent& event) {
  const QMimeData* data = event.mimeData();
  if (!data) return false;
  if (const auto payload = block_payload(*data)) {
    // A payload from another running program matches no id here and shows no overlay.
    if (VideoBlock* dragged = blocks().by_id(payload->id)) dragged->show_overlay();
  }
  return false;
}

bool DragNDropManager::on_drop(QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (!data) return false;
  const QStringList uris = extract_mime_uris(*data);
  if (!uris.isEmpty()) {
    // A playlist takes precedence: once a path is found, the other dropped URIs are not added as
    // videos.
    if (const auto playlist = get_playlist_path(uris)) Q_EMIT playlist_dropped(*playlist);
    else Q_EMIT videos_dropped(filter_video_uris(uris));
    event.acceptProposedAction();
    return true;
  }
  const auto payload = block_payload(*data);
  if (!payload || !drop_block(*payload)) return false;
  event.acceptProposedAction();
  return true;
}

bool DragNDropManager::drop_block(const VideoBlockMime& payload) {
  const VideoBlock* dragged = blocks().by_id(payload.id);
  if (!dragged) {
    log().debug(QStringLiteral("Dropped video from another instance"));
    // A copy, never a second holder of the same id: snapshots tell videos apart by it.
    Video copy = payload.video;
    copy.id = QUuid::createUuid();
    Q_EMIT videos_dropped({copy});
    return true;
  }
  const VideoBlock* target = ctx.active_block();
  if (!target) {
    log().debug(QStringLiteral("No video under cursor, discarding drop"));
    return false;
  }
  // Dropping a block on itself counts as taken, so the event is accepted although nothing changes.
  if (target == dragged) {
    log().debug(QStringLiteral("No video swap needed"));
    return true;
  }
  // The swap comes before the signal, so receivers see the new order.
  blocks().swap(dragged, target);
  Q_EMIT videos_swapped();
  return true;
}
