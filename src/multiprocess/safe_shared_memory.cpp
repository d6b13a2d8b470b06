/*
 * Keeps at most one mapping per object: allocate creates the block, or the first memory or ptr
 * call attaches to an existing one, and later calls return that mapping until close. None of these
 * methods takes the lock, so callers must hold it themselves while they use the bytes.
 */
#include "multiprocess/safe_shared_memory.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <sys/mman.h>

namespace {

// Ten attempts have nine pauses between them, so close can block for about 0.9 seconds.
constexpr int CLOSE_ATTEMPTS = 10;
constexpr std::chrono::milliseconds CLOSE_RETRY_DELAY{100};

}  // namespace

SafeSharedMemory::SafeSharedMemory(QString name, SharedLock lock) : name_(std::move(name)), lock_(std::move(lock)) {}

SafeSharedMemory::~SafeSharedMemory() { close(); }

SafeSharedMemory::Block SafeSharedMemory::memory() {
  if (!mapping_) {
    std::size_t size = 0;
    void* address = shared_block::open(name_, size);
    mapping_ = Block{static_cast<unsigned char*>(address), size};
    // Both sides have it now: nothing stays behind should either die.
    shared_block::remove_name(name_);
  }
  return *mapping_;
}

void SafeSharedMemory::allocate(std::size_t size) {
  if (size == 0) throw std::invalid_argument("Shared memory needs at least one byte");
  // A mapping gained by attaching counts too, so allocate must come before any memory or ptr call.
  if (mapping_) throw std::logic_error("Shared memory is mapped already");
  mapping_ = Block{static_cast<unsigned char*>(shared_block::create(name_, size)), size};
  allocator_ = true;
}

void* SafeSharedMemory::ptr() {
  if (!raw_pointer_) raw_pointer_ = memory().data;
  return raw_pointer_;
}

void SafeSharedMemory::close() {
  if (!mapping_) return;
  raw_pointer_ = nullptr;
  for (int attempt = 1;; ++attempt) {
    if (::munmap(mapping_->data, mapping_->size) == 0) break;
    if (attempt == CLOSE_ATTEMPTS) return;
    log_.warning(QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(", retrying..."));
    std::this_thread::sleep_for(CLOSE_RETRY_DELAY);
  }
  mapping_.reset();
  if (allocator_) shared_block::remove_name(name_);
}
