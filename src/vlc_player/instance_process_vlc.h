#pragma once

#include "multiprocess/instance_process.h"
#include "vlc_player/instance_vlc.h"

// The worker class of the libVLC back-ends: a worker that owns one libVLC instance, made from
// the worker's options and a libVLC log level, for all its players. A back-end derives from it
// and supplies new_player (and its per-player shared data when it has any); a back-end that adds
// instance options appends them to instance_vlc().vlc_options() in its constructor.
class InstanceProcessVLC : public InstanceProcess {
 public:
  // The key of the libVLC log level in WorkerParams::extra.
  static constexpr const char* LOG_LEVEL_VLC = "log_level_vlc";

  InstanceProcessVLC(WorkerParams params, WorkerEnds ends);

  // Interface side: asks the worker to change the libVLC log level.
  void request_set_log_level_vlc(int level);
  // Worker side.
  void set_log_level_vlc(int level);
  // The instance for the players; null before init_instance and after cleanup_instance.
  libvlc_instance_t* vlc_instance() const { return instance_vlc_.vlc_instance(); }

 protected:
  // Loads libVLC as the interface chose it (handed over in the environment), then creates the
  // instance. Throws VLCNotFoundError, std::runtime_error "VLC failed to initialize".
  void init_instance() override;
  void cleanup_instance() override;
  std::any init_player_shared_data(const QString& player_id) override;
  void release_player_shared_data(const QString& player_id) override;

  InstanceVLC& instance_vlc() { return instance_vlc_; }

 private:
  InstanceVLC instance_vlc_;
};
