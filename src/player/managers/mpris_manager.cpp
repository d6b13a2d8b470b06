/*
 * Translates between the desktop's media interface, which counts in microseconds and knows one
 * player, and a grid of blocks that count in milliseconds. Incoming calls become commands run
 * through the context. In the other direction block signals reach refresh, which builds a whole
 * MprisState and hands it to the bus. named_block and levels_block choose which block stands for
 * the grid, and stop_ adds the stopped state that the blocks themselves do not have.
 */
#include "player/managers/mpris_manager.h"

#include "params/identity.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_vlc.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <algorithm>

namespace {

constexpr qint64 US_PER_MS = 1000;

const VideoBlocks& blocks_of(const Context& ctx) { return *ctx.video_blocks; }

// The block must have video_params, as they are dereferenced unchecked. Id128 writes the id as 32
// hex digits without braces or hyphens, because a D-Bus object path allows only letters, digits
// and underscores between its slashes.
MprisTrack track_of(const VideoBlock& block) {
  const Video& video = *block.video_params();
  MprisTrack track;
  track.id_path = QStringLiteral("/com/orvandel/Tessamorph/Video/") + video.id.toString(QUuid::Id128);
  const QString text = video.uri.text();
  track.url = video.is_local_file() ? QUrl::fromLocalFile(text).toString(QUrl::FullyEncoded) : text;
  track.title = block.title().value_or(video.is_local_file() ? QFileInfo(text).fileName() : text);
  // Live, not yet loaded and negative lengths all become 0, which mpris_set_position takes as
  // unknown. A length of 90000 ms is reported as 90000000 us.
  const qint64 length = block.is_video_initialized() && !block.is_live() ? block.video_driver()->length() : 0;
  track.length_us = std::max<qint64>(length, 0) * US_PER_MS;
  return track;
}

}  // namespace

MprisManager::MprisManager(Context& context, QObject* parent)
    : ManagerBase(context, parent),
      bus_(std::make_unique<MprisBus>(*this, QString::fromLatin1(identity::APP_NAME).toLower())) {
  // Reads ctx.video_blocks, so the blocks must exist before this manager is constructed.
  refresh();
}

MprisManager::~MprisManager() = default;

// An active block without a video gives null at once, with no fallback to the others. With no
// active block, three videos in the grid also give null, while in single mode the one visible
// block is named.
VideoBlock* MprisManager::named_block() const {
  if (VideoBlock* active = ctx.active_block()) return active->video_params() ? active : nullptr;
  const VideoBlocks& blocks = blocks_of(ctx);
  const bool is_single_mode = ctx.is_single_mode;
  VideoBlock* shown = nullptr;
  for (VideoBlock* block : blocks)
    if (block->video_params() && (!is_single_mode || block->isVisibleTo(window()))) {
      if (shown) return nullptr;  // more than one: none is named
      shown = block;
    }
  return shown;
}

VideoBlock* MprisManager::levels_block() const {
  if (VideoBlock* named = named_block()) return named;
  const QList<VideoBlock*> loaded = blocks_of(ctx).initialized();
  return loaded.isEmpty() ? nullptr : loaded.first();
}

MprisState MprisManager::mpris_state() const {
  MprisState state;
  const VideoBlocks& blocks = blocks_of(ctx);
  // One unpaused block is enough for "Playing", even while a stop is under way. With no blocks, or
  // after a stop, the default status of MprisState stands.
  if (!blocks.isEmpty() && !blocks.unpaused().isEmpty()) state.playback_status = QStringLiteral("Playing");
  else if (!blocks.isEmpty() && stop_ == Stop::NONE) state.playback_status = QStringLiteral("Paused");
  const QList<VideoBlock*> loaded = blocks.initialized();
  state.can_play = !loaded.isEmpty();
  state.can_seek = std::any_of(loaded.begin(), loaded.end(), [](VideoBlock* b) { return !b->is_live(); });
  const VideoBlock* active = ctx.active_block();
  // Matches mpris_next and mpris_previous, which act on the active block alone.
  state.can_go_next = state.can_go_previous = active && active->is_local_file();
  if (const VideoBlock* named = named_block()) state.track = track_of(*named);
  if (const VideoBlock* levels = levels_block()) {
    state.volume = levels->video_params()->volume;
    state.rate = levels->video_params()->rate;
  }
  return state;
}

qint64 MprisManager::mpris_position_us() const {
  const VideoBlock* levels = levels_block();
  return levels && !levels->is_live() ? levels->time() * US_PER_MS : 0;
}

// Moves stop_ along before the state is read. After a stop with one block still playing, STOPPING
// holds; when that block reports its pause it becomes STOPPED, and the next block to play sets
// NONE. Without the STOPPING step, a refresh before the pause has landed would cancel the stop.
void MprisManager::refresh() {
  const bool is_any_playing = !ctx.video_blocks->unpaused().isEmpty();
  if (stop_ == Stop::STOPPING && !is_any_playing) stop_ = Stop::STOPPED;
  if (stop_ == Stop::STOPPED && is_any_playing) stop_ = Stop::NONE;
  bus_->update(mpris_state());
}

// Can be called again whenever blocks are added: UniqueConnection skips the connections that
// exist, so a block followed twice still causes one refresh per signal.
void MprisManager::follow_blocks() {
  for (VideoBlock* block : blocks_of(ctx)) {
    connect(block, &VideoBlock::is_paused_change, this, &MprisManager::refresh, Qt::UniqueConnection);
    connect(block, &VideoBlock::time_change, this, &MprisManager::refresh, Qt::UniqueConnection);
    connect(block, &VideoBlock::volume_change, this, &MprisManager::refresh, Qt::UniqueConnection);
    connect(block, &VideoBlock::label_change, this, &MprisManager::refresh, Qt::UniqueConnection);
    // The rate is said as an information text.
    connect(block, &VideoBlock::info_change, this, &MprisManager::refresh, Qt::UniqueConnection);
  }
  refresh();
}

void MprisManager::call_all(const QString& operation, const QVariantList& args) {
  ctx.commands().call(QStringLiteral("all"), QVariantList{operation} + args);
}

void MprisManager::mpris_play_pause() { ctx.commands().call(QStringLiteral("all_play_pause")); }
void MprisManager::mpris_play() { ctx.commands().call(QStringLiteral("all_play")); }
void MprisManager::mpris_pause() { ctx.commands().call(QStringLiteral("all_pause")); }

void MprisManager::mpris_stop() {
  mpris_pause();
  call_all(QStringLiteral("seek"), {QVariant::fromValue<qint64>(0)});
  // Set before refresh, so that blocks which are already paused take the state straight on to
  // STOPPED.
  stop_ = Stop::STOPPING;
  refresh();
  bus_->seeked(0);
}

void MprisManager::mpris_next() { ctx.commands().call(QStringLiteral("active"), {QStringLiteral("next_video")}); }
void MprisManager::mpris_previous() {
  ctx.commands().call(QStringLiteral("active"), {QStringLiteral("previous_video")});
}

void MprisManager::mpris_seek(qint64 offset_us) {
  // Read before the shift, so that the offset is not counted twice. At 3000000 us an offset of
  // -5000000 announces 0, not -2000000. The division drops parts of a millisecond, so 1500 us
  // shifts by 1 ms.
  const qint64 before = mpris_position_us();
  call_all(QStringLiteral("seek_shift_ms"), {QVariant::fromValue<qint64>(offset_us / US_PER_MS)});
  bus_->seeked(std::max<qint64>(before + offset_us, 0));
}

void MprisManager::mpris_set_position(const QString& track_path, qint64 position_us) {
  // A position meant for another video than the one named now is dropped, as the interface asks.
  const std::optional<MprisTrack> track = mpris_state().track;
  // With no named block the id is an empty string, which no real track path equals.
  if ((track ? track->id_path : QString()) != track_path || position_us < 0) return;
  if (track && track->length_us > 0 && position_us > track->length_us) return;
  call_all(QStringLiteral("seek"), {QVariant::fromValue<qint64>(position_us / US_PER_MS)});
  bus_->seeked(position_us);
}

void MprisManager::mpris_set_volume(double volume) { call_all(QStringLiteral("set_volume"), {volume}); }
void MprisManager::mpris_set_rate(double rate) {
  // A rate of 0 is a pause in the interface's terms.
  if (rate <= 0) return mpris_pause();
  call_all(QStringLiteral("set_rate"), {rate});
}

void MprisManager::mpris_raise() {
  // Clears only the minimized flag, so a maximized or full-screen window keeps that state.
  window()->setWindowState(window()->windowState() & ~Qt::WindowMinimized);
  Q_EMIT raise_requested();
}

void MprisManager::mpris_quit() {
  // The flag is raised before the timer is set and lowered when the close command returns, so Quit
  // works again if the user keeps the window open.
  if (is_quitting_) return;
  is_quitting_ = true;
  // After the bus has its answer: the unsaved-changes question waits for the user.
  QTimer::singleShot(0, this, [this] {
    ctx.commands().call(QStringLiteral("close"));
    is_quitting_ = false;
  });
}
