#pragma once

#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_player_base.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// The player of the single-process hardware back-end: it lives in the interface process with a
// libVLC instance of its own, made and released on the player's own thread, and draws into the
// frame's native window. Its Qt affinity is the interface thread: commands and stages run there,
// and what libVLC's, the waits' and the timers' threads report or schedule reaches it queued.
class PlayerProcessSingleVLCHWSP : public QThread, public VlcPlayerBase {
  Q_OBJECT
 public:
  // `win_id`: the native window to draw into; without one libVLC opens a window of its own.
  PlayerProcessSingleVLCHWSP(std::optional<quint64> win_id, QStringList vlc_options);
  // Releases what is left; the thread must have finished (cleanup, then wait()).
  ~PlayerProcessSingleVLCHWSP() override;

  // The base's, then the media player is bound to the native window.
  void init_player() override;
  // The base's, then lets the thread release the instance and end.
  void cleanup() override;
  void set_log_level_vlc(int level);
  int log_level_vlc();
  // Blocks until the thread has made the instance and the player, or found that it cannot.
  void wait_for_init();

 Q_SIGNALS:
  void playback_status_changed(bool is_paused);
  void time_changed(qint64 time_ms);
  void error_signal(const QString& error);
  void update_status_signal(const QString& status, int percent);
  void snapshot_taken(const QString& snapshot_path);
  void load_video_done(const Media& media);
  // A failure on one of the player's threads, as "Exception in thread\n<name>\n<trace>".
  void crash_signal(const QString& report);
  void loop_load_video_st2_set_media();
  void loop_load_video_st3_extract_media_track();
  void loop_load_video_st4_loaded();
  void loop_apply_view();
  void loop_throttle_loop();
  void loop_silence_muted_audio();

 protected:
  void run() override;

  void notify_update_status(const QString& status, int percent = 0) override;
  void notify_error(const QString& error) override;
  void notify_time_changed(qint64 new_time) override;
  void notify_playback_status_changed(bool is_paused) override;
  void notify_load_video_done(const Media& media) override;
  void notify_snapshot_taken(const QString& snapshot_path) override;
  void loopback_load_video_st2_set_media() override;
  void loopback_load_video_st3_extract_media_track() override;
  void loopback_load_video_st4_loaded() override;
  void loopback_apply_view() override;
  void loopback_throttle_loop() override;
  void loopback_silence_muted_audio() override;
  void on_thread_failure(const QString& report) override;
  // Without waiting: the interface thread polls the time until the picture has moved there.
  void seek_paused(qint64 seek_ms) override;
  void end_pending_paused_seek() override;

 private:
  // Makes the instance and the player on the thread; false when libVLC makes no instance.
  bool init_instance();
  void release_instance();

  // Polls a paused seek in progress, on the interface thread.
  QTimer paused_seek_poll_;
  QElapsedTimer paused_seek_started_;

  const std::optional<quint64> win_id_;
  const QStringList vlc_options_;

  // Guards the instance wrapper, its log level and the two events.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<InstanceVLC> instance_vlc_;
  int log_level_vlc_;
  bool is_instance_ready_ = false;
  bool is_cleanup_requested_ = false;
};
