#pragma once

#include "multiprocess/instance_process.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Asks every worker for a sign of life once per INTERVAL, one question at a time, and kills a
// worker that leaves a question unanswered for the limit (one stopped with SIGSTOP, or hung): its
// end then reaches the manager as any death does. A worker gets START_GRACE for its first answer,
// while it loads libVLC. Owns its thread; the manager owns it.
class WorkerHeartbeat {
 public:
  static constexpr std::chrono::milliseconds INTERVAL{1000};
  static constexpr std::chrono::seconds START_GRACE{30};
  // The workers to ask, on the heartbeat's thread.
  using Instances = std::function<std::vector<std::shared_ptr<InstanceProcess>>()>;

  WorkerHeartbeat(std::chrono::milliseconds limit, Instances instances);
  ~WorkerHeartbeat();
  WorkerHeartbeat(const WorkerHeartbeat&) = delete;
  WorkerHeartbeat& operator=(const WorkerHeartbeat&) = delete;

  // Starts the thread; once.
  void start();
  // The worker answered; any thread.
  void answered(const QString& worker_id);
  // Joins the thread; nothing is asked or killed after it returns. A second call does nothing.
  void stop();

 private:
  struct Beat {
    std::chrono::steady_clock::time_point asked;
    bool is_waiting = false;
    bool has_answered = false;
  };
  void run();
  void beat(const std::shared_ptr<InstanceProcess>& instance, std::chrono::steady_clock::time_point now);

  const std::chrono::milliseconds limit_;
  Instances instances_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool is_stopped_ = false;
  // Under the mutex; by worker id.
  std::map<QString, Beat> beats_;
  std::thread thread_;
};
