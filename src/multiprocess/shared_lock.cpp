/*
 * Implements a lock between processes as one integer in named shared memory, with futexes for
 * sleeping. Without contention, taking and releasing are single atomic operations; the kernel is
 * called only when the word says someone may be waiting. The word records no owner, so a holder
 * that acquires again waits for itself. Handle owns the mapping, while the name lasts until
 * remove_name.
 */
#include "multiprocess/shared_lock.h"

#include "multiprocess/shared_block.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <optional>
#include <system_error>

#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// FREE has to be 0, the content of a new block.
enum : int { FREE = 0, TAKEN = 1, TAKEN_WAITED = 2 };

using Word = std::atomic<int>;
// An atomic that is not lock-free could rely on a lock private to one process, and the kernel
// compares exactly one int.
static_assert(Word::is_always_lock_free && sizeof(Word) == sizeof(int), "the lock word is shared by processes");

// Shared futexes: the word lives in memory that other processes map.
void futex_wait(Word* word, int expected, const timespec* timeout) {
  ::syscall(SYS_futex, reinterpret_cast<int*>(word), FUTEX_WAIT, expected, timeout, nullptr, 0);
}

void futex_wake_one(Word* word) {
  ::syscall(SYS_futex, reinterpret_cast<int*>(word), FUTEX_WAKE, 1, nullptr, nullptr, 0);
}

// Takes the word, waiting until the deadline when one is given; whether it was taken.
bool take(Word* word, std::optional<std::chrono::steady_clock::time_point> deadline) {
  int seen = FREE;
  // On failure `seen` receives the value found.
  if (word->compare_exchange_strong(seen, TAKEN, std::memory_order_acquire)) return true;
  // From here on the word says that someone waits, so the release wakes one.
  if (seen != TAKEN_WAITED) seen = word->exchange(TAKEN_WAITED, std::memory_order_acquire);
  while (seen != FREE) {
    if (!deadline) {
      // Sleeps only if the word is still TAKEN_WAITED, so a release just before this call is not
      // missed. Early returns are harmless: the loop checks again.
      futex_wait(word, TAKEN_WAITED, nullptr);
    } else {
      // The futex timeout is relative, so the rest is computed anew each round; 1500 ms becomes 1
      // s and 500000000 ns.
      const auto left = *deadline - std::chrono::steady_clock::now();
      if (left <= std::chrono::steady_clock::duration::zero()) return false;
      const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      const timespec timeout{time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
      futex_wait(word, TAKEN_WAITED, &timeout);
    }
    // Stores TAKEN_WAITED even when taking the lock, as others may still sleep; at worst one wake
    // is wasted.
    seen = word->exchange(TAKEN_WAITED, std::memory_order_acquire);
  }
  return true;
}

}  // namespace

struct SharedLock::Handle {
  Handle(QString name, void* block) : name(std::move(name)), word(static_cast<Word*>(block)) {}
  ~Handle() { ::munmap(word, sizeof(Word)); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  const QString name;
  Word* const word;
};

SharedLock SharedLock::create(const QString& name) {
  // A new block is all zero: the lock is free.
  return SharedLock(std::make_shared<Handle>(name, shared_block::create(name, sizeof(Word))));
}

SharedLock SharedLock::open(const QString& name) {
  std::size_t size = 0;
  void* block = nullptr;
  try {
    block = shared_block::open(name, size);
  } catch (const SharedMemoryError&) {
    throw std::system_error(ENOENT, std::generic_category(), "Cannot open lock " + name.toStdString());
  }
  // No Handle owns the mapping yet, so it is unmapped here before throwing.
  if (size < sizeof(Word)) {
    ::munmap(block, size);
    throw std::system_error(EINVAL, std::generic_category(), "Not a lock: " + name.toStdString());
  }
  return SharedLock(std::make_shared<Handle>(name, block));
}

const QString& SharedLock::name() const { return handle_->name; }

void SharedLock::acquire() { take(handle_->word, std::nullopt); }

// A timeout of 0 still tries to take the lock but does not sleep.
bool SharedLock::try_acquire_for(std::chrono::milliseconds timeout) {
  return take(handle_->word, std::chrono::steady_clock::now() + timeout);
}

// Returns false if the lock was already free. The word is freed before the wake, so the woken
// waiter can take it.
bool SharedLock::release() {
  const int was = handle_->word->exchange(FREE, std::memory_order_release);
  if (was == TAKEN_WAITED) futex_wake_one(handle_->word);
  return was != FREE;
}

void SharedLock::remove_name() const { shared_block::remove_name(name()); }
