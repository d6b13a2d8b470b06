#pragma once

#include "multiprocess/shared_block.h"
#include "multiprocess/shared_lock.h"
#include "utils/logging.h"

#include <QString>

#include <cstddef>
#include <optional>

// One block of named shared memory with the inter-process lock that guards its content. Both
// sides make one with the same name and lock: the worker allocates the block and writes frames
// into it, the interface attaches by name and reads them. Used as a lockable (std::lock_guard)
// it holds the lock.
//
// The attaching side removes the name as soon as it has the block mapped: both sides have it
// then, and a worker killed later leaves no name behind. The allocating side removes the name
// on close as well, in case nobody attached.
class SafeSharedMemory {
 public:
  struct Block {
    unsigned char* data = nullptr;
    std::size_t size = 0;
  };

  SafeSharedMemory(QString name, SharedLock lock);
  // Closes the mapping.
  ~SafeSharedMemory();
  SafeSharedMemory(const SafeSharedMemory&) = delete;
  SafeSharedMemory& operator=(const SafeSharedMemory&) = delete;

  const QString& name() const { return name_; }
  SharedLock& shared_lock() { return lock_; }

  // This side's mapping; a side that did not allocate attaches on first use. Throws
  // SharedMemoryError "Memory not allocated" when no block of the name exists.
  Block memory();
  // Creates the block under the name (which must not exist yet), reserving all of its pages, and
  // maps it. Throws SharedMemoryError "Memory not allocated" when /dev/shm has no room for it,
  // std::system_error, std::invalid_argument for a size of 0.
  void allocate(std::size_t size);
  // The block's first byte, for libVLC.
  void* ptr();

  void lock() { lock_.acquire(); }
  void unlock() { lock_.release(); }
  // For std::unique_lock: waits at most that long.
  bool try_lock_for(std::chrono::milliseconds timeout) { return lock_.try_acquire_for(timeout); }

  // Unmaps the block (retrying a failed unmap up to ten times) and, on the allocating side,
  // removes the name. Nothing may point into the block afterwards.
  void close();

 private:
  QString name_;
  SharedLock lock_;
  std::optional<Block> mapping_;
  void* raw_pointer_ = nullptr;
  bool allocator_ = false;
  Logger log_{QStringLiteral("SafeSharedMemory")};
};
