/*
 * Keeps a player count and a dead flag in a memory file that two processes map. create() sizes the
 * file, sets up the locks and values and writes the magic number last; attach() checks size and
 * magic before it builds an object on the mapping. The methods reach the values through Hold,
 * which locks for one scope. Each object owns its descriptor and mapping, and its destructor
 * releases these without destroying the locks, which the other process may still use.
 */
#include "multiprocess/worker_shared_state.h"

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Holds no pointers, since each process may map it at a different address. Both sides must agree
// on this layout.
struct WorkerSharedState::Shared {
  static constexpr std::uint32_t MAGIC = 0x74736d31;  // "tsm1"

  std::uint32_t magic;
  pthread_mutex_t count_lock;
  int player_count;
  pthread_mutex_t dead_lock;
  int is_dead;
};

namespace {

[[noreturn]] void throw_error(int error, const char* what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Process sharing makes the lock work across mappings. Robustness makes a lock attempt return
// EOWNERDEAD when the holder has died, instead of blocking forever.
void init_robust_mutex(pthread_mutex_t* mutex) {
  pthread_mutexattr_t attributes;
  ::pthread_mutexattr_init(&attributes);
  ::pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  ::pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  const int error = ::pthread_mutex_init(mutex, &attributes);
  ::pthread_mutexattr_destroy(&attributes);
  if (error != 0) throw_error(error, "Cannot make an inter-process lock");
}

// Holds a robust mutex; one left locked by a process that died is taken over as it is, since
// the values it guards are single words that are never half written.
class Hold {
 public:
  explicit Hold(pthread_mutex_t* mutex) : mutex_(mutex) {
    const int error = ::pthread_mutex_lock(mutex_);
    // The lock is already held at this point. Unlocking it without marking it consistent would
    // make it permanently unusable.
    if (error == EOWNERDEAD) ::pthread_mutex_consistent(mutex_);
    else if (error != 0) throw_error(error, "Cannot take an inter-process lock");
  }
  ~Hold() { ::pthread_mutex_unlock(mutex_); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  pthread_mutex_t* mutex_;
};

// Leaves the descriptor open on failure; the callers close it.
WorkerSharedState::Shared* map_shared(int fd) {
  void* address = ::mmap(nullptr, sizeof(WorkerSharedState::Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (address == MAP_FAILED) throw_error(errno, "Cannot map the worker's shared state");
  return static_cast<WorkerSharedState::Shared*>(address);
}

}  // namespace

std::shared_ptr<WorkerSharedState> WorkerSharedState::create() {
  const int fd = ::memfd_create("tessamorph-worker-state", MFD_CLOEXEC);
  if (fd < 0) throw_error(errno, "Cannot make the worker's shared state");
  try {
    // A new memory file is empty, and touching a mapped page beyond its end would raise SIGBUS.
    if (::ftruncate(fd, sizeof(Shared)) != 0) throw_error(errno, "Cannot size the worker's shared state");
    Shared* shared = map_shared(fd);
    init_robust_mutex(&shared->count_lock);
    init_robust_mutex(&shared->dead_lock);
    shared->player_count = 0;
    shared->is_dead = 0;
    shared->magic = Shared::MAGIC;
    return std::shared_ptr<WorkerSharedState>(new WorkerSharedState(fd, shared));
  } catch (...) {
    ::close(fd);
    throw;
  }
}

// Owns `fd` from the call on, so each failing path closes it.
std::shared_ptr<WorkerSharedState> WorkerSharedState::attach(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size != static_cast<off_t>(sizeof(Shared))) {
    ::close(fd);
    throw std::runtime_error("The worker's shared state is missing");
  }
  Shared* shared = nullptr;
  try {
    shared = map_shared(fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (shared->magic != Shared::MAGIC) {
    ::munmap(shared, sizeof(Shared));
    ::close(fd);
    throw std::runtime_error("The worker's shared state is garbled");
  }
  return std::shared_ptr<WorkerSharedState>(new WorkerSharedState(fd, shared));
}

WorkerSharedState::~WorkerSharedState() {
  ::munmap(shared_, sizeof(Shared));
  ::close(fd_);
}

// `fits` runs with the count's lock held, so it must not call methods that take that lock. Holding
// it from the flag test to the increment keeps remove_player() from retiring the worker in
// between.
bool WorkerSharedState::add_player_if(const std::function<bool(int count)>& fits) {
  const Hold count(&shared_->count_lock);
  {
    const Hold dead(&shared_->dead_lock);
    if (shared_->is_dead) return false;
  }
  if (!fits(shared_->player_count)) return false;
  ++shared_->player_count;
  return true;
}

// From 2 players the count drops to 1 and the result is false; from 1 it drops to 0, the flag is
// set and add_player_if() refuses from then on. `under_lock` runs in both cases, before the flag
// is set.
bool WorkerSharedState::remove_player(const std::function<void()>& under_lock) {
  const Hold count(&shared_->count_lock);
  --shared_->player_count;
  under_lock();
  if (shared_->player_count > 0) return false;
  const Hold dead(&shared_->dead_lock);
  shared_->is_dead = 1;
  return true;
}

// Takes only the flag's lock and leaves the stored count as it is.
void WorkerSharedState::mark_dead() {
  const Hold dead(&shared_->dead_lock);
  shared_->is_dead = 1;
}

int WorkerSharedState::player_count() const {
  const Hold count(&shared_->count_lock);
  return shared_->player_count;
}

bool WorkerSharedState::is_dead() const {
  const Hold dead(&shared_->dead_lock);
  return shared_->is_dead != 0;
}
