#pragma once

#include "utils/unique_fd.h"
#include "utils/url_resolve/extractor_bridge.h"

#include <QByteArray>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <map>
#include <optional>
#include <thread>

class WorkerProcess;

// One running bridge process in serving mode and the thread that reads it. Requests are written
// by the threads that resolve; the reader thread hands every frame to the resolution it belongs
// to. A resolution that overruns its deadline retires the process: it takes no new resolutions
// and is killed once no resolution waits on it any more. Owned through shared pointers by the
// ExtractorBridge and by the resolutions under way.
class BridgeProcess {
 public:
  // Starts the script and its reader thread; throws ExtractorBridgeError.
  explicit BridgeProcess(const ExtractorBridgeOptions& options);
  // Kills the process group, then joins the reader thread.
  ~BridgeProcess();
  BridgeProcess(const BridgeProcess&) = delete;
  BridgeProcess& operator=(const BridgeProcess&) = delete;

  struct Retired {};
  // As ExtractorBridge::resolve; throws Retired (before asking anything) when this process no
  // longer takes resolutions.
  QJsonArray resolve(const QString& url, const QStringList& extractors, const Cancellation& cancel, const Logger& log);

  // Alive and not retired.
  bool takes_resolutions() const;
  // Ended and reaped.
  bool has_ended() const;
  // Takes no new resolutions; killed once none waits any more.
  void retire();
  pid_t pid() const { return pid_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Call;

  std::shared_ptr<Call> begin_call(const Logger& log, const Cancellation& cancel, Clock::time_point deadline);
  // Writes one whole request line before the deadline, or kills the process.
  void send(const QByteArray& line, const Cancellation* cancel, Clock::time_point deadline);
  // The waiter leaves the call: done, cancelled or overdue. With the lock held.
  void leave(const std::shared_ptr<Call>& call, bool is_abandoned);
  void kill_if_unwanted();
  void read_loop();
  void handle_frame(const QByteArray& line);
  void finish(Call& call, QJsonArray answers, std::optional<QString> failure);
  void end(const QString& reason);

  const ExtractorBridgeOptions options_;
  std::unique_ptr<WorkerProcess> process_;
  pid_t pid_ = -1;
  UniqueFd requests_;
  UniqueFd frames_;
  UniqueFd messages_;
  // Wakes the reader thread when an abandoned call's deadline may have changed.
  UniqueFd wake_;
  std::mutex send_lock_;

  mutable std::mutex lock_;
  std::condition_variable room_;
  // Guarded by lock_.
  std::map<qint64, std::shared_ptr<Call>> calls_;
  qint64 next_id_ = 1;
  int waiters_ = 0;
  bool is_retired_ = false;
  bool has_ended_ = false;

  std::thread reader_;
};
