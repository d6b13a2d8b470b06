#pragma once

#include "vlc_player/video_driver.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

class PlayerProcessSingleVLCHWSP;

// The driver of the single-process hardware back-end: it owns its player, which lives in the
// interface process, and reaches it through one command signal per operation.
class VideoDriverVLCHWSP : public VLCVideoDriver {
  Q_OBJECT
 public:
  // Returns once the player's libVLC instance exists, or once the player found that it cannot
  // make one (its loads then fail with a load error).
  VideoDriverVLCHWSP(std::optional<quint64> win_id, const QStringList& vlc_options, QObject* parent);
  // Cleans up first when that was not done.
  ~VideoDriverVLCHWSP() override;

  // Returns once the player's thread has released the instance and ended.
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
  void adjust_view(QSize size, VideoAspect aspect, double scale);
  void set_log_level_vlc(int level);

  PlayerProcessSingleVLCHWSP* player() const { return player_.get(); }

 Q_SIGNALS:
  void cmd_load_video(const MediaInput& input);
  void cmd_snapshot();
  void cmd_play();
  void cmd_set_pause(bool is_paused);
  void cmd_set_time(qint64 seek_ms);
  void cmd_set_playback_rate(double rate);
  void cmd_audio_set_mute(bool is_muted);
  void cmd_audio_set_volume(double volume);
  void cmd_set_video_track(int track_id);
  void cmd_set_audio_track(int track_id);
  void cmd_set_subtitle_track(int track_id);
  void cmd_set_audio_channel_mode(AudioChannelMode mode);
  void cmd_adjust_view(QSize size, VideoAspect aspect, double scale);
  void cmd_set_log_level_vlc(int level);
  void cmd_cleanup();

 private:
  void connect_player();

  std::unique_ptr<PlayerProcessSingleVLCHWSP> player_;
  bool is_cleaned_up_ = false;
};
