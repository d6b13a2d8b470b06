/*
 * Switches between the whole grid and a single block by hiding and showing widgets; the blocks
 * stay in the collection and keep their order. The mode flag lives in the shared context, while
 * pause_states_ holds, by block id, the pause state a hidden block returns to. Each hide is
 * preceded by pause_hidden, which may write an entry, and each show by restore_shown, which uses
 * the entry up.
 */
#include "player/managers/single_mode_manager.h"

#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "widgets/video_block.h"

#include <QMouseEvent>

namespace {

bool is_pause_background_on() {
  return Settings::instance().value<bool>(QStringLiteral("player/pause_background_videos"));
}

}  // namespace

SingleModeManager::SingleModeManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {}

VideoBlocks& SingleModeManager::blocks() const { return *ctx.video_blocks; }

bool SingleModeManager::is_single_mode() const { return ctx.is_single_mode; }

CommandMap SingleModeManager::commands() {
  const auto call = [](auto f) {
    return [f](const QVariantList&) -> QVariant {
      f();
      return {};
    };
  };
  return {
      {"toggle_single_video", call([this] { toggle_single_video(); })},
      {"next_single_video", call([this] { next_single_video(); })},
      {"previous_single_video", call([this] { previous_single_video(); })},
      {"is_single_mode", [this](const QVariantList&) -> QVariant { return is_single_mode(); }},
      {"is_more_than_one_video", [this](const QVariantList&) -> QVariant { return blocks().size() > 1; }},
  };
}

ManagerBase::EventMap SingleModeManager::event_map() {
  return {{QEvent::MouseButtonDblClick, [this](QEvent* event) {
             if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) toggle_single_video();
             return false;
           }}};
}

void SingleModeManager::toggle_single_video() {
  // With one block or none there is nothing to hide, so the mode stays as it is.
  if (blocks().size() <= 1) return;
  if (is_single_mode()) leave();
  else enter();
}

void SingleModeManager::enter() {
  ctx.is_single_mode = true;
  const bool is_pause_on = is_pause_background_on();
  const VideoBlock* active = ctx.active_block();
  for (VideoBlock* block : blocks()) {
    if (block == active) continue;
    pause_hidden(block, is_pause_on);
    block->hide();
  }
  Q_EMIT mode_changed();
}

void SingleModeManager::leave() {
  ctx.is_single_mode = false;
  const VideoBlock* active = ctx.active_block();
  for (VideoBlock* block : blocks()) {
    if (block == active) continue;
    restore_shown(block);
    block->show();
  }
  Q_EMIT mode_changed();
}

void SingleModeManager::set_video_count() {
  if (is_single_mode()) leave();
}

void SingleModeManager::next_single_video() { switch_single(1); }
void SingleModeManager::previous_single_video() { switch_single(-1); }

void SingleModeManager::switch_single(int step) {
  if (!is_single_mode()) return;
  const VideoBlocks& all = blocks();
  VideoBlock* current = nullptr;
  for (VideoBlock* block : all) {
    if (block->isVisible()) {
      current = block;
      break;
    }
  }
  if (!current) return;
  const int count = all.size();
  // Adding count keeps the left side of % from going negative: with 3 blocks, a step of -1 from
  // index 0 gives (0 - 1 + 3) % 3 = 2, the last block.
  VideoBlock* target = all.at((all.index_of(current) + step + count) % count);
  pause_hidden(current, is_pause_background_on());
  current->hide();
  restore_shown(target);
  target->show();
}

void SingleModeManager::pause_hidden(VideoBlock* block, bool is_pause_on) {
  if (!is_pause_on || !block->video_params()) return;
  // Has to be read before set_pause(true), or every block would be remembered as paused.
  pause_states_.insert(block->id(), block->video_params()->is_paused);
  block->set_pause(true);
}

void SingleModeManager::restore_shown(VideoBlock* block) {
  const auto found = pause_states_.constFind(block->id());
  // The setting is not asked again: a block paused on hiding gets its state back even if the
  // setting was turned off meanwhile, and one without an entry is left alone.
  if (found == pause_states_.constEnd()) return;
  const bool was_paused = found.value();
  pause_states_.erase(found);
  block->set_pause(was_paused);
}
