/*
 * Works out for each cell whether it should be heard and tells its player only when that differs
 * from what was sent last. Changes of mode, pointer, choice or single mode end in apply(), which
 * goes over the cells again. The remembered values in sent_muted_ must be dropped whenever a
 * player may have been told something else.
 */
#include "player/play_in_step/audio_focus.h"

#include "widgets/video_block.h"
#include "widgets/video_frame_vlc.h"

AudioFocus::AudioFocus(QObject* parent) : QObject(parent) {}

void AudioFocus::set_mode(AudioFocusMode mode) {
  mode_ = mode;
  log_.info(QStringLiteral("Audio follows: %1").arg(enum_stored(mode)));
  apply();
}

void AudioFocus::add(VideoBlock* block) {
  blocks_.append(block);
  connect(block, &QObject::destroyed, this, &AudioFocus::forget_destroyed);
  // The block's own mute, and a load, send its flag to the player: focus is laid over it again.
  connect(block, &VideoBlock::is_muted_change, this, [this, block](bool) {
    sent_muted_.remove(block);
    apply_to(block);
    log_audible();
  });
  if (block->is_active()) pointer_ = block;
}

void AudioFocus::forget_destroyed(QObject* block) {
  // QPointers to the dying block are already null when destroyed() is emitted, so removing the
  // null entries removes it. The argument serves only as a hash key, since its VideoBlock part is
  // gone.
  blocks_.removeAll(QPointer<VideoBlock>());
  sent_muted_.remove(block);
  apply();
}

// The choice is kept in every mode, but is_focused() looks at it only in CHOSEN outside single
// mode.
void AudioFocus::choose(VideoBlock* block) {
  if (!block) return;
  chosen_ = block;
  apply();
}

void AudioFocus::set_pointer(VideoBlock* block) {
  if (!block || block == pointer_) return;
  pointer_ = block;
  if (mode_ != AudioFocusMode::ALL) apply();
}

void AudioFocus::set_single_mode(bool is_single_mode) {
  is_single_mode_ = is_single_mode;
  // The other modes do not depend on single mode, so nothing needs sending for them.
  if (mode_ == AudioFocusMode::CHOSEN) apply();
}

bool AudioFocus::is_focused(const VideoBlock* block) const {
  switch (mode_) {
    case AudioFocusMode::ALL: return true;
    case AudioFocusMode::POINTER: return block == pointer_;
    case AudioFocusMode::CHOSEN:
      if (is_single_mode_) return block->is_active();
      // Until a cell is chosen, the first one is heard.
      return chosen_ ? block == chosen_ : (!blocks_.isEmpty() && blocks_.first() == block);
  }
  return true;
}

bool AudioFocus::is_audible(const VideoBlock* block) const {
  return block->video_params() && !block->video_params()->is_muted && is_focused(block);
}

void AudioFocus::apply_to(VideoBlock* block) {
  // A cell without a ready player is skipped and nothing is recorded, so it still gets its state
  // on a later call.
  if (!block->video_params() || !block->is_video_initialized()) return;
  const bool is_muted = !is_audible(block);
  const auto sent = sent_muted_.constFind(block);
  // Example: an unmuted cell that loses focus gets mute = true once, and further calls send
  // nothing until it is focused again.
  if (sent != sent_muted_.constEnd() && *sent == is_muted) return;
  sent_muted_.insert(block, is_muted);
  block->video_driver()->audio_set_mute(is_muted);
}

void AudioFocus::apply() {
  for (VideoBlock* block : blocks_)
    if (block) apply_to(block);
  log_audible();
}

void AudioFocus::log_audible() {
  QStringList audible;
  for (VideoBlock* block : blocks_)
    if (block && block->is_video_initialized() && is_audible(block)) audible << block->title().value_or(block->id());
  // apply() runs often, so a line is written only when the list of audible cells differs from the
  // last one logged.
  if (audible == logged_audible_) return;
  logged_audible_ = audible;
  log_.info(QStringLiteral("Audible: %1").arg(audible.isEmpty() ? QStringLiteral("none") : audible.join(", ")));
}
