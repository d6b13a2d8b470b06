/*
 * Binds command names to calls on the shared clock and the audio focus, and passes changes of
 * single mode and active block on to the focus. Commands wrapped in on_active work on the active
 * block and do nothing without one; the others go straight to the clock, the focus or the offset
 * dialog. Arguments are read with value(0), so a missing one becomes the type's default, such as a
 * shift of 0, and is not an error.
 */
#include "dialogs/spinbox_input.h"
#include "player/context.h"
#include "player/managers/video_blocks_manager.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

// The commands of playing in step (offsets of the cell under the pointer, aligning) and of the
// audio focus. They act on the active block where they name one.
CommandMap VideoBlocksManager::step_commands() {
  // Takes f by value because the returned command outlives this call. The result is an invalid
  // QVariant with or without an active block, so a caller cannot tell that nothing was done.
  const auto on_active = [this](auto f) {
    return [this, f](const QVariantList& a) -> QVariant {
      if (VideoBlock* block = ctx.active_block()) f(block, a);
      return {};
    };
  };
  return {
      {"shift_sync_offset",
       on_active([this](VideoBlock* b, const QVariantList& a) { clock_.shift_offset(b, a.value(0).toLongLong()); })},
      {"shift_sync_offset_frames",
       on_active([this](VideoBlock* b, const QVariantList& a) { clock_.shift_offset_frames(b, a.value(0).toInt()); })},
      {"ask_sync_offset",
       [this](const QVariantList&) -> QVariant {
         ask_sync_offset();
         return {};
       }},
      {"align_here",
       [this](const QVariantList&) -> QVariant {
         clock_.align_here();
         return {};
       }},
      {"is_play_in_step", [this](const QVariantList&) -> QVariant { return clock_.is_active(); }},
      {"choose_audio_cell", on_active([this](VideoBlock* b, const QVariantList&) { audio_focus_.choose(b); })},
      {"set_audio_follows",
       [this](const QVariantList& a) -> QVariant {
         set_audio_follows(a.value(0).value<AudioFocusMode>());
         return {};
       }},
      {"is_audio_follows_set_to",
       [this](const QVariantList& a) -> QVariant { return audio_focus_.mode() == a.value(0).value<AudioFocusMode>(); }},
  };
}

void VideoBlocksManager::ask_sync_offset() {
  VideoBlock* block = ctx.active_block();
  if (!block || !block->video_params()) return;
  bool accepted = false;
  const int offset_ms = QCustomSpinboxInput::get_int(
      window(), translate("Dialog - Set offset", "Offset to the shared clock (ms)"), std::nullopt,
      static_cast<int>(block->video_params()->sync_offset_ms), -static_cast<int>(MAX_SYNC_OFFSET_MS),
      static_cast<int>(MAX_SYNC_OFFSET_MS), 100, &accepted);
  // Cancelling leaves the offset alone. Accepting an unchanged number still goes through
  // set_offset(), which seeks a ready cell again.
  if (accepted) clock_.set_offset(block, offset_ms);
}

void VideoBlocksManager::set_audio_follows(AudioFocusMode mode) {
  Settings::instance().set(QStringLiteral("playlist/audio_follows"), QVariant::fromValue(mode));
  audio_focus_.set_mode(mode);
}

// The flag is read here and not passed in, so the context must hold the new mode before this is
// called.
void VideoBlocksManager::single_mode_changed() { audio_focus_.set_single_mode(ctx.is_single_mode); }

// With no active block this hands over null, which set_pointer() ignores, so the focus stays where
// it was.
void VideoBlocksManager::active_block_changed() { audio_focus_.set_pointer(ctx.active_block()); }
