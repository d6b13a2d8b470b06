/*
 * Turns lists of video records into live blocks and carries operations from commands, dialogs and
 * single blocks to the whole grid. Records enter a queue in add_videos, and create_queued_blocks
 * takes them out in small batches, the later ones driven by a zero-interval timer. Nearly every
 * grid-wide action ends in cmd_all, which either seeks through the shared clock or runs the
 * operation on each block. A reload is spread over several calls: the records are kept in
 * reload_list_, the blocks are closed, and the destruction of the last one starts the refill.
 */
#include "player/managers/video_blocks_manager.h"

#include "dialogs/spinbox_input.h"
#include "dialogs/time_input.h"
#include "player/block_operation.h"
#include "player/context.h"
#include "player/managers/video_driver_manager.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Blocks made in one event-loop turn: few enough that making, wiring and first painting them
// stays well under a frame's worth of stall.
constexpr int BLOCKS_PER_TURN = 8;
// Once the players run, a turn may wait for a core many times over its own work (decoders
// starting and playing outnumber the interface thread): later turns also stop when this much
// time went by, so that the loop answers in between.
constexpr qint64 LATER_TURN_BUDGET_MS = 4;

}  // namespace

// The playback switches start from the settings but live in the shared context from then on; their
// setters below change the context only. The context also gets a pointer to blocks_, which is
// valid only as long as this manager lives.
VideoBlocksManager::VideoBlocksManager(Context& context, QObject* parent) : ManagerBase(context, parent) {
  Settings& settings = Settings::instance();
  ctx.video_blocks = &blocks_;
  ctx.seek_sync_mode = settings.value<SeekSyncMode>("playlist/seek_sync_mode");
  ctx.is_shuffle_on_load = settings.value<bool>("playlist/shuffle_on_load");
  ctx.is_disable_click_pause = settings.value<bool>("playlist/disable_click_pause");
  ctx.is_disable_wheel_seek = settings.value<bool>("playlist/disable_wheel_seek");
  // A closed block never reports a pause change: count again, so the last playing one lets the
  // display sleep when it goes.
  connect(this, &VideoBlocksManager::video_count_changed, this, &VideoBlocksManager::playing_count_change);
  // An interval of zero fires once the pending events are handled, so input and painting get their
  // turn between two batches.
  queue_timer_.setInterval(0);
  connect(&queue_timer_, &QTimer::timeout, this, [this] { create_queued_blocks(true); });
  clock_.set_active(ctx.seek_sync_mode == SeekSyncMode::PLAY_IN_STEP);
  audio_focus_.set_mode(settings.value<AudioFocusMode>("playlist/audio_follows"));
}

CommandMap VideoBlocksManager::commands() {
  const auto call = [](auto f) {
    return [f](const QVariantList&) -> QVariant {
      f();
      return {};
    };
  };
  const auto test = [](auto f) { return [f](const QVariantList&) -> QVariant { return f(); }; };
  CommandMap map = {
      {"all",
       [this](const QVariantList& a) {
         // The first argument names the operation and the rest go to it: "seek", 5000 becomes
         // cmd_all("seek", {5000}).
         cmd_all(a.value(0).toString(), a.mid(1));
         return QVariant();
       }},
      {"all_play_pause", call([this] { cmd_all_play_pause(); })},
      {"all_play", call([this] { cmd_all_play(); })},
      {"all_pause", call([this] { cmd_all_pause(); })},
      {"all_seek_timecode", call([this] { cmd_all_seek_timecode(); })},
      {"all_set_auto_reload_timer", call([this] { cmd_all_set_auto_reload_timer(); })},
      {"is_videos", test([this] { return !blocks_.isEmpty(); })},
      {"is_seek_sync_mode_set_to",
       [this](const QVariantList& a) -> QVariant { return ctx.seek_sync_mode == a.value(0).value<SeekSyncMode>(); }},
      {"set_seek_sync_mode",
       [this](const QVariantList& a) {
         set_seek_sync_mode(a.value(0).value<SeekSyncMode>());
         return QVariant();
       }},
      {"reload_all", call([this] { reload_videos(); })},
      {"shuffle_video_blocks", call([this] {
         blocks_.shuffle();
         Q_EMIT video_order_changed();
       })},
      {"is_shuffle_on_load", test([this] { return ctx.is_shuffle_on_load; })},
      {"set_shuffle_on_load",
       [this](const QVariantList& a) {
         set_shuffle_on_load(a.value(0).toBool());
         return QVariant();
       }},
      {"toggle_shuffle_on_load", call([this] { set_shuffle_on_load(!ctx.is_shuffle_on_load); })},
      {"is_disable_click_pause", test([this] { return ctx.is_disable_click_pause; })},
      {"set_disable_click_pause",
       [this](const QVariantList& a) {
         set_disable_click_pause(a.value(0).toBool());
         return QVariant();
       }},
      {"toggle_disable_click_pause", call([this] { set_disable_click_pause(!ctx.is_disable_click_pause); })},
      {"is_disable_wheel_seek", test([this] { return ctx.is_disable_wheel_seek; })},
      {"set_disable_wheel_seek",
       [this](const QVariantList& a) {
         set_disable_wheel_seek(a.value(0).toBool());
         return QVariant();
       }},
      {"toggle_disable_wheel_seek", call([this] { set_disable_wheel_seek(!ctx.is_disable_wheel_seek); })},
  };
  // Adds one query command per guard, which asks whether at least one loaded block passes it. The
  // guard is copied into the lambda, since the command runs long after this loop.
  for (const BlockGuardTests& tests : BLOCK_GUARD_TESTS)
    map.insert(tests.on_any, test([this, guard = tests.guard] { return any_initialized(guard); }));
  map.insert(step_commands());
  return map;
}

void VideoBlocksManager::cmd_all(const QString& operation, const QVariantList& args) {
  // Playing in step, a seek on all cells is one seek of the clock: the lead cell seeks as the user's
  // own, and the clock sends the others to it by their offsets at once.
  if (clock_.is_active() && VideoBlock::is_seek_command(operation)) {
    if (VideoBlock* lead = clock_.lead(ctx.active_block())) {
      // The original operation becomes the first argument: "seek" with {5000} is sent to the lead
      // as "manual_seek" with {"seek", 5000}.
      run_block_operation({lead}, QStringLiteral("manual_seek"), QVariantList{operation} + args, log());
      return;
    }
  }
  // Also reached for a seek in step when the clock has no lead. The list is a copy of the
  // pointers, so an operation that makes blocks leave blocks_ does not change it.
  run_block_operation(QList<VideoBlock*>(blocks_.begin(), blocks_.end()), operation, args, log());
}

// One playing block is enough to pause all; only when none plays does the argument become false
// and start them all. With 1 of 4 playing, the first call pauses that one and the next starts all
// 4.
void VideoBlocksManager::cmd_all_play_pause() { cmd_all(QStringLiteral("set_pause"), {!blocks_.unpaused().isEmpty()}); }
void VideoBlocksManager::cmd_all_play() { cmd_all(QStringLiteral("set_pause"), {false}); }
void VideoBlocksManager::cmd_all_pause() { cmd_all(QStringLiteral("set_pause"), {true}); }

void VideoBlocksManager::cmd_all_seek_timecode() {
  const std::optional<int> time_ms = QCustomSpinboxTimeInput::get_time_ms_int(
      window(), translate("Dialog - Enter timecode", "Enter timecode", "Header"));
  // Tests whether a time was given, not its value, so a timecode of 0 still seeks to the start.
  if (!time_ms) return;
  if (clock_.is_active()) clock_.seek_clock(*time_ms);
  else cmd_all(QStringLiteral("seek"), {static_cast<qint64>(*time_ms)});
}

void VideoBlocksManager::cmd_all_set_auto_reload_timer() {
  bool accepted = false;
  const int minutes = QCustomSpinboxInput::get_int(
      window(), translate("Dialog - Set auto reload timer", "Set auto reload timer", "Header"),
      translate("Auto Reload Timer", "Disabled"), 0, 0, 1000, 1, &accepted);
  // The flag tells a cancelled dialog from a chosen 0, so cancelling leaves the timers as they
  // are.
  if (accepted) cmd_all(QStringLiteral("set_auto_reload_timer"), {minutes});
}

// False while no block is loaded, since any_of over an empty list is false.
bool VideoBlocksManager::any_initialized(BlockGuard guard) const {
  const QList<VideoBlock*> loaded = blocks_.initialized();
  return std::any_of(loaded.begin(), loaded.end(), [guard](VideoBlock* b) { return b->can_run({guard}); });
}

// The modes exclude each other: PERCENT and TIMECODE are checked in the seek_sync slots when a
// block reports a seek, while PLAY_IN_STEP is handled by the clock, which therefore has to be
// switched along with the context.
void VideoBlocksManager::set_seek_sync_mode(SeekSyncMode mode) {
  ctx.seek_sync_mode = mode;
  clock_.set_active(mode == SeekSyncMode::PLAY_IN_STEP);
}
void VideoBlocksManager::set_shuffle_on_load(bool on) { ctx.is_shuffle_on_load = on; }
void VideoBlocksManager::set_disable_click_pause(bool on) { ctx.is_disable_click_pause = on; }
void VideoBlocksManager::set_disable_wheel_seek(bool on) { ctx.is_disable_wheel_seek = on; }

void VideoBlocksManager::add_videos(const QList<Video>& videos) {
  QList<Video> ordered = videos;
  if (ctx.is_shuffle_on_load) std::shuffle(ordered.begin(), ordered.end(), *QRandomGenerator::global());
  // Has to be read before enqueue, which fills the queue. If records were already waiting, the
  // timer is running and takes the new ones in their turn.
  const bool is_queue_idle = !blocks_.has_queued();
  const int capacity = Settings::instance().value<int>(QStringLiteral("player/max_open_videos"));
  if (const int left_out = blocks_.enqueue(ordered, capacity); left_out > 0) {
    log().warning(QStringLiteral("The grid opens at most %1 videos: %2 left out").arg(capacity).arg(left_out));
    Q_EMIT warning(translate("Warning",
                             "The grid opens at most {MAX} videos at once: {COUNT} were left out. "
                             "A playlist saved now keeps them all.")
                       .replace(QStringLiteral("{MAX}"), QString::number(capacity))
                       .replace(QStringLiteral("{COUNT}"), QString::number(left_out)));
  }
  // A short list, with nothing ahead of it, is made at once; the rest follows turn by turn.
  if (is_queue_idle) create_queued_blocks(false);
  // Counts the waiting records too, so the final size is announced once. For 20 videos added to an
  // empty grid with room for them, 8 blocks exist by now but 20 is sent; later turns make the
  // other 12.
  Q_EMIT video_count_changed(blocks_.size_with_queued());
}

void VideoBlocksManager::create_queued_blocks(bool is_later_turn) {
  QElapsedTimer spent;
  spent.start();
  for (int made = 0; made < BLOCKS_PER_TURN && blocks_.has_queued(); ++made) {
    // The budget is checked only after the first block, so every later turn makes at least one and
    // the queue drains however slow the blocks are to create.
    if (is_later_turn && made > 0 && spent.elapsed() >= LATER_TURN_BUDGET_MS) break;
    create_block(blocks_.take_queued());
  }
  // The timer repeats by itself, so it has to be stopped once the queue is empty, or it would fire
  // on every pass of the event loop.
  if (blocks_.has_queued()) queue_timer_.start();
  else queue_timer_.stop();
  // The first turn's blocks are in the grid the count's rebuild lays out.
  if (is_later_turn) Q_EMIT video_blocks_appended();
}

// The order matters: the block is counted before it exists, so its destroyed signal always has a
// matching increment, and it is wired before set_video, so signals sent while it takes its record
// are heard. It joins blocks_ last, so until then cmd_all does not reach it.
void VideoBlocksManager::create_block(const Video& video) {
  ++live_blocks_;
  auto* block = new VideoBlock(ctx, window());
  block->setAttribute(Qt::WA_DeleteOnClose);
  connect_block(block);
  clock_.add(block);
  audio_focus_.add(block);
  block->set_video(video);
  blocks_.append(block);
}

void VideoBlocksManager::connect_block(VideoBlock* block) {
  connect(block, &VideoBlock::about_to_close, this, &VideoBlocksManager::close_single);
  connect(block, &VideoBlock::is_paused_change, this, &VideoBlocksManager::playing_count_change);
  connect(block, &VideoBlock::sync_percent, this, &VideoBlocksManager::seek_sync_percent);
  connect(block, &VideoBlock::sync_time, this, &VideoBlocksManager::seek_sync_timecode);
  // The three handlers from here on act whatever the seek sync mode is, unlike sync_percent and
  // sync_time above, whose slots check it.
  connect(block, &VideoBlock::sync_percent_single, this,
          [this](double fraction) { cmd_all(QStringLiteral("seek_percent"), {fraction}); });
  connect(block, &VideoBlock::sync_time_single, this,
          [this](qint64 time_ms) { cmd_all(QStringLiteral("seek"), {time_ms}); });
  connect(block, &VideoBlock::sync_paused, this,
          [this](bool is_paused) { cmd_all(QStringLiteral("set_pause"), {is_paused}); });
  // Sent from the QObject destructor, when the VideoBlock part is already gone, so the slot takes
  // no pointer and only counts.
  connect(block, &QObject::destroyed, this, &VideoBlocksManager::block_destroyed);
}

void VideoBlocksManager::close_single(const QString& block_id) {
  if (VideoBlock* block = blocks_.by_id(block_id)) blocks_.remove(block);
  // Sent even when the id is not found; the count is read after the removal, so it no longer
  // includes the closed block.
  Q_EMIT video_count_changed(blocks_.size_with_queued());
}

// The blocks leave the collection here, but the objects may live on for a while; live_blocks_
// falls only as each is destroyed, and that is what a reload waits for.
void VideoBlocksManager::close_all() {
  cmd_all(QStringLiteral("close_silently"));
  log().debug(QStringLiteral("Clearing video blocks array"));
  blocks_.clear();
  queue_timer_.stop();
  Q_EMIT video_count_changed(0);
}

void VideoBlocksManager::block_destroyed() {
  --live_blocks_;
  if (live_blocks_ > 0) return;
  log().debug(QStringLiteral("No more live video blocks"));
  if (reload_list_) finish_reload();
}

void VideoBlocksManager::reload_videos() {
  // A set reload_list_ marks a reload under way, even when the list in it is empty. A second call
  // would replace the saved records with those of a grid that is already closing.
  if (reload_list_) {
    log().warning(QStringLiteral("Reload: operation in progress"));
    return;
  }
  // Saved before close_all, which clears the collection.
  reload_list_ = blocks_.all_videos();
  log().debug(QStringLiteral("Reload: closing all"));
  // With no live block there would be no destroyed signal to carry the reload on, so it finishes
  // at once.
  if (live_blocks_ == 0) finish_reload();
  else close_all();
}

void VideoBlocksManager::finish_reload() {
  log().debug(QStringLiteral("Reload: terminating driver"));
  // Sent while no block is alive and before new ones are made, so receivers connected directly can
  // act between the old players and the new.
  Q_EMIT reload_all_closed();
  log().debug(QStringLiteral("Reload: adding videos back"));
  // Copied out and reset before add_videos, so the reload no longer counts as under way when the
  // new blocks appear. The records take the normal way in, so the limit on open videos and the
  // shuffle setting apply to them again.
  const QList<Video> videos = *reload_list_;
  reload_list_.reset();
  if (!videos.isEmpty()) add_videos(videos);
}

// Counts afresh from blocks_ each time instead of tracking changes, so it can be called at any
// moment without drifting.
void VideoBlocksManager::playing_count_change() { Q_EMIT playings_videos_count_changed(blocks_.unpaused().size()); }

// Passes a block's seek on to the whole grid, the sending block included, as a fraction rather
// than a time; in the other modes the report is dropped.
void VideoBlocksManager::seek_sync_percent(double fraction) {
  if (ctx.seek_sync_mode == SeekSyncMode::PERCENT) cmd_all(QStringLiteral("seek_percent"), {fraction});
}

void VideoBlocksManager::seek_sync_timecode(qint64 time_ms) {
  if (ctx.seek_sync_mode == SeekSyncMode::TIMECODE) cmd_all(QStringLiteral("seek"), {time_ms});
}
