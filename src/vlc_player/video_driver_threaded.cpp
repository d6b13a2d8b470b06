#include "vlc_player/video_driver_threaded.h"

#include "multiprocess/instance_process.h"
#include "vlc_player/player_texts.h"

VLCVideoDriverThreaded::VLCVideoDriverThreaded(QObject* parent)
    : VLCVideoDriverThreaded(QStringLiteral("VLCVideoDriverThreaded"), parent) {}

VLCVideoDriverThreaded::VLCVideoDriverThreaded(const QString& class_name, QObject* parent)
    : VLCVideoDriver(parent),
      CommandLoopThreaded(class_name, [this](const QString& report) { crash_thread(report); }) {
  cmd_register(QStringLiteral("time_changed_emit"), this, &VLCVideoDriver::time_changed_emit);
  cmd_register(QStringLiteral("playback_status_changed_emit"), this, &VLCVideoDriver::playback_status_changed_emit);
  cmd_register(QStringLiteral("load_video_done"), this, &VLCVideoDriver::load_video_done);
  cmd_register(QStringLiteral("snapshot_taken_emit"), this, &VLCVideoDriver::snapshot_taken_emit);
  cmd_register(QStringLiteral("error_state"), this, &VLCVideoDriver::error_state);
  cmd_register(QStringLiteral("update_status_emit"), this, &VLCVideoDriver::update_status_emit);
  cmd_register(QString::fromLatin1(InstanceProcess::PROCESS_ENDED_MESSAGE), this,
               &VLCVideoDriverThreaded::player_process_ended);
  // An operation that arrives as a message goes straight back to the player.
  cmd_register(QStringLiteral("cleanup"), this, &VLCVideoDriver::cleanup);
  cmd_register(QStringLiteral("load_video"), this, &VLCVideoDriver::load_video);
  cmd_register(QStringLiteral("snapshot"), this, &VLCVideoDriver::snapshot);
  cmd_register(QStringLiteral("play"), this, &VLCVideoDriver::play);
  cmd_register(QStringLiteral("set_pause"), this, &VLCVideoDriver::set_pause);
  cmd_register(QStringLiteral("set_time"), this, &VLCVideoDriver::set_time);
  cmd_register(QStringLiteral("set_playback_rate"), this, &VLCVideoDriver::set_playback_rate);
  cmd_register(QStringLiteral("audio_set_mute"), this, &VLCVideoDriver::audio_set_mute);
  cmd_register(QStringLiteral("audio_set_volume"), this, &VLCVideoDriver::audio_set_volume);
  cmd_register(QStringLiteral("set_audio_track"), this, &VLCVideoDriver::set_audio_track);
  cmd_register(QStringLiteral("set_subtitle_track"), this, &VLCVideoDriver::set_subtitle_track);
  cmd_register(QStringLiteral("set_video_track"), this, &VLCVideoDriver::set_video_track);
  cmd_register(QStringLiteral("set_audio_channel_mode"), this, &VLCVideoDriver::set_audio_channel_mode);
  cmd_loop_start_thread();
}

// The handlers use this object, so the loop ends before any part of it goes.
VLCVideoDriverThreaded::~VLCVideoDriverThreaded() { cmd_loop_join(); }

void VLCVideoDriverThreaded::cleanup() {
  cmd_send(QStringLiteral("cleanup"));
  cmd_loop_terminate();
}

void VLCVideoDriverThreaded::load_video(const MediaInput& input) { cmd_send(QStringLiteral("load_video"), input); }

void VLCVideoDriverThreaded::snapshot() { cmd_send(QStringLiteral("snapshot")); }

void VLCVideoDriverThreaded::play() { cmd_send(QStringLiteral("play")); }

void VLCVideoDriverThreaded::set_pause(bool is_paused) { cmd_send(QStringLiteral("set_pause"), is_paused); }

void VLCVideoDriverThreaded::set_time(qint64 seek_ms) { cmd_send(QStringLiteral("set_time"), seek_ms); }

void VLCVideoDriverThreaded::set_playback_rate(double rate) { cmd_send(QStringLiteral("set_playback_rate"), rate); }

void VLCVideoDriverThreaded::audio_set_mute(bool is_muted) { cmd_send(QStringLiteral("audio_set_mute"), is_muted); }

void VLCVideoDriverThreaded::audio_set_volume(double volume) { cmd_send(QStringLiteral("audio_set_volume"), volume); }

void VLCVideoDriverThreaded::set_audio_track(int track_id) { cmd_send(QStringLiteral("set_audio_track"), track_id); }
void VLCVideoDriverThreaded::set_subtitle_track(int track_id) {
  cmd_send(QStringLiteral("set_subtitle_track"), track_id);
}

void VLCVideoDriverThreaded::set_video_track(int track_id) { cmd_send(QStringLiteral("set_video_track"), track_id); }

void VLCVideoDriverThreaded::set_audio_channel_mode(AudioChannelMode mode) {
  cmd_send(QStringLiteral("set_audio_channel_mode"), mode);
}

void VLCVideoDriverThreaded::player_process_ended() {
  log().error(QStringLiteral("The player's process ended"));
  error_state(QString::fromLatin1(player_error::PROCESS_ENDED));
}

void VLCVideoDriverThreaded::crash_thread(const QString& report) { Q_EMIT crash(report); }
