#include "vlc_player/video_driver_vlc_hw_sp.h"

#include "vlc_player/player_process_single_vlc_hw_sp.h"

VideoDriverVLCHWSP::VideoDriverVLCHWSP(std::optional<quint64> win_id, const QStringList& vlc_options, QObject* parent)
    : VLCVideoDriver(parent), player_(std::make_unique<PlayerProcessSingleVLCHWSP>(win_id, vlc_options)) {
  connect_player();
  player_->start();
  player_->wait_for_init();
}

VideoDriverVLCHWSP::~VideoDriverVLCHWSP() {
  if (!is_cleaned_up_) cleanup();
}

void VideoDriverVLCHWSP::connect_player() {
  PlayerProcessSingleVLCHWSP* player = player_.get();
  using Player = PlayerProcessSingleVLCHWSP;
  connect(player, &Player::load_video_done, this, &VLCVideoDriver::load_video_done);
  connect(player, &Player::snapshot_taken, this, &VLCVideoDriver::snapshot_taken_emit);
  connect(player, &Player::playback_status_changed, this, &VLCVideoDriver::playback_status_changed_emit);
  connect(player, &Player::time_changed, this, &VLCVideoDriver::time_changed);
  connect(player, &Player::error_signal, this, &VLCVideoDriver::error);
  connect(player, &Player::update_status_signal, this, &VLCVideoDriver::update_status);
  connect(player, &Player::crash_signal, this, &VLCVideoDriver::crash);

  // The player's affinity is this thread: a command reaches it at once.
  connect(this, &VideoDriverVLCHWSP::cmd_load_video, player,
          [player](const MediaInput& input) { player->load_video(input); });
  connect(this, &VideoDriverVLCHWSP::cmd_snapshot, player, [player] { player->snapshot(); });
  connect(this, &VideoDriverVLCHWSP::cmd_play, player, [player] { player->play(); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_pause, player, [player](bool is_paused) { player->set_pause(is_paused); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_time, player, [player](qint64 seek_ms) { player->set_time(seek_ms); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_playback_rate, player,
          [player](double rate) { player->set_playback_rate(rate); });
  connect(this, &VideoDriverVLCHWSP::cmd_audio_set_mute, player,
          [player](bool is_muted) { player->audio_set_mute(is_muted); });
  connect(this, &VideoDriverVLCHWSP::cmd_audio_set_volume, player,
          [player](double volume) { player->audio_set_volume(volume); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_video_track, player,
          [player](int track_id) { player->set_video_track(track_id); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_audio_track, player,
          [player](int track_id) { player->set_audio_track(track_id); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_subtitle_track, player,
          [player](int track_id) { player->set_subtitle_track(track_id); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_audio_channel_mode, player,
          [player](AudioChannelMode mode) { player->set_audio_channel_mode(mode); });
  connect(this, &VideoDriverVLCHWSP::cmd_adjust_view, player,
          [player](QSize size, VideoAspect aspect, double scale) { player->adjust_view(size, aspect, scale); });
  connect(this, &VideoDriverVLCHWSP::cmd_set_log_level_vlc, player, &Player::set_log_level_vlc);
  connect(this, &VideoDriverVLCHWSP::cmd_cleanup, player, [player] { player->cleanup(); });
}

void VideoDriverVLCHWSP::cleanup() {
  is_cleaned_up_ = true;
  Q_EMIT cmd_cleanup();
  player_->wait();
}

void VideoDriverVLCHWSP::load_video(const MediaInput& input) { Q_EMIT cmd_load_video(input); }
void VideoDriverVLCHWSP::snapshot() { Q_EMIT cmd_snapshot(); }
void VideoDriverVLCHWSP::play() { Q_EMIT cmd_play(); }
void VideoDriverVLCHWSP::set_pause(bool is_paused) { Q_EMIT cmd_set_pause(is_paused); }
void VideoDriverVLCHWSP::set_time(qint64 seek_ms) { Q_EMIT cmd_set_time(seek_ms); }
void VideoDriverVLCHWSP::set_playback_rate(double rate) { Q_EMIT cmd_set_playback_rate(rate); }
void VideoDriverVLCHWSP::audio_set_mute(bool is_muted) { Q_EMIT cmd_audio_set_mute(is_muted); }
void VideoDriverVLCHWSP::audio_set_volume(double volume) { Q_EMIT cmd_audio_set_volume(volume); }
void VideoDriverVLCHWSP::set_audio_track(int track_id) { Q_EMIT cmd_set_audio_track(track_id); }
void VideoDriverVLCHWSP::set_subtitle_track(int track_id) { Q_EMIT cmd_set_subtitle_track(track_id); }
void VideoDriverVLCHWSP::set_video_track(int track_id) { Q_EMIT cmd_set_video_track(track_id); }
void VideoDriverVLCHWSP::set_audio_channel_mode(AudioChannelMode mode) { Q_EMIT cmd_set_audio_channel_mode(mode); }
void VideoDriverVLCHWSP::adjust_view(QSize size, VideoAspect aspect, double scale) {
  Q_EMIT cmd_adjust_view(size, aspect, scale);
}
void VideoDriverVLCHWSP::set_log_level_vlc(int level) { Q_EMIT cmd_set_log_level_vlc(level); }
