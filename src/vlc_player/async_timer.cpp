/*
 * Runs a callback once after a delay, on a thread that sleeps on a condition variable so that
 * cancel can wake it early. Timer and thread share the flag, its mutex and the condition; a second
 * mutex guards the thread handle.
 */
#include "vlc_player/async_timer.h"

#include <chrono>

AsyncTimer::AsyncTimer(double seconds, std::function<void()> callback)
    : seconds_(seconds), callback_(std::move(callback)) {}

AsyncTimer::~AsyncTimer() { cancel(); }

void AsyncTimer::start() {
  const std::lock_guard<std::mutex> lock(thread_mutex_);
  // Still joinable after the callback has run, so a timer that fired does not start again.
  if (thread_.joinable()) return;
  // The thread keeps its own copies: the timer may be destroyed by its own callback.
  thread_ = std::thread([state = state_, callback = callback_, seconds = seconds_] {
    {
      std::unique_lock<std::mutex> lock(state->mutex);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      if (state->wake.wait_until(lock, deadline, [&] { return state->cancelled; })) return;
    }
    // Called with the state's lock released, because the callback may itself call cancel, which
    // takes that lock.
    callback();
  });
}

void AsyncTimer::cancel() {
  {
    // Setting the flag under the lock keeps it from falling between the sleeper's check and its
    // sleep, where the wake-up would be lost.
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->cancelled = true;
  }
  state_->wake.notify_all();
  const std::lock_guard<std::mutex> lock(thread_mutex_);
  if (!thread_.joinable()) return;
  // A thread cannot join itself, so a cancel from inside the callback lets it run out detached.
  if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
  else thread_.join();
}

std::unique_ptr<AsyncTimer> async_wait(double seconds, std::function<void()> callback) {
  auto timer = std::make_unique<AsyncTimer>(seconds, std::move(callback));
  timer->start();
  return timer;
}
