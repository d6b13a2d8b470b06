#pragma once

#include "multiprocess/player_instance.h"
#include "multiprocess/safe_shared_memory.h"
#include "vlc_player/frame_slots_sw.h"
#include "vlc_player/instance_process_vlc.h"

#include <memory>
#include <mutex>

// The worker of the software back-end: its players decode into shared frame memory and have no
// window; its libVLC instance gets a video output that shows nothing. Each player uses one frame
// slot of the worker, whose lock guards the player's block of frame memory (named by the
// player's id) on both sides.
class InstanceProcessVLCSW : public InstanceProcessVLC {
 public:
  static const QString WORKER_CLASS;
  // Appended to the libVLC instance's options only; players are still placed by the options
  // the worker was asked with.
  static constexpr const char* VOUT_OPTION = "--vout=vdummy";

  InstanceProcessVLCSW(WorkerParams params, WorkerEnds ends);
  ~InstanceProcessVLCSW() override;

  // Interface side: the frame memory of a player placed in a software worker; null for any
  // other player.
  static std::shared_ptr<SafeSharedMemory> player_shared_memory(const PlayerInstance& player);

  // Worker side. The frame lock of the slot that holds the player; throws std::out_of_range
  // when no slot does.
  SharedLock get_player_lock(const QString& player_id);
  // A new SafeSharedMemory named by the player's id, with its slot's lock.
  std::shared_ptr<SafeSharedMemory> get_player_shared_memory(const QString& player_id);

 protected:
  std::unique_ptr<ProcessPlayer> new_player(const QString& player_id, QVariantMap init_data,
                                            const ChannelPair& pipe) override;
  // Takes a slot for the player.
  std::any init_player_shared_data(const QString& player_id) override;
  // Frees the player's slot.
  void release_player_shared_data(const QString& player_id) override;

 private:
  // The interface makes the slots before it places its first player; the worker opens them
  // when the first player arrives.
  enum class Side { Interface, Worker };
  FrameSlots& frame_slots(Side side);

  std::mutex slots_mutex_;
  std::unique_ptr<FrameSlots> slots_;
};
