#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A one-shot timer: once started, calls the callback on a thread of its own after the given
// time unless it was cancelled first.
class AsyncTimer {
 public:
  AsyncTimer(double seconds, std::function<void()> callback);
  // Cancels.
  ~AsyncTimer();
  AsyncTimer(const AsyncTimer&) = delete;
  AsyncTimer& operator=(const AsyncTimer&) = delete;

  // A second start does nothing.
  void start();
  // After cancel returns the callback is not running and never will, except when cancel is
  // called by the callback itself.
  void cancel();

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
  };

  double seconds_;
  std::function<void()> callback_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::mutex thread_mutex_;
  std::thread thread_;
};

// A timer that is already running.
std::unique_ptr<AsyncTimer> async_wait(double seconds, std::function<void()> callback);
