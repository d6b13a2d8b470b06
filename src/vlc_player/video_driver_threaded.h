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
  // Each command is sent as the message of its name.
#define TESSAMORPH_DECLARE_COMMAND(name, params, args) void name params override;
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_DECLARE_COMMAND)
#undef TESSAMORPH_DECLARE_COMMAND

  // The worker process of the player died: reported as the player's error.
  void player_process_ended();

  // The loop's crash function: the report becomes the crash signal.
  void crash_thread(const QString& report);

 protected:
  // For subclasses: `class_name` names the loop's logger and thread.
  VLCVideoDriverThreaded(const QString& class_name, QObject* parent);
};
