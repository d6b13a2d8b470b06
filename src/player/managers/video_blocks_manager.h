#pragma once

#include "models/video.h"
#include "params/enums.h"
#include "player/manager_base.h"
#include "player/video_blocks.h"

#include <QList>
#include <QTimer>

class VideoBlock;

// Owns the ordered collection of video blocks: creates and wires a block per record, removes
// closed ones, broadcasts "all videos" operations, forwards seek synchronisation and reloads.
// Blocks are made a few per event-loop turn, so that a long list does not freeze the window.
class VideoBlocksManager : public ManagerBase {
  Q_OBJECT
 public:
  VideoBlocksManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  const VideoBlocks& blocks() const { return blocks_; }
  int live_blocks() const { return live_blocks_; }

  // Emits "all_{word}" with the arguments; a word without such a signal is a programming error.
  void cmd_all(const QString& word, const QVariantList& args);
  void cmd_all_play_pause();
  void cmd_all_play();
  void cmd_all_seek_timecode();
  void cmd_all_set_auto_reload_timer();

 public Q_SLOTS:
  void add_videos(const QList<Video>& videos);
  void close_all();
  void reload_videos();
  void cmd_all_pause();
  void set_seek_sync_mode(SeekSyncMode mode);
  void set_shuffle_on_load(bool on);
  void set_disable_click_pause(bool on);
  void set_disable_wheel_seek(bool on);

 Q_SIGNALS:
  void video_count_changed(int count);
  // Shown to the user, for a list longer than the grid takes.
  void warning(const QString& message);
  // More blocks of a longer list exist now; the count announced them already.
  void video_blocks_appended();
  void video_order_changed();
  void playings_videos_count_changed(int count);
  void reload_all_closed();
  void set_pause(bool is_paused);
  void close_all_signal();
  void all_previous_video();
  void all_next_video();
  void all_seek_random();
  void all_next_frame();
  void all_previous_frame();
  void all_toggle_loop_random();
  void all_set_loop_start();
  void all_set_loop_end();
  void all_reset_loop();
  void all_rate_increase();
  void all_rate_decrease();
  void all_rate_reset();
  void all_scale_increase();
  void all_scale_decrease();
  void all_scale_reset();
  void all_volume_increase();
  void all_volume_decrease();
  void all_seek_shift_percent(int percent);
  void all_seek_shift_ms(qint64 shift_ms);
  void all_seek_percent(double fraction);
  void all_seek(qint64 time_ms);
  void all_set_repeat_mode(VideoRepeat mode);
  void all_set_aspect(VideoAspect aspect);
  void all_set_transform(VideoTransform transform);
  void all_set_auto_reload_timer(int minutes);
  void all_set_audio_channel_mode(AudioChannelMode mode);
  void all_set_muted(bool is_muted);

 private:
  // Makes the next few queued blocks: at once when a list is added, then turn by turn. A later
  // turn also stops early when it took long, and asks the grid to place what it made.
  void create_queued_blocks(bool is_later_turn);
  void create_block(const Video& video);
  void connect_block(VideoBlock* block);
  void close_single(const QString& block_id);
  void playing_count_change();
  void seek_sync_percent(double fraction);
  void seek_sync_timecode(qint64 time_ms);
  void block_destroyed();
  void finish_reload();
  bool any_initialized(const std::function<bool(VideoBlock*)>& test) const;

  VideoBlocks blocks_;
  QTimer queue_timer_;
  int live_blocks_ = 0;
  std::optional<QList<Video>> reload_list_;
};
