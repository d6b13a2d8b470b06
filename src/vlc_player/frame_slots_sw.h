#pragma once

#include "multiprocess/safe_shared_memory.h"
#include "multiprocess/shared_lock.h"

#include <QString>

#include <memory>
#include <vector>

// The frame locks of one software worker: one slot per player the worker may host, shared by
// the interface and the worker process. A slot holds the frame lock of the player that uses it,
// whether it is taken, and that player's id. The interface takes a slot for each player it
// places; the worker frees it once the player is gone, for the next player placed there.
//
// The slot table lives in a small named block with a lock of its own; the names go as soon as
// the worker has opened them.
class FrameSlots {
 public:
  // Interface side: `count` free slots with fresh locks, named after the worker. Throws
  // std::system_error.
  static std::unique_ptr<FrameSlots> create(const QString& worker_id, int count);
  // Worker side: the slots the interface made for this worker. Throws std::system_error and
  // SharedMemoryError when they do not exist.
  static std::unique_ptr<FrameSlots> open(const QString& worker_id, int count);
  // On the creating side, also removes the names that nobody opened.
  ~FrameSlots();
  FrameSlots(const FrameSlots&) = delete;
  FrameSlots& operator=(const FrameSlots&) = delete;

  // Takes the first free slot for the player and returns its index. Throws std::runtime_error
  // when every slot is taken.
  int take(const QString& player_id);
  // Frees the slot that holds the player; false when none does.
  bool release(const QString& player_id);
  // The slot that holds the player, -1 when none does.
  int find(const QString& player_id);
  // The frame lock of a slot.
  const SharedLock& lock(int slot) const { return locks_.at(std::size_t(slot)); }
  int count() const { return int(locks_.size()); }
  // Whether a slot is taken, and by whom (empty when free).
  bool is_busy(int slot);
  QString player_id(int slot);

 private:
  struct Slot;
  FrameSlots(std::vector<SharedLock> locks, std::unique_ptr<SafeSharedMemory> table, bool is_creator);
  // The table's slots; only while holding the table's lock.
  Slot* slots();

  std::vector<SharedLock> locks_;
  std::unique_ptr<SafeSharedMemory> table_;
  bool is_creator_;
};
