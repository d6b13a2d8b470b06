#pragma once

#include "vlc_player/video_driver.h"

// A driver with no player behind it: every operation does nothing and nothing is ever reported.
class VideoDriverDummy : public VLCVideoDriver {
  Q_OBJECT
 public:
  using VLCVideoDriver::VLCVideoDriver;

  void cleanup() override {}
  void load_video(const MediaInput&) override {}
  void snapshot() override {}
  void play() override {}
  void set_pause(bool) override {}
  void set_time(qint64) override {}
  void set_playback_rate(double) override {}
  void audio_set_mute(bool) override {}
  void audio_set_volume(double) override {}
  void set_audio_track(int) override {}
  void set_subtitle_track(int) override {}
  void set_video_track(int) override {}
  void set_audio_channel_mode(AudioChannelMode) override {}
};
