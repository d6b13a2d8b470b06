#pragma once

#include <functional>
#include <memory>

// The two values that the interface and one worker process share: the worker's player count
// and its dead flag, each behind its own inter-process lock (robust mutexes in memory that both
// map, so a process that dies holding a lock never blocks the other). Lock order: the count's
// lock, then the flag's.
class WorkerSharedState {
 public:
  // A fresh state (no players, alive) in anonymous shared memory, handed to a worker by its
  // descriptor. Throws std::system_error.
  static std::shared_ptr<WorkerSharedState> create();
  // Takes over the descriptor that a worker inherited. Throws std::runtime_error when it is not
  // a state made by create().
  static std::shared_ptr<WorkerSharedState> attach(int fd);

  ~WorkerSharedState();
  WorkerSharedState(const WorkerSharedState&) = delete;
  WorkerSharedState& operator=(const WorkerSharedState&) = delete;

  // The descriptor for a worker to inherit.
  int fd() const { return fd_; }

  // Interface side: counts one more player when the worker is not dead and `fits` accepts the
  // current count; the test and the increment are one step under the count's lock.
  bool add_player_if(const std::function<bool(int count)>& fits);
  // Worker side: counts one player less and runs `under_lock` still holding the count's lock;
  // the last player sets the dead flag. True when that happened.
  bool remove_player(const std::function<void()>& under_lock);

  // Interface side: the worker died; no player is counted on it any more.
  void mark_dead();

  int player_count() const;
  bool is_dead() const;

  // The layout that both processes map.
  struct Shared;

 private:
  WorkerSharedState(int fd, Shared* shared) : fd_(fd), shared_(shared) {}

  int fd_;
  Shared* shared_;
};
