#pragma once

#include "models/video.h"
#include "params/block_guard.h"
#include "params/enums.h"
#include "player/manager_base.h"
#include "player/play_in_step/audio_focus.h"
#include "player/play_in_step/shared_clock.h"
#include "player/video_blocks.h"

#include <QList>
#include <QTimer>

class VideoBlock;

// Owns the ordered collection of video blocks: creates and wires a block per record, removes
// closed ones, runs "all videos" operations on every block, forwards seek synchronisation and reloads.
// Blocks are made a few per event-loop turn, so that a long list does not freeze the window.
class VideoBlocksManager : public ManagerBase {
  Q_OBJECT
 public:
  VideoBlocksManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  const VideoBlocks& blocks() const { return blocks_; }
  const SharedClock& shared_clock() const { return clock_; }
  const AudioFocus& audio_focus() const { return audio_focus_; }
  int live_blocks() const { return live_blocks_; }

  // Runs the block operation on every block of the grid (run_block_operation, logged on refusal);
  // while playing in step, a seek runs through the shared clock, so that offsets hold.
  void cmd_all(const QString& operation, const QVariantList& args = {});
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
  void set_audio_follows(AudioFocusMode mode);
  // Single mode was entered or left.
  void single_mode_changed();
  void active_block_changed();

 Q_SIGNALS:
  void video_count_changed(int count);
  // Shown to the user, for a list longer than the grid takes.
  void warning(const QString& message);
  // More blocks of a longer list exist now; the count announced them already.
  void video_blocks_appended();
  void video_order_changed();
  void playings_videos_count_changed(int count);
  void reload_all_closed();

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
  bool any_initialized(BlockGuard guard) const;
  // The commands of playing in step and of the audio focus.
  CommandMap step_commands();
  void ask_sync_offset();

  VideoBlocks blocks_;
  QTimer queue_timer_;
  int live_blocks_ = 0;
  std::optional<QList<Video>> reload_list_;
  SharedClock clock_;
  AudioFocus audio_focus_;
};
