/*
 * Carries out the commands for pause, sound, speed, zoom, picture shape and tracks. Most setters
 * check the guards, bound or validate the value, write it to the block's record and pass it to the
 * video driver; the stepping commands compute a new value from the record and go through the same
 * setters. Pausing differs: set_pause only sends a request, and the record follows when
 * playback_status_changed reports the new state. A transform is stored and then applied by a
 * reload.
 */
#include "widgets/video_block.h"

#include "utils/qt_helpers.h"
#include "widgets/video_block_math.h"
#include "widgets/video_frame_vlc.h"

#include <algorithm>
#include <cmath>

namespace {

// Each step is rounded to these decimals, which keeps binary fractions from drifting over many
// steps. A step constant must not be finer than its decimals, or rounding would distort it.
constexpr int RATE_DECIMALS = 1;
constexpr int SCALE_DECIMALS = 1;
constexpr int VOLUME_DECIMALS = 2;

QString one_decimal(double value) { return QString::number(value, 'f', 1); }

}  // namespace

// The record's pause state changes only when the player confirms; until then further requests
// are dropped.
void VideoBlock::set_pause(bool is_paused) {
  if (!can_run({})) return;
  // Two quick play_pause calls on a playing video both ask for a pause, because the record still
  // says playing; the flag drops the second. A request for the state already recorded never sets
  // the flag, as no change would come to clear it.
  if (is_state_change_in_progress_ || video_params_->is_paused == is_paused) return;
  is_state_change_in_progress_ = true;
  in_progress_timer_.start();
  video_driver_->set_pause(is_paused);
}

void VideoBlock::play_pause() {
  if (!can_run({})) return;
  set_pause(!video_params_->is_paused);
}

void VideoBlock::playback_status_changed(bool is_paused) {
  // Cleared before the signal, so that a slot reacting to the new state can already send the next
  // request.
  is_state_change_in_progress_ = false;
  in_progress_timer_.stop();
  // The record may be gone by the time a report arrives; the flag, timer and signal are handled
  // all the same.
  if (video_params_) video_params_->is_paused = is_paused;
  Q_EMIT is_paused_change(is_paused);
}

void VideoBlock::mute_unmute() {
  if (!can_run({})) return;
  set_muted(!video_params_->is_muted);
}

void VideoBlock::set_muted(bool is_muted) {
  if (!can_run({Guard::Initialized})) return;
  video_params_->is_muted = is_muted;
  video_driver_->audio_set_mute(is_muted);
  Q_EMIT is_muted_change(is_muted);
}

void VideoBlock::set_volume(double volume) {
  // NaN has to be refused here because std::clamp would let it through. Infinities need no such
  // check: they end at 0.0 or 1.0.
  if (!can_run({Guard::Initialized}) || std::isnan(volume)) return;
  const double bounded = std::clamp(volume, 0.0, 1.0);
  // A volume of 0.456 is stored and sent to the driver as 0.46.
  const double rounded = video_block_math::round_to(bounded, VOLUME_DECIMALS);
  video_params_->volume = rounded;
  video_driver_->audio_set_volume(rounded);
  Q_EMIT volume_change(bounded);
}

void VideoBlock::volume_increase() {
  if (!can_run({Guard::Initialized})) return;
  set_muted(false);
  set_volume(video_block_math::stepped(video_params_->volume, VOLUME_STEP, VOLUME_DECIMALS, 0.0, 1.0));
}

void VideoBlock::volume_decrease() {
  if (!can_run({Guard::Initialized})) return;
  // Turning the volume down unmutes too, just as turning it up does.
  set_muted(false);
  set_volume(video_block_math::stepped(video_params_->volume, -VOLUME_STEP, VOLUME_DECIMALS, 0.0, 1.0));
}

void VideoBlock::rate_increase() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  set_rate(video_block_math::stepped(video_params_->rate, RATE_STEP, RATE_DECIMALS, MIN_RATE, MAX_RATE));
}

void VideoBlock::rate_decrease() {
  if (!can_run({Guard::Initialized, Guard::Seekable})) return;
  set_rate(video_block_math::stepped(video_params_->rate, -RATE_STEP, RATE_DECIMALS, MIN_RATE, MAX_RATE));
}

// Leaves the guards to set_rate and, not being silent, also shows the new speed.
void VideoBlock::rate_reset() { set_rate(1.0); }

void VideoBlock::set_rate(double rate, bool silent) {
  if (!can_run({Guard::Initialized, Guard::Seekable}) || std::isnan(rate)) return;
  // The record must stay valid for the playlist.
  const double bounded = std::clamp(rate, MIN_RATE, MAX_RATE);
  // Bounded but not rounded: within the bounds, 1.26 is stored and played as 1.26 while the text
  // shows 1.3.
  video_params_->rate = bounded;
  video_driver_->set_playback_rate(bounded);
  if (!silent) Q_EMIT info_change(QStringLiteral("Speed: ") + one_decimal(bounded));
}

void VideoBlock::scale_increase() {
  if (!can_run({Guard::WithVideoTracks, Guard::Initialized})) return;
  set_scale(video_block_math::stepped(video_params_->scale, SCALE_STEP, SCALE_DECIMALS, MIN_SCALE, MAX_SCALE));
}

void VideoBlock::scale_decrease() {
  if (!can_run({Guard::WithVideoTracks, Guard::Initialized})) return;
  set_scale(video_block_math::stepped(video_params_->scale, -SCALE_STEP, SCALE_DECIMALS, MIN_SCALE, MAX_SCALE));
}

void VideoBlock::scale_reset() { set_scale(1.0); }

void VideoBlock::set_scale(double scale, bool silent) {
  if (!can_run({Guard::WithVideoTracks, Guard::Initialized}) || std::isnan(scale)) return;
  const double bounded = std::clamp(scale, MIN_SCALE, MAX_SCALE);
  video_params_->scale = bounded;
  video_driver_->set_scale(bounded);
  if (!silent) Q_EMIT info_change(QStringLiteral("Zoom: ") + one_decimal(bounded));
}

void VideoBlock::set_aspect(VideoAspect aspect) {
  if (!can_run({Guard::WithVideoTracks})) return;
  video_params_->aspect_mode = aspect;
  video_driver_->set_aspect_ratio(aspect);
}

// A transform is a libVLC option of the frame's player, so it takes a new frame.
void VideoBlock::set_transform(VideoTransform transform) {
  if (!can_run({Guard::WithVideoTracks})) return;
  // Stored before the reload, because the driver is not told of the new value here.
  video_params_->transform = transform;
  reload();
}

void VideoBlock::set_video_track(int track_id) {
  if (!can_run({Guard::Initialized})) return;
  // At least one of picture and sound stays on. With the audio track already off, a request to
  // disable video only warns, and both record and player keep their state. set_audio_track holds
  // the mirrored check.
  if (track_id == DISABLED_TRACK && NO_TRACK.contains(video_params_->audio_track_id)) {
    warning(translate("Warning", "Cannot disable both video & audio tracks"));
    return;
  }
  // The disabled value is no entry of the track list, so it is exempt from the lookup. An id the
  // media lacks is logged and never reaches the record.
  if (track_id != DISABLED_TRACK && !video_tracks().contains(track_id)) {
    log_.warning(QStringLiteral("%1: no video track %2").arg(id_).arg(track_id));
    return;
  }
  video_params_->video_track_id = track_id;
  video_driver_->set_video_track(track_id);
}

void VideoBlock::set_audio_track(int track_id) {
  if (!can_run({Guard::Initialized})) return;
  if (track_id == DISABLED_TRACK && NO_TRACK.contains(video_params_->video_track_id)) {
    warning(translate("Warning", "Cannot disable both video & audio tracks"));
    return;
  }
  if (track_id != DISABLED_TRACK && !audio_tracks().contains(track_id)) {
    log_.warning(QStringLiteral("%1: no audio track %2").arg(id_).arg(track_id));
    return;
  }
  video_params_->audio_track_id = track_id;
  video_driver_->set_audio_track(track_id);
}

void VideoBlock::set_subtitle_track(int track_id) {
  if (!can_run({Guard::Initialized})) return;
  // Subtitles may be switched off whatever the other tracks are, so only the id is checked.
  if (track_id != DISABLED_TRACK && !subtitle_tracks().contains(track_id)) {
    log_.warning(QStringLiteral("%1: no subtitle track %2").arg(id_).arg(track_id));
    return;
  }
  video_params_->subtitle_track_id = track_id;
  video_driver_->set_subtitle_track(track_id);
}

void VideoBlock::set_audio_channel_mode(AudioChannelMode mode) {
  if (!can_run({Guard::Initialized}) || audio_tracks().is_empty()) return;
  video_params_->audio_channel_mode = mode;
  video_driver_->set_audio_channel_mode(mode);
}
