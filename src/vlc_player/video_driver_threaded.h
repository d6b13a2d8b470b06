#pragma once

#include "multiprocess/command_loop_threaded.h"
#include "vlc_player/video_driver.h"

// The driver of a player in a worker process: each operation becomes one message of the same
// name for the player, and each message the player sends back runs the method of that name on
// the driver's loop thread (the emitters, whose signals reach the interface thread queued).
class VLCVideoDriverThreaded : public VLCVideoDriver, public CommandLoopThreaded {
  Q_OBJECT
 public:
  explicit VLCVideoDriverThreaded(QObject* parent = nullptr);
  ~VLCVideoDriverThreaded() override;

  // Sends "cleanup" to the player and stops the driver's own loop.
  void cleanup() override;
  void load_video(const MediaInput& input) override;
  void snapshot() override;
  void play() override;
  void set_pause(bool is_paused) override;
  void set_time(qint64 seek_ms) override;
  void set_playback_rate(double rate) override;
  void audio_set_mute(bool is_muted) override;
  void audio_set_volume(double volume) override;
  void set_audio_track(int track_id) override;
  void set_subtitle_track(int track_id) override;
  void set_video_track(int track_id) override;
  void set_audio_channel_mode(AudioChannelMode mode) override;

  // The worker process of the player died: reported as the player's error.
  void player_process_ended();

  // The loop's crash function: the report becomes the crash signal.
  void crash_thread(const QString& report);

 protected:
  // For subclasses: `class_name` names the loop's logger and thread.
  VLCVideoDriverThreaded(const QString& class_name, QObject* parent);
};
