#include "player/managers/active_block_manager.h"

#include "player/context.h"
#include "player/video_blocks.h"
#include "utils/meta_invoke.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

#include <stdexcept>

const QStringList ActiveBlockManager::BEFORE_LOAD_OPERATIONS = {
    QStringLiteral("close"), QStringLiteral("switch_stream_quality"), QStringLiteral("reload")};

namespace {

const QString MANUAL_SEEK = QStringLiteral("manual_seek");

}  // namespace

ActiveBlockManager::ActiveBlockManager(Context& ctx, QObject* parent) : ManagerBase(ctx, parent) {
  // Read live, so a block that was deleted is never handed out.
  ctx.active_block.provide([this] { return active_.data(); });
}

VideoBlocks& ActiveBlockManager::blocks() const { return *ctx.video_blocks; }

VideoBlock* ActiveBlockManager::initialized_active() const {
  return active_ && active_->is_video_initialized() ? active_.data() : nullptr;
}

CommandMap ActiveBlockManager::commands() {
  const auto test = [](auto f) { return [f](const QVariantList&) -> QVariant { return f(); }; };
  const auto loaded_and = [this](auto f) {
    return [this, f](const QVariantList&) -> QVariant {
      VideoBlock* block = initialized_active();
      return block && f(block);
    };
  };
  return {
      {"active",
       [this](const QVariantList& a) { return cmd_active(a.value(0).toString(), a.mid(1)); }},
      {"is_active_initialized", test([this] { return initialized_active() != nullptr; })},
      {"is_active_param_set_to",
       [this](const QVariantList& a) -> QVariant { return is_active_param_set_to(a.value(0).toString(), a.value(1)); }},
      {"is_active_runtime_param_set_to",
       [this](const QVariantList& a) -> QVariant {
         return is_active_runtime_param_set_to(a.value(0).toString(), a.value(1));
       }},
      {"is_active_seekable", loaded_and([](VideoBlock* b) { return !b->is_live(); })},
      {"is_active_live", loaded_and([](VideoBlock* b) { return b->is_live(); })},
      {"is_active_local_file", loaded_and([](VideoBlock* b) { return b->is_local_file(); })},
      {"is_active_has_audio", loaded_and([](VideoBlock* b) { return !b->audio_tracks().is_empty(); })},
      {"is_active_has_subtitles", loaded_and([](VideoBlock* b) { return !b->subtitle_tracks().is_empty(); })},
      {"is_active_has_video", loaded_and([](VideoBlock* b) { return !b->video_tracks().is_empty(); })},
      {"is_active_multistream", test([this] { return active_ && active_->streams().size() > 1; })},
      {"menu_generator_stream_quality", [this](const QVariantList&) -> QVariant { return menu_generator_stream_quality(); }},
      {"menu_generator_video_track", [this](const QVariantList&) -> QVariant { return menu_generator_video_track(); }},
      {"menu_generator_audio_track", [this](const QVariantList&) -> QVariant { return menu_generator_audio_track(); }},
      {"menu_generator_subtitle_track",
       [this](const QVariantList&) -> QVariant { return menu_generator_subtitle_track(); }},
      {"next_active", test([this] { next_active(); return QVariant(); })},
      {"previous_active", test([this] { previous_active(); return QVariant(); })},
  };
}

ManagerBase::EventMap ActiveBlockManager::event_map() {
  const EventHandler follow = [this](QEvent*) { update_active_under_mouse(); return false; };
  const EventHandler reset = [this](QEvent*) { update_active_reset(); return false; };
  return {
      {QEvent::MouseMove, follow},        {QEvent::MouseButtonPress, follow}, {QEvent::MouseButtonRelease, follow},
      {QEvent::Drop, follow},             {QEvent::DragMove, follow},         {QEvent::NonClientAreaMouseMove, reset},
      {QEvent::NonClientAreaMouseButtonPress, reset},
  };
}

QVariant ActiveBlockManager::cmd_active(const QString& operation, const QVariantList& args) {
  const bool is_manual_seek = operation == MANUAL_SEEK && !args.isEmpty();
  try {
    if (!is_manual_seek &&
        !find_method(VideoBlock::staticMetaObject, QMetaMethod::Slot, operation.toLatin1(), args.size()).isValid())
      throw MetaInvokeError(
          QStringLiteral("No block operation %1 with %2 arguments").arg(operation).arg(args.size()).toStdString());
    if (!active_) return {};
    if (!active_->is_video_initialized() && !BEFORE_LOAD_OPERATIONS.contains(operation)) return {};
    // A seek command takes its own arguments as one list.
    if (is_manual_seek) {
      active_->manual_seek(args.first().toString(), args.mid(1));
      return {};
    }
    return invoke_by_name(active_, VideoBlock::staticMetaObject, QMetaMethod::Slot, operation.toLatin1(), args);
  } catch (const std::exception& e) {
    log().error(QStringLiteral("Block operation %1 failed: %2").arg(operation, QString::fromUtf8(e.what())));
    return {};
  }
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
  if (is_modal_open()) return;
  set_active(block_under_mouse());
  cmd_active(QStringLiteral("show_overlay"), {});
}

void ActiveBlockManager::update_active_reset() {
  if (is_modal_open()) return;
  set_active(nullptr);
}

void ActiveBlockManager::set_active(VideoBlock* block) {
  const QPointer<VideoBlock> old = active_;
  active_ = block;
  if (block) block->set_is_active(true);
  if (old && old != block) old->set_is_active(false);
}

void ActiveBlockManager::next_active() { step_active(1); }
void ActiveBlockManager::previous_active() { step_active(-1); }

void ActiveBlockManager::step_active(int step) {
  const VideoBlocks& all = blocks();
  if (all.isEmpty()) return;
  const int count = all.size();
  const int current = active_ ? all.index_of(active_) : -1;
  const int target = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
  set_active(all.at(target));
  cmd_active(QStringLiteral("show_overlay"), {});
}
