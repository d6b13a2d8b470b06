/*
 * Keeps one active block and routes named commands to it. Mouse and drag events pick the block
 * under the pointer, events on the window frame clear it, and the next and previous commands step
 * through the block list; these paths meet in set_active, which updates the blocks' flags and
 * emits the change signal. The block is held in a QPointer, which turns null once the block is
 * deleted, so each use checks it first.
 */
#include "player/managers/active_block_manager.h"

#include "params/block_guard.h"
#include "player/block_operation.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

#include <stdexcept>

const QStringList ActiveBlockManager::BEFORE_LOAD_OPERATIONS = {
    QStringLiteral("close"), QStringLiteral("switch_stream_quality"), QStringLiteral("reload"),
    QStringLiteral("show_overlay")};

ActiveBlockManager::ActiveBlockManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {
  // Read live, so a block that was deleted is never handed out.
  ctx.active_block.provide([this] { return active_.data(); });
}

VideoBlocks& ActiveBlockManager::blocks() const { return *ctx.video_blocks; }

// Null both when no block is active and when its video is not initialized yet, so callers need a
// single check.
VideoBlock* ActiveBlockManager::initialized_active() const {
  return active_ && active_->is_video_initialized() ? active_.data() : nullptr;
}

CommandMap ActiveBlockManager::commands() {
  const auto test = [](auto f) { return [f](const QVariantList&) -> QVariant { return f(); }; };
  // Answers false without calling f unless the active block has an initialized video, so f never
  // receives null.
  const auto loaded_and = [this](auto f) {
    return [this, f](const QVariantList&) -> QVariant {
      VideoBlock* block = initialized_active();
      return block && f(block);
    };
  };
  // For "active" the first argument names the operation and the rest are passed on:
  // ("set_video_track", 2) runs set_video_track with the list {2}.
  CommandMap map = {
      {"active", [this](const QVariantList& a) { return cmd_active(a.value(0).toString(), a.mid(1)); }},
      {"is_active_param_set_to",
       [this](const QVariantList& a) -> QVariant { return is_active_param_set_to(a.value(0).toString(), a.value(1)); }},
      {"is_active_runtime_param_set_to",
       [this](const QVariantList& a) -> QVariant {
         return is_active_runtime_param_set_to(a.value(0).toString(), a.value(1));
       }},
      {"is_active_has_subtitles", loaded_and([](VideoBlock* b) { return !b->subtitle_tracks().is_empty(); })},
      {"is_active_multistream", test([this] { return active_ && active_->streams().size() > 1; })},
      {"menu_generator_stream_quality",
       [this](const QVariantList&) -> QVariant { return menu_generator_stream_quality(); }},
      {"menu_generator_video_track", [this](const QVariantList&) -> QVariant { return menu_generator_video_track(); }},
      {"menu_generator_audio_track", [this](const QVariantList&) -> QVariant { return menu_generator_audio_track(); }},
      {"menu_generator_subtitle_track",
       [this](const QVariantList&) -> QVariant { return menu_generator_subtitle_track(); }},
      {"next_active", test([this] {
         next_active();
         return QVariant();
       })},
      {"previous_active", test([this] {
         previous_active();
         return QVariant();
       })},
  };
  // Adds one command per guard. The lambda keeps its own copy of the guard because it is called
  // long after the loop has ended.
  for (const BlockGuardTests& tests : BLOCK_GUARD_TESTS)
    map.insert(tests.on_active, loaded_and([guard = tests.guard](VideoBlock* b) { return b->can_run({guard}); }));
  return map;
}

ManagerBase::EventMap ActiveBlockManager::event_map() {
  // Returning false leaves the event to the other filters and to the window itself.
  const EventHandler follow = [this](QEvent*) {
    update_active_under_mouse();
    return false;
  };
  // Non-client events come from the title bar or frame, where the pointer is over no block.
  const EventHandler reset = [this](QEvent*) {
    update_active_reset();
    return false;
  };
  return {
      {QEvent::MouseMove, follow},
      {QEvent::MouseButtonPress, follow},
      {QEvent::MouseButtonRelease, follow},
      {QEvent::Drop, follow},
      {QEvent::DragMove, follow},
      {QEvent::NonClientAreaMouseMove, reset},
      {QEvent::NonClientAreaMouseButtonPress, reset},
  };
}

// While the video is not initialized, only the operations in BEFORE_LOAD_OPERATIONS get a target.
// Otherwise the list stays empty, and run_block_operation is still called with it and supplies the
// result.
QVariant ActiveBlockManager::cmd_active(const QString& operation, const QVariantList& args) {
  QList<VideoBlock*> targets;
  if (active_ && (active_->is_video_initialized() || BEFORE_LOAD_OPERATIONS.contains(operation)))
    targets.append(active_);
  return run_block_operation(targets, operation, args, log());
}

bool ActiveBlockManager::is_active_param_set_to(const QString& field, const QVariant& value) const {
  if (!active_ || !active_->video_params()) return false;
  try {
    return active_->video_params()->field(field) == value;
  } catch (const std::invalid_argument& e) {
    log().error(QString::fromUtf8(e.what()));
    return false;
  }
}

bool ActiveBlockManager::is_active_runtime_param_set_to(const QString& attribute, const QVariant& value) const {
  if (!active_) return false;
  // QObject::property returns an invalid QVariant for an unknown name, which is how a mistyped
  // attribute is told from a value that merely differs.
  const QVariant current = active_->property(attribute.toLatin1().constData());
  if (!current.isValid()) {
    log().error(QStringLiteral("No block attribute %1").arg(attribute));
    return false;
  }
  return current == value;
}

VideoBlock* ActiveBlockManager::block_under_mouse() const {
  for (VideoBlock* block : blocks())
    if (block->isVisible() && block->is_under_cursor()) return block;
  return nullptr;
}

void ActiveBlockManager::update_active_under_mouse() {
  // An open modal freezes the choice, so moving the pointer across the window cannot change the
  // block being acted on.
  if (is_modal_open()) return;
  set_active(block_under_mouse());
  cmd_active(QStringLiteral("show_overlay"), {});
}

void ActiveBlockManager::update_active_reset() {
  if (is_modal_open()) return;
  set_active(nullptr);
}

// The member changes before the flags, so code that runs on a flag change already reads the new
// active block. The signal comes last and only on a real change, though set_is_active(true) is
// repeated for a block that stays active.
void ActiveBlockManager::set_active(VideoBlock* block) {
  const QPointer<VideoBlock> old = active_;
  active_ = block;
  if (block) block->set_is_active(true);
  if (old && old != block) old->set_is_active(false);
  if (old != block) Q_EMIT active_block_changed();
}

void ActiveBlockManager::next_active() { step_active(1); }
void ActiveBlockManager::previous_active() { step_active(-1); }

// Steps through the list and wraps at both ends. With 4 blocks, going back from 0 gives (0 - 1 +
// 4) % 4 = 3 and going on from 3 gives (3 + 1 + 4) % 4 = 0; adding count keeps the left operand of
// % from being negative. With no active block, next starts at 0 and previous at 3.
void ActiveBlockManager::step_active(int step) {
  const VideoBlocks& all = blocks();
  if (all.isEmpty()) return;
  const int count = all.size();
  const int current = active_ ? all.index_of(active_) : -1;
  const int target = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
  set_active(all.at(target));
  cmd_active(QStringLiteral("show_overlay"), {});
}
