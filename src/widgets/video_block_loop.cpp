/*
 * Keeps the loop marks and repeat mode in the block's record, and decides what follows when
 * playback passes the loop end: a jump inside the file or a switch to another file of its folder.
 * Marks are stored in milliseconds but announced as fractions of the media length. The folder
 * moves each pick a path and hand it to switch_video, which turns a copy of the current record
 * into one for the new file and passes it to set_video.
 */
#include "widgets/video_block.h"

#include "utils/file_walk.h"
#include "utils/qt_helpers.h"

void VideoBlock::toggle_loop_random() {
  if (!can_run({Guard::Seekable})) return;
  video_params_->is_start_random = !video_params_->is_start_random;
}

void VideoBlock::set_loop_start() {
  if (!can_run({Guard::Seekable})) return;
  set_loop_start_time(time());
}

void VideoBlock::set_loop_end() {
  if (!can_run({Guard::Seekable})) return;
  set_loop_end_time(time());
}

// The checks use the stored marks, not the effective range: a start may lie beyond the default
// end while no end is set.
void VideoBlock::set_loop_start_time(std::optional<qint64> time_ms) {
  if (!can_run({Guard::Seekable})) return;
  if (time_ms && *time_ms < 0) return;
  const std::optional<qint64>& end = video_params_->loop_end;
  // The start must lie strictly before a stored end: with an end of 20000, 19999 is taken and
  // 20000 is ignored. An absent time skips these checks and clears the mark.
  if (time_ms && end && *time_ms >= *end) return;
  video_params_->loop_start = time_ms;
  Q_EMIT loop_start_change(time_ms ? fraction_of_length(*time_ms) : 0.0);
}

void VideoBlock::set_loop_end_time(std::optional<qint64> time_ms) {
  if (!can_run({Guard::Seekable})) return;
  if (time_ms && *time_ms < 0) return;
  const std::optional<qint64>& start = video_params_->loop_start;
  if (time_ms && start && *time_ms <= *start) return;
  video_params_->loop_end = time_ms;
  // An unknown length also reports no end, since fraction_of_length would give 0.0 and put the end
  // mark at the beginning.
  Q_EMIT loop_end_change(time_ms && media_length() > 0 ? fraction_of_length(*time_ms) : NO_LOOP_END);
}

// Has no guard of its own and dereferences the record, so the caller must have checked that there
// is one.
void VideoBlock::emit_loop_marks() {
  const std::optional<qint64>& start = video_params_->loop_start;
  const std::optional<qint64>& end = video_params_->loop_end;
  Q_EMIT loop_start_change(start ? fraction_of_length(*start) : 0.0);
  Q_EMIT loop_end_change(end && media_length() > 0 ? fraction_of_length(*end) : NO_LOOP_END);
}

void VideoBlock::reset_loop() {
  if (!can_run({Guard::Seekable})) return;
  set_loop_start_time(std::nullopt);
  set_loop_end_time(std::nullopt);
}

void VideoBlock::set_repeat_mode(VideoRepeat mode) {
  if (!can_run({Guard::Seekable})) return;
  video_params_->repeat_mode = mode;
}

// A loop end of the user's always loops inside the file; the folder modes act only at the
// default end.
void VideoBlock::loop_end_action() {
  if (!can_run({})) return;
  if (video_params_->loop_end || video_params_->repeat_mode == VideoRepeat::SINGLE_FILE) {
    if (video_params_->is_start_random) seek_random();
    else seek(loop_start());
  } else if (video_params_->repeat_mode == VideoRepeat::DIR) {
    next_video();
  } else if (video_params_->repeat_mode == VideoRepeat::DIR_SHUFFLE) {
    shuffle_video();
  }
}

void VideoBlock::next_video() {
  if (!can_run({Guard::Initialized, Guard::LocalFile})) return;
  switch_video(next_video_file(video_params_->uri.text()));
}

void VideoBlock::previous_video() {
  if (!can_run({Guard::Initialized, Guard::LocalFile})) return;
  switch_video(previous_video_file(video_params_->uri.text()));
}

void VideoBlock::shuffle_video() {
  if (!can_run({Guard::Initialized, Guard::LocalFile})) return;
  switch_video(next_video_file(video_params_->uri.text(), true));
}

void VideoBlock::switch_video(const std::optional<QString>& path) {
  if (!can_run({Guard::Initialized, Guard::LocalFile})) return;
  // The current file or its folder is gone, or the new file vanished since the folder was read.
  const std::optional<AbsoluteFilePath> file = path ? AbsoluteFilePath::parse(*path) : std::nullopt;
  if (!file) {
    log_.warning(QStringLiteral("Cannot switch away from ") + video_params_->uri.text() +
                 QStringLiteral(": the file is no longer in its folder"));
    show_status_text(translate("Video Error", "Failed to load media"));
    error();
    return;
  }
  // The folder may offer the same file again; it then restarts at its loop start and keeps its
  // marks.
  if (video_params_->uri == VideoURI(*file)) {
    seek(loop_start());
    return;
  }
  // Comes before the copy, or the old file's marks would go into the new record. Fields not set
  // below, such as volume, rate and repeat mode, stay as copied.
  reset_loop();
  Video next = *video_params_;
  next.current_position = 0;
  next.uri = VideoURI(*file);
  next.is_paused = false;
  title_.reset();
  default_title_.reset();
  set_video(next);
}
