/*
 * One thread does both the asking and the killing: each round it takes the current workers from
 * the callback and passes them one by one to beat(), which sends a ping, goes on waiting or kills.
 * Answers come in through answered() from other threads, so the mutex guards beats_ and
 * is_stopped_. It is released while the callback, the pings and the kills run, so that answers
 * still get in during a round.
 */
#include "multiprocess/worker_heartbeat.h"

#include "utils/logging.h"

#include <set>

WorkerHeartbeat::WorkerHeartbeat(std::chrono::milliseconds limit, Instances instances)
    : limit_(limit), instances_(std::move(instances)) {}

WorkerHeartbeat::~WorkerHeartbeat() { stop(); }

void WorkerHeartbeat::start() {
  thread_ = std::thread([this] { run(); });
}

void WorkerHeartbeat::stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    is_stopped_ = true;
  }
  wake_.notify_all();
  // A round in progress is finished first, so the caller must not hold a lock that the callback
  // needs.
  if (thread_.joinable()) thread_.join();
}

void WorkerHeartbeat::answered(const QString& worker_id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Looked up, not created: a late answer must not bring back the entry of a worker already
  // dropped.
  const auto found = beats_.find(worker_id);
  if (found == beats_.end()) return;
  found->second.is_waiting = false;
  found->second.has_answered = true;
}

void WorkerHeartbeat::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, INTERVAL, [this] { return is_stopped_; })) {
    lock.unlock();
    const std::vector<std::shared_ptr<InstanceProcess>> instances = instances_();
    const auto now = std::chrono::steady_clock::now();
    std::set<QString> alive;
    for (const std::shared_ptr<InstanceProcess>& instance : instances) {
      alive.insert(instance->id());
      beat(instance, now);
    }
    lock.lock();
    for (auto it = beats_.begin(); it != beats_.end();) it = alive.count(it->first) ? std::next(it) : beats_.erase(it);
  }
}

void WorkerHeartbeat::beat(const std::shared_ptr<InstanceProcess>& instance,
                           std::chrono::steady_clock::time_point now) {
  WorkerProcess* process = instance->process();
  if (!process || instance->is_dead()) return;
  bool is_asking = false;
  bool is_hung = false;
  std::chrono::milliseconds limit = limit_;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto [found, is_new] = beats_.try_emplace(instance->id());
    Beat& beat = found->second;
    // A new worker counts from its first question.
    if (is_new) beat.asked = now;
    // With a limit of 5 s, a worker that has never answered gets 30 s; a limit of 60 s stays 60 s.
    if (!beat.has_answered) limit = std::max<std::chrono::milliseconds>(limit_, START_GRACE);
    if (beat.is_waiting) {
      // The time of the question stays as it was while the answer is due: with a limit of 2.5 s, a
      // question from second 0 survives the rounds at 1 and 2 and fails at 3.
      is_hung = now - beat.asked >= limit;
      if (is_hung) beats_.erase(found);
    } else {
      beat.is_waiting = is_asking = true;
      beat.asked = now;
    }
  }
  if (is_hung) {
    Logger(QStringLiteral("ProcessManager"))
        .warning(QStringLiteral("Process %1 (pid %2) gave no sign of life for %3 s, killing it")
                     .arg(instance->id())
                     .arg(process->pid())
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
    process->kill();
    return;
  }
  if (!is_asking) return;
  try {
    instance->request_ping();
  } catch (const std::exception&) {
    // Its channel is gone: it is ending, and the watcher will say so.
  }
}
