#pragma once

#include "player/manager_base.h"

#include <QPointer>
#include <QVariant>
#include <QVariantList>

class VideoBlock;
class VideoBlocks;

// Tracks the block that commands act on (the one under the pointer, or the one stepped to with the
// keyboard), runs block operations on it and answers the menus' questions about it.
class ActiveBlockManager : public ManagerBase {
  Q_OBJECT
 public:
  // Operations that run on a block whose video has not loaded yet.
  static const QStringList BEFORE_LOAD_OPERATIONS;

  ActiveBlockManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  EventMap event_map() override;

  // Runs a block operation by name (run_block_operation) on the active block; invalid when there is
  // none, when the operation must wait for the video to load, or when it is refused.
  QVariant cmd_active(const QString& operation, const QVariantList& args);
  bool is_active_param_set_to(const QString& field, const QVariant& value) const;
  bool is_active_runtime_param_set_to(const QString& attribute, const QVariant& value) const;
  void next_active();
  void previous_active();

  // Submenu entries for the active block (active_block_menus.cpp): templates and separators.
  QVariantList menu_generator_stream_quality() const;
  QVariantList menu_generator_video_track() const;
  QVariantList menu_generator_audio_track() const;
  QVariantList menu_generator_subtitle_track() const;

 Q_SIGNALS:
  // Another block, or none, is active now.
  void active_block_changed();

 public Q_SLOTS:
  void update_active_under_mouse();
  void update_active_reset();

 private:
  VideoBlocks& blocks() const;
  VideoBlock* block_under_mouse() const;
  VideoBlock* initialized_active() const;
  void set_active(VideoBlock* block);
  void step_active(int step);

  QPointer<VideoBlock> active_;
};
