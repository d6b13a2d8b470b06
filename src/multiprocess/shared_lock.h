#pragma once

#include <QString>

#include <chrono>
#include <memory>

// An inter-process lock: at most one holder, and any thread of any process that has it open may
// release it, not only the one that took it. It is one word in a small named block of shared
// memory (0 free, 1 taken, 2 taken with waiters), changed only by atomic steps, with waiters
// asleep on a futex; so releasing is a single exchange, and two racing releases free it once.
// Copies share the mapping; it goes when the last copy goes. Names are given without the owner
// prefix (shared_names::object_name adds it).
//
// A name is only needed until the other side has opened the lock: whoever opens it last
// removes the name, so that nothing stays behind when a process dies.
class SharedLock {
 public:
  // A new free lock. Throws std::system_error, also when the name exists.
  static SharedLock create(const QString& name);
  // The existing lock of that name. Throws std::system_error when there is none.
  static SharedLock open(const QString& name);

  const QString& name() const;
  // Waits as long as needed.
  void acquire();
  // Waits at most that long; false when the lock stayed taken. A process that died holding the
  // lock never gives it back, so whoever must not hang waits this way.
  bool try_acquire_for(std::chrono::milliseconds timeout);
  // False, and the lock stays free, when it was free already. One atomic step.
  bool release();
  // Those that have the lock open keep it; nobody can open it by name any more.
  void remove_name() const;

 private:
  struct Handle;
  explicit SharedLock(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

  std::shared_ptr<Handle> handle_;
};

// Releases the lock when the scope ends; a lock that is free by then stays free.
class releasing {
 public:
  explicit releasing(SharedLock& lock) : lock_(lock) {}
  ~releasing() { lock_.release(); }
  releasing(const releasing&) = delete;
  releasing& operator=(const releasing&) = delete;

 private:
  SharedLock& lock_;
};
