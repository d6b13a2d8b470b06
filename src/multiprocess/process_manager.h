#pragma once

#include "multiprocess/command_loop_threaded.h"
#include "multiprocess/instance_process.h"
#include "multiprocess/log_queue.h"
#include "multiprocess/player_instance.h"
#include "multiprocess/worker_heartbeat.h"
#include "multiprocess/worker_watcher.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Places players in worker processes, starts workers as needed, learns when one has ended, and
// turns a failure in any worker into the `crash` signal. Lives in the interface process; the
// interface thread places players and shuts down, the manager's loop thread handles the
// workers' messages. Workers' log records reach this process's log through its listener.
//
// Workers are fresh starts of `executable` with a hidden argument; they end when this process
// ends, however it ends.
class ProcessManager : public QObject, public CommandLoopThreaded {
  Q_OBJECT
 public:
  // How long cleanup waits for the workers to end on their own.
  static constexpr std::chrono::seconds SHUTDOWN_TIMEOUT{5};
  // How long a worker that announced its end may take to exit before it is killed.
  static constexpr std::chrono::seconds WORKER_EXIT_TIMEOUT{3};

  // `worker_class`: a name registered with register_worker_class. `executable`: the program to
  // start workers from; when empty, the running program itself ("/proc/self/exe"), even if its
  // file was replaced since. The limit of players per worker is read from the settings now and
  // kept.
  explicit ProcessManager(QString worker_class, QString executable = {}, QObject* parent = nullptr);
  // Kills the workers that still run and waits for them.
  ~ProcessManager() override;

  // Places a new player: in the first live worker with the same options and room, else in a new
  // worker. Throws std::system_error when no worker can be started, std::logic_error for an
  // unregistered worker class.
  PlayerInstance init_player(const QVariantMap& init_data, const ChannelPair& pipe, const QStringList& options);
  // The workers that have not begun to end, in creation order.
  std::vector<std::shared_ptr<InstanceProcess>> active_instances() const;
  void set_log_level(int level);
  // Waits up to SHUTDOWN_TIMEOUT for the workers to end, terminates those that did not, then
  // stops the manager's loop and the log listener.
  void cleanup();

  const QString& worker_class() const { return worker_class_; }

  // Messages from the workers, on the manager's loop thread.
  void crash_all(const QString& text);
  void cleanup_instance(const QString& worker_id);
  // From the watcher: the worker's process ended. Unless it announced its end before, it died:
  // it is dropped at once and the drivers of its players are told.
  void instance_ended(const QString& worker_id);
  // A worker's answer to the heartbeat.
  void pong(const QString& worker_id);

 Q_SIGNALS:
  // A worker or a player failed; every worker is terminated already.
  void crash(const QString& text);

 protected:
  // A worker object for players with these options, not started yet.
  virtual std::shared_ptr<InstanceProcess> create_instance(const QStringList& options);
  // What every worker starts with: a new id, the options, the limit and the current log level.
  WorkerParams instance_params(const QStringList& options) const;
  // A worker object of the worker class with fresh ends. Throws std::logic_error for an
  // unregistered class.
  std::shared_ptr<InstanceProcess> make_instance(WorkerParams params) const;

 private:
  // Watcher thread: hands the end of a worker to the manager's loop.
  void report_ended(const QString& worker_id);
  // Every worker object that may still have a process, under the lock.
  std::vector<std::shared_ptr<InstanceProcess>> all_instances_locked() const;

  const QString worker_class_;
  const QString executable_;
  const int players_per_instance_;

  // instances_lock: guards both lists.
  mutable std::mutex instances_mutex_;
  std::condition_variable all_ended_;
  std::vector<std::shared_ptr<InstanceProcess>> instances_;
  // Removed from instances_, their process being waited for.
  std::vector<std::shared_ptr<InstanceProcess>> dying_instances_;

  QueueListenerRoot log_listener_;
  WorkerWatcher watcher_;
  // Kills a worker that stops answering for "player/stall_timeout" seconds.
  WorkerHeartbeat heartbeat_;
  bool is_cleaned_up_ = false;
  // Manager loop thread: every worker is being terminated on purpose.
  bool is_crashed_ = false;
};
