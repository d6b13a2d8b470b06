#pragma once

#include "multiprocess/process_player.h"
#include "vlc_player/vlc_player_threaded.h"

#include <QMetaType>
#include <QSemaphore>

#include <memory>

// Shared by the players of one hardware worker: at most one of them is between the start of its
// set-up and the end of its load at any time.
using InitSemaphore = std::shared_ptr<QSemaphore>;
Q_DECLARE_METATYPE(InitSemaphore)

// The player of the hardware back-end: libVLC draws into the interface's native window "win_id".
// On Linux its set-up waits for the worker's start-up semaphore ("init_semaphore" in the init
// data) and holds it until its load is done or it is cleaned up, so that the players of one
// worker open their video outputs one after the other.
class PlayerProcessSingleVLCHW final : public VlcPlayerThreaded, public ProcessPlayer {
 public:
  static constexpr const char* INIT_SEMAPHORE = "init_semaphore";

  // Starts the player's loop thread at once; its set-up runs there first.
  PlayerProcessSingleVLCHW(QString player_id, ReleaseFunc release, QVariantMap init_data, libvlc_instance_t* instance,
                           CrashFunc crash, ChannelPair pipe);
  ~PlayerProcessSingleVLCHW() override;

  void init_player() override;
  void cleanup() override;
  void cleanup_final() override;

 protected:
  void notify_load_finished(const Media& media) override;

 private:
  // Gives the semaphore back when this player still holds it: exactly once per player.
  void release_semaphore();

  InitSemaphore init_semaphore_;
  // Touched on the loop thread only.
  bool holds_semaphore_ = false;
};
