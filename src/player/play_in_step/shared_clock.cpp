/*
 * Keeps a group of video cells on one common time: a cell's place is the clock time plus its own
 * offset. A timer calls tick(), which first sorts the cells by state and decides whether a slow
 * one holds the group, then seeks or nudges each ready cell and settles its pause state. Time
 * reports from the players feed the position estimates, while a user's seek, frame step, pause or
 * speed change on one cell moves the clock and thereby the others. Clock time is computed from a
 * base and an anchor, so both must be renewed before pause, hold or speed changes.
 */
#include "player/play_in_step/shared_clock.h"

#include "player/play_in_step/step_status.h"
#include "settings/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_vlc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using std::chrono::milliseconds;

double elapsed_ms(SharedClock::TimePoint from, SharedClock::TimePoint to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool is_hold_on() { return Settings::instance().value<bool>(QStringLiteral("playlist/play_in_step_hold")); }

double ms_per_frame(const VideoBlock& block) { return block.video_driver()->get_ms_per_frame(); }

}  // namespace

SharedClock::SharedClock(QObject* parent) : QObject(parent) {
  timer_.setInterval(TICK_MS);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &SharedClock::tick);
}

SharedClock::~SharedClock() = default;

// Switching either way puts every cell back to Loading and forgets the origin, so after switching
// on, the first cell that joins sets the clock anew.
void SharedClock::set_active(bool on) {
  if (on == is_active_) return;
  is_active_ = on;
  has_origin_ = false;
  is_held_ = false;
  stepping_ = nullptr;
  for (Cell& cell : cells_) {
    // Has to come before the resets, while the nudge is still recorded, or the player would keep
    // running at the nudged speed.
    restore_rate(cell);
    cell.state = State::Loading;
    cell.report_ms.reset();
    cell.error_ms.reset();
    cell.stall_since.reset();
    cell.loading_since.reset();
    cell.is_waiting = false;
  }
  log_.info(on ? QStringLiteral("Playing in step") : QStringLiteral("Playing in step stopped"));
  if (on) {
    timer_.start();
    // Cells join at once instead of after the first timer interval.
    tick();
  } else {
    timer_.stop();
  }
}

void SharedClock::add(VideoBlock* block) {
  Cell cell;
  cell.block = block;
  cells_.push_back(cell);
  connect(block, &QObject::destroyed, this, &SharedClock::forget);
  connect(block, &VideoBlock::time_change, this, [this, block](qint64 time_ms, qint64) { on_time(block, time_ms); });
  connect(block, &VideoBlock::is_paused_change, this, [this, block](bool is_paused) { on_paused(block, is_paused); });
  connect(block, &VideoBlock::sync_time, this, [this, block](qint64 time_ms) { seek_from(block, time_ms); });
  connect(block, &VideoBlock::sync_frame_step, this, [this, block](int) { frame_step_from(block); });
}

// Called from destroyed(), when only the QObject part is left: the pointer may be compared but not
// used. The cell's own QPointer is null by then, which is why null entries are removed too.
void SharedClock::forget(const QObject* block) {
  if (stepping_ == block) stepping_ = nullptr;
  cells_.erase(
      std::remove_if(cells_.begin(), cells_.end(), [block](const Cell& c) { return c.block == block || !c.block; }),
      cells_.end());
}

// The result points into cells_, so do not keep it across add() or forget().
SharedClock::Cell* SharedClock::cell_of(const VideoBlock* block) {
  const auto found = std::find_if(cells_.begin(), cells_.end(), [block](const Cell& c) { return c.block == block; });
  return found == cells_.end() ? nullptr : &*found;
}

const SharedClock::Cell* SharedClock::cell_of(const VideoBlock* block) const {
  return const_cast<SharedClock*>(this)->cell_of(block);
}

std::vector<SharedClock::Cell*> SharedClock::ready_cells() {
  std::vector<Cell*> ready;
  for (Cell& cell : cells_)
    if (cell.state == State::Ready && cell.block) ready.push_back(&cell);
  return ready;
}

// Example: base 1000 ms, 200 ms since the anchor and speed 1.5 give 1300 ms. While paused or held
// the base alone is the time.
double SharedClock::now_ms() const {
  if (is_paused_ || is_held_) return base_ms_;
  return base_ms_ + elapsed_ms(anchor_, now_()) * rate_;
}

// Folds the time run so far into the base, using the old speed and flags, so call it before
// changing them. Without it, going from speed 1 to 2 at 10 000 ms after the anchor would make the
// clock jump to 20 000 ms.
void SharedClock::reanchor() {
  base_ms_ = now_ms();
  anchor_ = now_();
}

std::optional<double> SharedClock::error_ms(const VideoBlock* block) const {
  const Cell* cell = cell_of(block);
  return cell ? cell->error_ms : std::nullopt;
}

step_math::Target SharedClock::target_of(const Cell& cell) const {
  const VideoBlock& block = *cell.block;
  const Video& video = *block.video_params();
  // A repeated file counts as a loop even without a loop end, because its position also returns to
  // the start.
  const bool is_looping = video.loop_end.has_value() || video.repeat_mode == VideoRepeat::SINGLE_FILE;
  return step_math::cell_target(now_ms(), video.sync_offset_ms, {block.loop_start(), block.loop_end(), is_looping});
}

// Needs a report. Example: a report of 5000 ms that is 200 ms old, on a cell nudged to 1.05, gives
// 5210 ms.
double SharedClock::estimate_ms(const Cell& cell, TimePoint now) const {
  return *cell.report_ms + elapsed_ms(cell.report_at, now) * cell.nudge_rate.value_or(rate_);
}

// Reports are extrapolated only while the cell plays; a paused cell, or one without a usable
// report, answers with the block's own time.
double SharedClock::current_ms(const Cell& cell, TimePoint now) const {
  const bool is_playing = !cell.block->video_params()->is_paused;
  return is_playing && cell.report_ms ? estimate_ms(cell, now) : static_cast<double>(cell.block->time());
}

void SharedClock::on_time(VideoBlock* block, qint64 time_ms) {
  Cell* cell = cell_of(block);
  if (!is_active_ || !cell || cell->state != State::Ready) return;
  const TimePoint now = now_();
  // Reports during the settling time may still stem from before a seek and would look like a large
  // error.
  if (now < cell->settle_until || block->video_params()->is_paused) return;
  cell->stall_since.reset();
  cell->heard_at = now;
  ++cell->reports;
  // A report far from the estimate is not believed at once: it is dropped, and after another
  // settling time the next one is taken as a fresh start, with nothing to compare it to.
  if (cell->report_ms && std::abs(time_ms - estimate_ms(*cell, now)) > JUMP_MS) {
    cell->report_ms.reset();
    cell->settle_until = now + milliseconds(SETTLE_MS);
    return;
  }
  cell->report_ms = time_ms;
  cell->report_at = now;
}

// A pause state the clock did not ask for is the user's word, for the whole group.
void SharedClock::on_paused(VideoBlock* block, bool is_paused) {
  Cell* cell = cell_of(block);
  if (!is_active_ || !cell || cell->state != State::Ready || !block->isVisible()) return;
  cell->report_ms.reset();
  cell->heard_at = now_();
  // Where a player really stopped is not known exactly, so align_paused() will seek this cell once
  // the group stands still.
  cell->is_picture_unsure = is_paused;
  // The answer to the clock's own request comes late, maybe after the clock changed its mind.
  const bool is_answer = cell->requested_paused == is_paused;
  // One request accounts for one answer. Were it kept, a later pause by the user in the same
  // direction would pass for the clock's own.
  cell->requested_paused.reset();
  if (is_answer || is_paused == cell->is_desired_paused) return;
  // The others follow on the next tick, not from inside this report (a player may answer at once).
  set_paused(is_paused);
}

void SharedClock::set_paused(bool is_paused) {
  if (is_paused == is_paused_) return;
  // Must precede the change of is_paused_, since now_ms() reads that flag to know whether time has
  // been running.
  reanchor();
  is_paused_ = is_paused;
  log_.debug(QStringLiteral("Clock %1 at %2 ms").arg(is_paused ? "paused" : "playing").arg(qint64(base_ms_)));
}

// Takes a speed set on one cell over for the clock and all ready cells. The nudges are forgotten
// because they were relative to the old speed.
void SharedClock::adopt_rate(double rate) {
  reanchor();
  rate_ = rate;
  log_.debug(QStringLiteral("Clock speed %1").arg(rate));
  for (Cell* cell : ready_cells()) {
    cell->nudge_rate.reset();
    if (cell->block->video_params()->rate != rate) cell->block->set_rate(rate, true);
    // Records what the block now holds, so update_hold() does not mistake the clock's own change
    // for a new one by the user.
    cell->known_rate = cell->block->video_params()->rate;
  }
}

void SharedClock::join(Cell& cell, TimePoint now) {
  VideoBlock& block = *cell.block;
  const Video& video = *block.video_params();
  cell.state = State::Ready;
  cell.loading_since.reset();
  cell.report_ms.reset();
  cell.settle_until = now + milliseconds(SETTLE_MS);
  cell.heard_at = now;
  cell.requested_paused.reset();
  // The first cell to join defines the clock: at 12 000 ms with an offset of 2000 ms the clock
  // starts at 10 000 ms, with that cell's speed and pause state. Later cells adapt to it.
  if (!has_origin_) {
    has_origin_ = true;
    rate_ = video.rate;
    is_paused_ = video.is_paused;
    base_ms_ = static_cast<double>(block.time() - video.sync_offset_ms);
    anchor_ = now;
  }
  if (video.rate != rate_) block.set_rate(rate_, true);
  cell.known_rate = block.video_params()->rate;
  cell.is_desired_paused = video.is_paused;
  // The rest of the same tick then seeks the cell if it is more than a frame off its target.
  cell.needs_align = true;
}

// Whether some cell holds the others now; the clock stands still while one does.
bool SharedClock::update_hold(TimePoint now) {
  const bool may_hold = is_hold_on();
  bool is_holding = false;
  for (Cell& cell : cells_) {
    if (!cell.block) continue;
    VideoBlock& block = *cell.block;
    const bool is_shown = block.isVisible();
    if (!block.video_params() || !block.is_video_initialized()) {
      if (cell.state == State::Ready) restore_rate(cell);
      cell.state = State::Loading;
      // Set only once, so the limit counts from the start of loading; past it the group plays on
      // without the cell. Hidden cells hold nobody.
      if (!cell.loading_since) cell.loading_since = now;
      if (may_hold && is_shown && elapsed_ms(*cell.loading_since, now) < HOLD_LIMIT_MS) is_holding = true;
      continue;
    }
    // Live or hidden cells leave the group and join again, with a fresh alignment, once neither
    // applies.
    if (block.is_live() || !is_shown) {
      if (cell.state == State::Ready) restore_rate(cell);
      cell.state = State::Off;
      continue;
    }
    if (cell.state != State::Ready) join(cell, now);
    const Video& video = *block.video_params();
    // A speed other than the one last recorded was set outside the clock, so the whole group
    // adopts it.
    if (video.rate != cell.known_rate) adopt_rate(video.rate);
    // Buffering: playing, not settling after a seek, and no report for a while.
    const bool is_silent = !video.is_paused && !block.is_state_change_in_progress() && now >= cell.settle_until &&
                           elapsed_ms(std::max(cell.heard_at, cell.settle_until), now) > STALL_MS;
    if (!is_silent) cell.stall_since.reset();
    else if (!cell.stall_since) cell.stall_since = now;
    // A stall stops holding after the limit, but its start stays recorded, so the same stall
    // cannot hold the group a second time.
    if (may_hold && cell.stall_since && elapsed_ms(*cell.stall_since, now) < HOLD_LIMIT_MS) is_holding = true;
  }
  return is_holding;
}

void SharedClock::tick() {
  if (!is_active_) return;
  const TimePoint now = now_();
  const bool is_holding = update_hold(now);
  if (is_holding != is_held_) {
    // Renewed before the flag changes: on entering a hold it stores the time reached, on leaving
    // it restarts the anchor so that the held time is not counted.
    reanchor();
    is_held_ = is_holding;
    log_.debug(QStringLiteral("Clock %1 at %2 ms").arg(is_holding ? "held" : "released").arg(qint64(base_ms_)));
    if (!is_holding)
      for (Cell* cell : ready_cells()) cell->needs_align = true;
  }
  // Collected only now, because update_hold() has just changed the states.
  const std::vector<Cell*> ready = ready_cells();
  for (Cell* cell : ready) {
    const bool was_waiting = cell->is_waiting;
    cell->is_waiting = target_of(*cell).is_waiting;
    // Starting or ending a wait changes where the cell belongs, so its position is checked again.
    if (was_waiting != cell->is_waiting) cell->needs_align = true;
    // A held group keeps a buffering cell playing: it is the one that catches up.
    const bool is_holder = is_held_ && cell->stall_since.has_value();
    cell->is_desired_paused = is_paused_ || cell->is_waiting || (is_held_ && !is_holder);
    // A paused cell shows the picture it was sent to before it plays on.
    if (cell->needs_align) {
      cell->needs_align = false;
      // Less than one frame of difference is not visible and not worth the interruption of a seek.
      if (std::abs(current_ms(*cell, now) - target_of(*cell).time_ms) > ms_per_frame(*cell->block))
        seek_cell(*cell, now);
    } else if (!cell->is_desired_paused && !is_held_) {
      // Not done during a hold: the clock stands still then while the buffering cell runs, so the
      // difference would say nothing.
      correct(*cell, now);
    }
    reconcile_pause(*cell);
  }
  if (is_paused_ && !is_held_) align_paused(ready, now);
  if (elapsed_ms(logged_at_, now) >= LOG_EVERY_MS) log_errors(now);
}

void SharedClock::reconcile_pause(Cell& cell) {
  VideoBlock& block = *cell.block;
  if (block.video_params()->is_paused == cell.is_desired_paused || block.is_state_change_in_progress()) return;
  // Recorded before set_pause(), because the player may answer inside that call and on_paused()
  // has to recognise the answer. While a state change is running nothing is asked; a later tick
  // tries again.
  cell.requested_paused = cell.is_desired_paused;
  block.set_pause(cell.is_desired_paused);
}

// Runs once per pause: it waits until every ready cell has really stopped, and the seeks clear the
// flags that let it run.
void SharedClock::align_paused(const std::vector<Cell*>& ready, TimePoint now) {
  const auto is_unsure = [](const Cell* cell) { return cell->is_picture_unsure; };
  const auto is_stopped = [](const Cell* cell) {
    return cell->block->video_params()->is_paused && !cell->block->is_state_change_in_progress();
  };
  if (std::none_of(ready.begin(), ready.end(), is_unsure) || !std::all_of(ready.begin(), ready.end(), is_stopped))
    return;
  int sought = 0;
  for (Cell* cell : ready) {
    const bool is_off = std::abs(cell->block->time() - target_of(*cell).time_ms) > ms_per_frame(*cell->block);
    // An unsure cell is sought even when its time looks right, as that time may not match the
    // picture shown.
    if (!cell->is_picture_unsure && !is_off) continue;
    seek_cell(*cell, now);
    ++sought;
  }
  log_.debug(QStringLiteral("Paused cells aligned at %1 ms: %2 of %3 sought")
                 .arg(qint64(base_ms_))
                 .arg(sought)
                 .arg(ready.size()));
}

// Drops everything known about the old position, since an old report or error would trigger
// another correction. Until the settling time is over, on_time() and correct() leave the cell
// alone.
void SharedClock::seek_cell(Cell& cell, TimePoint now) {
  cell.is_picture_unsure = false;
  restore_rate(cell);
  cell.report_ms.reset();
  cell.error_ms.reset();
  cell.stall_since.reset();
  cell.settle_until = now + milliseconds(SETTLE_MS);
  cell.block->seek(target_of(cell).time_ms);
}

void SharedClock::restore_rate(Cell& cell) {
  if (!cell.nudge_rate) return;
  cell.nudge_rate.reset();
  // Goes to the player and not through the block's set_rate(): the block's own rate must stay the
  // user's speed, as update_hold() compares it.
  if (cell.block && cell.block->video_driver()) cell.block->video_driver()->set_playback_rate(rate_);
}

void SharedClock::correct(Cell& cell, TimePoint now) {
  VideoBlock& block = *cell.block;
  if (now < cell.settle_until || !cell.report_ms || block.video_params()->is_paused) return;
  const step_math::Target target = target_of(cell);
  const Video& video = *block.video_params();
  const bool is_looping = video.loop_end.has_value() || video.repeat_mode == VideoRepeat::SINGLE_FILE;
  // The loop length lets the error be measured across the seam. In a loop of 10 000 ms, a cell at
  // 9950 ms with a target of 50 ms would otherwise seem 9900 ms off, though only 100 ms separate
  // them.
  const std::optional<qint64> loop_ms =
      is_looping ? std::optional<qint64>(block.loop_end() - block.loop_start()) : std::nullopt;
  const double error = step_math::wrapped_error(estimate_ms(cell, now) - target.time_ms, loop_ms);
  cell.error_ms = error;
  const step_math::Correction fix = step_math::correct(error, rate_, ms_per_frame(block), cell.nudge_rate.has_value());
  switch (fix.kind) {
    case step_math::Kind::Seek:
      log_.info(QStringLiteral("%1 is %2 ms off: seeking").arg(block.id()).arg(qint64(error)));
      // Shown before the seek, which clears the error that the text reports.
      show_status(cell, now, true);
      seek_cell(cell, now);
      return;
    case step_math::Kind::Nudge:
      // Ticks come often, so the player is told only when the nudge speed really changes.
      if (cell.nudge_rate != fix.rate) {
        cell.nudge_rate = fix.rate;
        block.video_driver()->set_playback_rate(fix.rate);
      }
      show_status(cell, now, false);
      return;
    case step_math::Kind::Keep: restore_rate(cell); return;
  }
}

void SharedClock::show_status(Cell& cell, TimePoint now, bool is_forced) {
  // Limits the messages of a nudged cell, which would otherwise come with every tick.
  if (!is_forced && elapsed_ms(cell.status_at, now) < STATUS_EVERY_MS) return;
  cell.status_at = now;
  Q_EMIT cell.block->info_change(step_status::text(cell.block->video_params()->sync_offset_ms, cell.error_ms));
}

// Each cell's error and how many time reports it sent since the last line.
void SharedClock::log_errors(TimePoint now) {
  const double seconds = elapsed_ms(logged_at_, now) / 1000.0;
  logged_at_ = now;
  const bool is_logged = log_.is_enabled_for(log_level::DEBUG);
  QStringList parts;
  for (Cell& cell : cells_) {
    // Taken and zeroed even when nothing is logged, so a later line does not count old reports.
    // Example: 12 reports in 5 s are shown as 2.4/s.
    const int reports = std::exchange(cell.reports, 0);
    if (!is_logged || cell.state != State::Ready || !cell.block) continue;
    const QString error = cell.error_ms ? QString::number(qint64(*cell.error_ms)) : QStringLiteral("-");
    parts << QStringLiteral("%1 %2 (%3/s)").arg(cell.block->id(), error, QString::number(reports / seconds, 'f', 1));
  }
  if (is_logged)
    log_.debug(QStringLiteral("Clock %1 ms, errors: %2").arg(qint64(now_ms())).arg(parts.join(QStringLiteral(", "))));
}

void SharedClock::seek_from(VideoBlock* origin, qint64 time_ms) {
  Cell* from = cell_of(origin);
  if (!is_active_ || !from || from->state != State::Ready) return;
  // After a frame step, the next time sync from the same block belongs to that step, for which the
  // clock has already been set; it is swallowed once.
  if (stepping_ == origin) {
    stepping_ = nullptr;
    return;
  }
  const TimePoint now = now_();
  // Example: a seek to 30 000 ms on a cell with offset -500 ms puts the clock at 30 500 ms. The
  // origin is already on its way there, so only the others are sought.
  base_ms_ = static_cast<double>(time_ms - origin->video_params()->sync_offset_ms);
  anchor_ = now;
  from->report_ms.reset();
  from->settle_until = now + milliseconds(SETTLE_MS);
  for (Cell* cell : ready_cells())
    if (cell != from) seek_cell(*cell, now);
}

void SharedClock::frame_step_from(VideoBlock* origin) {
  Cell* from = cell_of(origin);
  if (!is_active_ || !from || from->state != State::Ready) return;
  stepping_ = origin;
  const TimePoint now = now_();
  base_ms_ = static_cast<double>(origin->time() - origin->video_params()->sync_offset_ms);
  anchor_ = now;
  // The user has just chosen this picture, so align_paused() must not move it.
  from->is_picture_unsure = false;
  for (Cell* cell : ready_cells())
    if (cell != from) seek_cell(*cell, now);
}

// Takes clock time, not a position in one video, so every ready cell is sought, each to its own
// offset.
void SharedClock::seek_clock(qint64 clock_ms) {
  if (!is_active_) return;
  const TimePoint now = now_();
  base_ms_ = static_cast<double>(clock_ms);
  anchor_ = now;
  for (Cell* cell : ready_cells()) seek_cell(*cell, now);
}

// Falls back to the first ready cell when the preferred one is not ready; null when the clock is
// off or no cell is ready.
VideoBlock* SharedClock::lead(VideoBlock* preferred) const {
  if (!is_active_) return nullptr;
  const Cell* chosen = cell_of(preferred);
  if (chosen && chosen->state == State::Ready) return preferred;
  const auto first =
      std::find_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.state == State::Ready && c.block; });
  return first == cells_.end() ? nullptr : first->block.data();
}

void SharedClock::shift_offset(VideoBlock* block, qint64 delta_ms) {
  if (!block || !block->video_params()) return;
  set_offset(block, block->video_params()->sync_offset_ms + delta_ms);
}

void SharedClock::shift_offset_frames(VideoBlock* block, int frames) {
  if (!block || !block->video_params() || !block->video_driver()) return;
  // Example: 3 frames of 40 ms shift the offset by 120 ms, and -2 frames by -80 ms.
  shift_offset(block, static_cast<qint64>(frames) * block->video_driver()->get_ms_per_frame());
}

void SharedClock::set_offset(VideoBlock* block, qint64 offset_ms) {
  if (!block || !block->video_params()) return;
  block->set_sync_offset(offset_ms);
  // Reads the value back from the block, so the log shows what was stored and not what was asked
  // for.
  log_.info(QStringLiteral("%1: offset %2 ms").arg(block->id()).arg(block->video_params()->sync_offset_ms));
  Cell* cell = cell_of(block);
  if (!cell || cell->state != State::Ready) {
    Q_EMIT block->info_change(step_status::text(block->video_params()->sync_offset_ms, std::nullopt));
    return;
  }
  const TimePoint now = now_();
  // The clock stays where it is and the cell moves to its new place.
  if (is_active_) seek_cell(*cell, now);
  show_status(*cell, now, true);
}

// Makes each cell's present position its offset and sets the clock to zero. Cells at 4000 and 9500
// ms get those numbers as offsets, so their targets are where they already are and no seek is
// needed. One common instant is used for all, or the estimates of playing cells would drift apart
// during the loop.
void SharedClock::align_here() {
  const TimePoint now = now_();
  for (Cell* cell : ready_cells()) {
    cell->block->set_sync_offset(std::llround(current_ms(*cell, now)));
    show_status(*cell, now, true);
  }
  base_ms_ = 0;
  anchor_ = now;
  log_.info(QStringLiteral("Aligned here: the cells' pictures are time zero"));
}
