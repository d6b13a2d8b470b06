#include "widgets/video_block.h"

#include "dialogs/video_rename_dialog.h"
#include "utils/qt_helpers.h"

#include <algorithm>

void VideoBlock::rename() {
  if (!can_run({})) return;
  const auto edits = QVideoRenameDialog::get_edits(
      parentWidget(), translate("Dialog - Rename video", "Rename video", "Header"), default_title_.value_or(QString()),
      title_.value_or(QString()), video_params_->color);
  if (!edits) return;
  const auto& [new_title, new_color] = *edits;
  video_params_->color = QColor(new_color);
  // The default title is not stored, so that a later resolution may still change it.
  if (new_title == default_title_) video_params_->title.reset();
  else video_params_->title = new_title;
  set_shown_title(new_title);
  set_shown_color(video_params_->color.name());
}

void VideoBlock::apply_snapshot(const Video& entry) {
  if (!can_run({})) return;
  // The block has moved to another file of its folder since the snapshot.
  if (entry.uri != video_params_->uri) return;
  set_shown_title(entry.title.value_or(default_title_.value_or(QString())));
  set_shown_color(entry.color.name());

  if (entry.video_track_id) set_video_track(*entry.video_track_id);
  if (entry.audio_track_id) set_audio_track(*entry.audio_track_id);
  set_subtitle_track(entry.subtitle_track_id.value_or(DISABLED_TRACK));
  set_audio_channel_mode(entry.audio_channel_mode);
  set_aspect(entry.aspect_mode);
  set_muted(entry.is_muted);
  set_pause(entry.is_paused);
  set_scale(entry.scale, true);
  set_volume(entry.volume);
  seek(entry.current_position);
  set_loop_start_time(entry.loop_start);
  set_loop_end_time(entry.loop_end);
  set_rate(entry.rate, true);
  switch_stream_quality(entry.stream_quality);
  set_auto_reload_timer(entry.auto_reload_timer_min);

  // Every field holds afterwards, also those whose command a guard skipped.
  video_params_ = entry;
  // The marks were checked against the old range one at a time; show the range that now holds.
  if (can_run({Guard::Initialized, Guard::Seekable})) emit_loop_marks();
}

void VideoBlock::set_sync_offset(qint64 offset_ms) {
  if (!can_run({})) return;
  video_params_->sync_offset_ms = std::clamp(offset_ms, -MAX_SYNC_OFFSET_MS, MAX_SYNC_OFFSET_MS);
}
