/*
 * Moves the playback position and keeps it inside the loop range. Named commands go through a
 * table to the seek methods, which turn fractions, percents, shifts and frame steps into
 * milliseconds and end in seek; that tells the driver and records the new time at once.
 * manual_seek wraps such a command and then emits the signals that let other blocks follow. In the
 * other direction, time_changed takes in a reported time, records it through set_time and seeks or
 * runs the loop end action when it has left the range.
 */
#include "widgets/video_block.h"

#include "dialogs/time_input.h"
#include "params/constants.h"
#include "player/commands.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block_math.h"
#include "widgets/video_frame_vlc.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

// Percent positions beyond these are outside any media and end at the loop start anyway.
constexpr double LOWEST_FRACTION = -1.0;
constexpr double HIGHEST_FRACTION = 2.0;

const QString NEXT_FRAME = QStringLiteral("next_frame");
const QString PREVIOUS_FRAME = QStringLiteral("previous_frame");

qint64 ms_argument(const QString& command, const QVariantList& args) {
  bool ok = false;
  // An empty list gives an invalid QVariant, so a missing argument throws just like one that
  // cannot be converted.
  const qint64 value = args.value(0).toLongLong(&ok);
  if (!ok) throw CommandError(QStringLiteral("%1 needs a whole number").arg(command).toStdString());
  return value;
}

double real_argument(const QString& command, const QVariantList& args) {
  bool ok = false;
  const double value = args.value(0).toDouble(&ok);
  if (!ok) throw CommandError(QStringLiteral("%1 needs a number").arg(command).toStdString());
  return value;
}

}  // namespace

qint64 VideoBlock::time() const { return video_params_ ? video_params_->current_position : 0; }

double VideoBlock::position() const {
  const qint64 length = media_length();
  const qint64 now = time();
  return now == 0 || length <= 0 ? 0.0 : static_cast<double>(now) / length;
}

qint64 VideoBlock::loop_start() const {
  return video_params_ && video_params_->loop_start ? *video_params_->loop_start : 0;
}

qint64 VideoBlock::loop_end() const {
  if (video_params_ && video_params_->loop_end) return *video_params_->loop_end;
  // Negative when the media is shorter than the margin or its length is still 0. Callers must
  // therefore cope with an end before the start.
  return media_length() - constants::VIDEO_END_LOOP_MARGIN_MS;
}

double VideoBlock::fraction_of_length(qint64 time_ms) const {
  const qint64 length = media_length();
  return length > 0 ? static_cast<double>(time_ms) / length : 0.0;
}

void VideoBlock::set_time(qint64 time_ms) {
  if (!can_run({Guard::Initialized})) return;
  // A live stream leaves the stored position alone, though the signal below still carries its
  // time.
  if (!is_live_) video_params_->current_position = time_ms;
  Q_EMIT time_change(time_ms, media_length());
}

void VideoBlock::seek(qint64 time_ms) {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  // A time outside the range goes to the loop start, not to the nearer end: with a loop from 10000
  // to 20000, 25000 becomes 10000. Both ends themselves are accepted.
  if (time_ms < loop_start() || time_ms > loop_end()) time_ms = loop_start();
  video_driver_->set_time(time_ms);
  // Shown at once, before the player confirms.
  set_time(time_ms);
}

void VideoBlock::seek_percent(double fraction) {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  // NaN would pass through std::clamp, and to_ms would then return an empty optional that must not
  // be dereferenced below.
  if (std::isnan(fraction)) return;
  const double bounded = std::clamp(fraction, LOWEST_FRACTION, HIGHEST_FRACTION);
  // Takes a fraction, unlike seek_shift_percent with its whole percents: 0.5 of 60000 ms seeks to
  // 30000.
  seek(*video_block_math::to_ms(bounded * media_length()));
}

void VideoBlock::seek_shift_percent(int percent) {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  // Dividing by 100.0 keeps the fraction; an integer division would turn every shift below 100
  // percent into 0.
  seek_shift_ms(*video_block_math::to_ms(percent / 100.0 * media_length()));
}

void VideoBlock::seek_shift_ms(qint64 shift_ms) {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  seek(video_block_math::shift_in_loop(time(), shift_ms, loop_start(), loop_end()));
}

void VideoBlock::seek_random() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  const qint64 start = loop_start();
  const qint64 end = loop_end();
  // An empty range leaves only its start.
  if (end <= start) {
    seek(start);
    return;
  }
  // Draws from both ends inclusive, which seek accepts. The distribution requires a start not
  // above the end, hence the early return.
  std::uniform_int_distribution<qint64> draw(start, end);
  seek(draw(*QRandomGenerator::global()));
}

void VideoBlock::step_frame(int frames) {
  if (!can_run({Guard::WithVideoTracks, Guard::Seekable, Guard::Initialized})) return;
  // The first step on a playing video only pauses it.
  if (!video_params_->is_paused) {
    set_pause(true);
    return;
  }
  // A step back is a negative shift: at 40 ms per frame, previous_frame shifts by -40. Near the
  // loop's ends it wraps like other shifts.
  seek_shift_ms(static_cast<qint64>(frames) * video_driver_->get_ms_per_frame());
}

void VideoBlock::next_frame() { step_frame(1); }

void VideoBlock::previous_frame() { step_frame(-1); }

namespace {

using SeekRun = std::function<void(VideoBlock&, const QString&, const QVariantList&)>;

// The seeks a user asks for by name, each with its own arguments.
const QHash<QString, SeekRun>& seek_commands() {
  static const QHash<QString, SeekRun> seeks = {
      {QStringLiteral("seek"),
       [](VideoBlock& b, const QString& c, const QVariantList& a) { b.seek(ms_argument(c, a)); }},
      {QStringLiteral("seek_percent"),
       [](VideoBlock& b, const QString& c, const QVariantList& a) { b.seek_percent(real_argument(c, a)); }},
      {QStringLiteral("seek_shift_percent"),
       [](VideoBlock& b, const QString& c, const QVariantList& a) {
         b.seek_shift_percent(static_cast<int>(ms_argument(c, a)));
       }},
      {QStringLiteral("seek_shift_ms"),
       [](VideoBlock& b, const QString& c, const QVariantList& a) { b.seek_shift_ms(ms_argument(c, a)); }},
      {QStringLiteral("seek_random"), [](VideoBlock& b, const QString&, const QVariantList&) { b.seek_random(); }},
      {NEXT_FRAME, [](VideoBlock& b, const QString&, const QVariantList&) { b.next_frame(); }},
      {PREVIOUS_FRAME, [](VideoBlock& b, const QString&, const QVariantList&) { b.previous_frame(); }},
  };
  return seeks;
}

}  // namespace

bool VideoBlock::is_seek_command(const QString& command) { return seek_commands().contains(command); }

// Sends no sync signals; user actions that other blocks should follow go through manual_seek.
void VideoBlock::run_seek_command(const QString& command, const QVariantList& args) {
  const auto found = seek_commands().constFind(command);
  if (found == seek_commands().constEnd())
    throw CommandError(QStringLiteral("Unknown seek command ").append(command).toStdString());
  found.value()(*this, command, args);
}

void VideoBlock::manual_seek(const QString& command, const QVariantList& args) {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  // Read before the command runs, since a frame step on a playing video asks for a pause.
  const bool was_paused = video_params_->is_paused;
  run_seek_command(command, args);
  // A frame step pauses every block, whatever the seek-sync mode.
  const bool is_frame_step = (command == NEXT_FRAME || command == PREVIOUS_FRAME) && !video_tracks().is_empty();
  if (is_frame_step) Q_EMIT sync_paused(true);
  // A block that was playing has only been paused by the command, so the others are paused but not
  // stepped.
  if (is_frame_step && was_paused) Q_EMIT sync_frame_step(command == NEXT_FRAME ? 1 : -1);
  // seek has already recorded the target, so position() needs no answer from the player. With a
  // length of 200000, a 5 percent shift from 40000 lands on 50000 and sends 0.25 and 50000,
  // provided the loop range contains it.
  Q_EMIT sync_percent(position());
  Q_EMIT sync_time(static_cast<qint64>(media_length() * position()));
}

void VideoBlock::sync_others_percent() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  Q_EMIT sync_percent_single(position());
}

void VideoBlock::sync_others_time() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  Q_EMIT sync_time_single(static_cast<qint64>(media_length() * position()));
}

void VideoBlock::seek_timecode() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  const std::optional<int> time_ms = QCustomSpinboxTimeInput::get_time_ms_int(
      parentWidget(), translate("Dialog - Enter timecode", "Enter timecode", "Header"));
  if (!time_ms) return;
  // Goes through manual_seek so that other blocks can follow, and so that the guards are checked
  // again after the dialog.
  manual_seek(QStringLiteral("seek"), {static_cast<qint64>(*time_ms)});
}

void VideoBlock::time_changed(qint64 time_ms) {
  if (!can_run({Guard::Initialized})) return;
  set_time(time_ms);
  if (is_live_) return;
  // A time slightly before the start is tolerated, so a seek that lands a little early does not
  // set off another one. Past the end, the repeat mode decides what happens.
  if (time_ms < loop_start() - LOOP_START_TOLERANCE_MS) seek(loop_start());
  else if (time_ms > loop_end()) loop_end_action();
}
