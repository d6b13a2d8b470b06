#include "vlc_player/vlc_player_threaded.h"

#include "vlc_player/native_window_hw.h"


VlcPlayerThreaded::VlcPlayerThreaded(QString player_id, libvlc_instance_t* instance, ChannelPair pipe,
                                     QVariantMap init_data, ReleaseFunc release, CrashFunc crash)
    : VlcPlayerThreaded(QStringLiteral("VlcPlayerThreaded"), std::move(player_id), instance, std::move(pipe),
                        std::move(init_data), std::move(release), std::move(crash)) {}

VlcPlayerThreaded::VlcPlayerThreaded(QString player_id, InstanceVLC& instance, ChannelPair pipe,
                                     QVariantMap init_data, ReleaseFunc release, CrashFunc crash)
    : VlcPlayerThreaded(std::move(player_id), instance.vlc_instance(), std::move(pipe), std::move(init_data),
                        std::move(release), std::move(crash)) {}

VlcPlayerThreaded::VlcPlayerThreaded(const QString& class_name, QString player_id, libvlc_instance_t* instance,
                                     ChannelPair pipe, QVariantMap init_data, ReleaseFunc release, CrashFunc crash)
    : CommandLoopThreaded(class_name, crash, std::move(pipe)),
      VlcPlayerBase(class_name, instance),
      id_(std::move(player_id)),
      init_data_(std::move(init_data)),
      release_(std::move(release)),
      crash_(std::move(crash)) {
  register_commands();
}

VlcPlayerThreaded::~VlcPlayerThreaded() {
  // The handlers use this object, so the loop ends first; the waits and libVLC's handlers end
  // while the overrides they call still exist.
  cmd_loop_join();
  release_player_objects();
}

void VlcPlayerThreaded::register_commands() {
  cmd_register(QStringLiteral("load_video_st2_set_media"), this, &VlcPlayerBase::load_video_st2_set_media);
  cmd_register(QStringLiteral("load_video_st3_extract_media_track"), this,
               &VlcPlayerBase::load_video_st3_extract_media_track);
  cmd_register(QStringLiteral("load_video_st4_loaded"), this, &VlcPlayerBase::load_video_st4_loaded);
#define TESSAMORPH_REGISTER_COMMAND(name, params, args) \
  cmd_register(QStringLiteral(#name), this, &VlcPlayerBase::name);
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_REGISTER_COMMAND)
#undef TESSAMORPH_REGISTER_COMMAND
  cmd_register(QStringLiteral("stop"), this, &VlcPlayerBase::stop);
  cmd_register(QStringLiteral("adjust_view"), this, &VlcPlayerBase::adjust_view);
  cmd_register(QStringLiteral("apply_view"), this, &VlcPlayerBase::apply_view);
  cmd_register(QStringLiteral("throttle_loop"), this, &VlcPlayerBase::throttle_loop);
  cmd_register(QStringLiteral("cleanup"), this, &VlcPlayerBase::cleanup);
}

void VlcPlayerThreaded::start() {
  cmd_loop_start_thread([this] { init_player(); });
}

void VlcPlayerThreaded::init_player() {
  VlcPlayerBase::init_player();
  apply_native_window();
}

void VlcPlayerThreaded::apply_native_window() {
  if (!media_player() || !init_data_.contains(QStringLiteral("win_id"))) return;
  bind_native_window(media_player(), init_data_.value(QStringLiteral("win_id")).toULongLong());
}

void VlcPlayerThreaded::cleanup() {
  VlcPlayerBase::cleanup();
  // The worker counts the player out once, however often it is cleaned up.
  if (release_ && !released_.exchange(true)) release_(id_);
}

void VlcPlayerThreaded::cleanup_final() { cmd_loop_terminate(); }

void VlcPlayerThreaded::notify_update_status(const QString& status, int percent) {
  cmd_send(QStringLiteral("update_status_emit"), status, percent);
}

void VlcPlayerThreaded::notify_error(const QString& error) { cmd_send(QStringLiteral("error_state"), error); }

void VlcPlayerThreaded::notify_time_changed(qint64 new_time) {
  cmd_send(QStringLiteral("time_changed_emit"), new_time);
}

void VlcPlayerThreaded::notify_playback_status_changed(bool is_paused) {
  cmd_send(QStringLiteral("playback_status_changed_emit"), is_paused);
}

void VlcPlayerThreaded::notify_load_video_done(const Media& media) { cmd_send(QStringLiteral("load_video_done"), media); }

void VlcPlayerThreaded::notify_snapshot_taken(const QString& snapshot_path) {
  cmd_send(QStringLiteral("snapshot_taken_emit"), snapshot_path);
}

void VlcPlayerThreaded::loopback_load_video_st2_set_media() { cmd_send_self(QStringLiteral("load_video_st2_set_media")); }

void VlcPlayerThreaded::loopback_load_video_st3_extract_media_track() {
  cmd_send_self(QStringLiteral("load_video_st3_extract_media_track"));
}

void VlcPlayerThreaded::loopback_load_video_st4_loaded() { cmd_send_self(QStringLiteral("load_video_st4_loaded")); }

void VlcPlayerThreaded::loopback_apply_view() { cmd_send_self(QStringLiteral("apply_view")); }

void VlcPlayerThreaded::loopback_throttle_loop() { cmd_send_self(QStringLiteral("throttle_loop")); }

void VlcPlayerThreaded::on_thread_failure(const QString& report) {
  VlcPlayerBase::on_thread_failure(report);
  if (crash_) crash_(report);
}
