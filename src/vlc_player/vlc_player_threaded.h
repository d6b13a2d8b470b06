#pragma once

#include "multiprocess/command_loop_threaded.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_player_base.h"

#include <QVariantMap>

#include <atomic>
#include <functional>

// The player of a worker process: commands arrive as messages from its video driver, reports go
// back to the driver as messages, and every stage of a load is a message to itself, so all of it
// runs one at a time on the player's own loop thread.
//
// Back-ends derive from it: override init_player (call this class's first) to add to the media
// player once it exists, apply_native_window to bind it to a window in another way, cleanup to
// release their own parts (calling this class's, which ends with the release callback).
// Construction does not start the loop; start() does, once the most derived class is complete.
// Likewise a back-end whose overrides may run on the loop joins it first in its own destructor
// (cmd_loop_join), before its part of the object goes.
class VlcPlayerThreaded : public CommandLoopThreaded, public VlcPlayerBase {
 public:
  // Called with the player's id at the end of cleanup; the worker stops counting the player.
  using ReleaseFunc = std::function<void(const QString& player_id)>;

  // `pipe` is the driver's child pipe. `init_data` comes from the back-end: "win_id" is the
  // native window the video is drawn into.
  VlcPlayerThreaded(QString player_id, libvlc_instance_t* instance, ChannelPair pipe, QVariantMap init_data,
                    ReleaseFunc release = {}, CrashFunc crash = {});
  VlcPlayerThreaded(QString player_id, InstanceVLC& instance, ChannelPair pipe, QVariantMap init_data,
                    ReleaseFunc release = {}, CrashFunc crash = {});
  // Stops the loop, then releases whatever libVLC objects are left.
  ~VlcPlayerThreaded() override;

  // Starts the loop thread; init_player runs on it first.
  void start();

  // The base's, then apply_native_window.
  void init_player() override;
  // The base's, then the release callback (the first time only).
  void cleanup() override;
  // Ends the loop after the running message (the worker calls it while releasing the player).
  void cleanup_final();

  const QString& id() const { return id_; }
  const QVariantMap& init_data() const { return init_data_; }

 protected:
  // For back-ends: `class_name` names the logger and the loop thread.
  VlcPlayerThreaded(const QString& class_name, QString player_id, libvlc_instance_t* instance, ChannelPair pipe,
                    QVariantMap init_data, ReleaseFunc release, CrashFunc crash);

  // Binds the media player to the native window "win_id" of the init data, when there is one
  // (an X11 window id on Linux, a window handle on Windows, a view on macOS).
  virtual void apply_native_window();

  // Each report is sent to the driver as its message; each stage as a message to the player itself.
#define TESSAMORPH_DECLARE_NOTIFICATION(signal, message, params, args) void notify_##signal params override;
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_DECLARE_NOTIFICATION)
#undef TESSAMORPH_DECLARE_NOTIFICATION
#define TESSAMORPH_DECLARE_LOOPBACK(stage) void loopback_##stage() override;
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_DECLARE_LOOPBACK)
#undef TESSAMORPH_DECLARE_LOOPBACK
  // Reported like a failure of the loop thread: to the crash function.
  void on_thread_failure(const QString& report) override;

 private:
  void register_commands();

  QString id_;
  QVariantMap init_data_;
  ReleaseFunc release_;
  std::atomic<bool> released_{false};
  CrashFunc crash_;
};
