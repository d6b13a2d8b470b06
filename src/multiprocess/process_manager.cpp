/*
 * Places each new player in a running worker that accepts its options, or starts another worker,
 * and drops workers from its lists as they end. The caller of init_player adds to instances_ while
 * the loop thread takes entries out, so instances_mutex_ guards both lists and is not held during
 * waits for a process to exit. A worker leaves through cleanup_instance when it announced its end,
 * or through instance_ended when its process simply went. Shutdown goes in order: monitoring,
 * workers, command loop, log listener.
 */
#include "multiprocess/process_manager.h"

#include "main/force_terminate.h"
#include "multiprocess/shared_names.h"
#include "multiprocess/worker_class.h"
#include "settings/settings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MAX_PLAYERS_PER_INSTANCE = 64;
// Terminated workers get this long before they are killed.
constexpr std::chrono::seconds TERMINATE_GRACE{1};
// While waiting for the workers, how often to look whether they are all gone anyway.
constexpr std::chrono::milliseconds LIVENESS_CHECK{50};

// The running program itself, even when its file was replaced or removed since it started.
// (Under valgrind it is valgrind: such a run names the program's file instead.)
const QString RUNNING_EXECUTABLE = QStringLiteral("/proc/self/exe");

// A worker object without a process counts as not running, so it cannot keep cleanup waiting.
bool any_running(const std::vector<std::shared_ptr<InstanceProcess>>& instances) {
  return std::any_of(instances.begin(), instances.end(), [](const std::shared_ptr<InstanceProcess>& instance) {
    return instance->process() && !instance->process()->has_ended();
  });
}

}  // namespace

// Settings out of range are pulled in: 0 players per worker becomes 1 and 100 becomes 64, while a
// stall timeout of 0 becomes 1 second.
ProcessManager::ProcessManager(QString worker_class, QString executable, QObject* parent)
    : QObject(parent),
      CommandLoopThreaded(QStringLiteral("ProcessManager"), [this](const QString& text) { crash_all(text); }),
      worker_class_(std::move(worker_class)),
      executable_(executable.isEmpty() ? RUNNING_EXECUTABLE : std::move(executable)),
      players_per_instance_(qBound(1, Settings::instance().value<int>(QStringLiteral("player/video_driver_players")),
                                   MAX_PLAYERS_PER_INSTANCE)),
      log_listener_(ChannelPair::create()), watcher_([this](const QString& worker_id) { report_ended(worker_id); }),
      heartbeat_(
          std::chrono::seconds(std::max(1, Settings::instance().value<int>(QStringLiteral("player/stall_timeout")))),
          [this] { return active_instances(); }) {
  // Blocks and locks that workers of an interface that died could not remove.
  if (const int removed = shared_names::remove_orphans())
    cmd_log().debug(QStringLiteral("Removed %1 shared memory names left behind").arg(removed));
  // The commands are registered before the loop thread starts, so the first message already finds
  // its handler. The strings are what senders put in a message, as report_ended does with
  // "instance_ended".
  cmd_register(QStringLiteral("crash_all"), this, &ProcessManager::crash_all);
  cmd_register(QStringLiteral("cleanup_instance"), this, &ProcessManager::cleanup_instance);
  cmd_register(QStringLiteral("instance_ended"), this, &ProcessManager::instance_ended);
  cmd_register(QStringLiteral("pong"), this, &ProcessManager::pong);
  cmd_loop_start_thread();
  log_listener_.start();
  heartbeat_.start();
}

// Monitoring stops before the kills, so that these deaths are not reported as unexpected. The list
// is copied under the lock and the waiting done without it, because cleanup_instance may need the
// mutex on the loop thread, which is joined only afterwards.
ProcessManager::~ProcessManager() {
  heartbeat_.stop();
  watcher_.stop();
  std::vector<std::shared_ptr<InstanceProcess>> instances;
  {
    const std::lock_guard<std::mutex> lock(instances_mutex_);
    instances = all_instances_locked();
  }
  for (const std::shared_ptr<InstanceProcess>& instance : instances) {
    if (!instance->process()) continue;
    instance->process()->kill();
    instance->process()->wait();
  }
  cmd_loop_join();
  log_listener_.stop();
}

PlayerInstance ProcessManager::init_player(const QVariantMap& init_data, const ChannelPair& pipe,
                                           const QStringList& options) {
  std::shared_ptr<InstanceProcess> chosen;
  {
    const std::lock_guard<std::mutex> lock(instances_mutex_);
    for (const std::shared_ptr<InstanceProcess>& instance : instances_) {
      // A successful try_add_player already takes the place, so the search stops at the first
      // worker that accepts. The lock keeps the loop thread from erasing entries during the walk.
      if (instance->try_add_player(options)) {
        chosen = instance;
        break;
      }
    }
  }
  if (!chosen) {
    chosen = create_instance(options);
    // A fresh worker always has room.
    chosen->try_add_player(options);
    cmd_log().debug(QStringLiteral("Launching process ") + chosen->id());
    // If start throws, the worker has not entered instances_ yet, so later players are not offered
    // it.
    chosen->start(executable_);
    {
      const std::lock_guard<std::mutex> lock(instances_mutex_);
      instances_.push_back(chosen);
    }
    // Watching begins only once the worker is listed: were it watched earlier, a quick death could
    // reach instance_ended before the entry existed and be ignored as already handled.
    watcher_.watch(chosen->id(), chosen->process()->pid(), chosen->process()->pidfd());
  }
  return PlayerInstance(chosen, chosen->request_new_player(init_data, pipe));
}

// Returns shared owners, so callers can talk to the workers after the lock is released, even if
// the loop thread drops one meanwhile.
std::vector<std::shared_ptr<InstanceProcess>> ProcessManager::active_instances() const {
  std::vector<std::shared_ptr<InstanceProcess>> active;
  const std::lock_guard<std::mutex> lock(instances_mutex_);
  for (const std::shared_ptr<InstanceProcess>& instance : instances_)
    if (!instance->is_dead()) active.push_back(instance);
  return active;
}

// Reaches present workers only; later ones get their level from the settings in instance_params.
void ProcessManager::set_log_level(int level) {
  for (const std::shared_ptr<InstanceProcess>& instance : active_instances()) instance->request_set_log_level(level);
}

void ProcessManager::cleanup() {
  if (is_cleaned_up_) return;
  is_cleaned_up_ = true;
  // Workers end now on purpose; none of them counts as dead, or hung.
  heartbeat_.stop();
  watcher_.stop();
  cmd_log().debug(QStringLiteral("Waiting for processes to shut down..."));
  std::vector<std::shared_ptr<InstanceProcess>> remaining;
  {
    // The deadline is fixed once, so repeated wake-ups do not extend it. Each wait lasts at most
    // 50 ms and releases the mutex, which lets cleanup_instance move workers along. A worker
    // killed after 1 s is thus noticed at about 1.05 s, not at 5 s.
    const auto deadline = std::chrono::steady_clock::now() + SHUTDOWN_TIMEOUT;
    std::unique_lock<std::mutex> lock(instances_mutex_);
    // A worker killed from outside never says it ended: stop waiting once none runs.
    while (!(remaining = all_instances_locked()).empty() && any_running(remaining) &&
           std::chrono::steady_clock::now() < deadline)
      all_ended_.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + LIVENESS_CHECK));
  }
  // These plain pointers stay valid because `remaining` still owns the worker objects.
  std::vector<WorkerProcess*> running;
  for (const std::shared_ptr<InstanceProcess>& instance : remaining)
    if (instance->process() && !instance->process()->has_ended()) running.push_back(instance->process());
  if (!running.empty()) {
    cmd_log().warning(QStringLiteral("Force terminating child processes..."));
    // All are signalled before the first wait, so they shut down side by side. If three ignore the
    // signal, the waits add up to about 3 s.
    for (WorkerProcess* process : running) process->terminate();
    for (WorkerProcess* process : running) {
      if (process->wait(TERMINATE_GRACE)) continue;
      process->kill();
      process->wait();
    }
  }
  // The loop had to run until here, since it handles the workers' cleanup_instance messages; the
  // listener goes last so that late log records still arrive.
  cmd_log().debug(QStringLiteral("Terminating command loop..."));
  cmd_loop_terminate();
  cmd_log().debug(QStringLiteral("Terminating log listener..."));
  log_listener_.stop();
}

// The flag is set before the workers are terminated, so the instance_ended messages that follow
// are ignored instead of logged as separate failures.
void ProcessManager::crash_all(const QString& text) {
  is_crashed_ = true;
  force_terminate_children();
  Q_EMIT crash(text);
}

void ProcessManager::cleanup_instance(const QString& worker_id) {
  std::shared_ptr<InstanceProcess> ending;
  {
    const std::lock_guard<std::mutex> lock(instances_mutex_);
    const auto found =
        std::find_if(instances_.begin(), instances_.end(),
                     [&](const std::shared_ptr<InstanceProcess>& instance) { return instance->id() == worker_id; });
    // Also reached when instance_ended handled the exit first and dropped the worker.
    if (found == instances_.end()) {
      cmd_log().warning(QStringLiteral("No worker %1 to clean up").arg(worker_id));
      return;
    }
    ending = *found;
    // Both list changes happen under one lock. In between, the worker would be in neither list,
    // and cleanup could conclude that it had ended.
    instances_.erase(found);
    dying_instances_.push_back(ending);
  }
  // A worker stuck on its way out must not hold up the reports of the others.
  if (!ending->process()->wait(WORKER_EXIT_TIMEOUT)) {
    cmd_log().warning(QStringLiteral("Process %1 did not exit, killing it").arg(ending->process()->pid()));
    ending->process()->kill();
    ending->process()->wait();
  }
  const std::lock_guard<std::mutex> lock(instances_mutex_);
  // The entry is still there: dying_instances_ is changed only in this method.
  dying_instances_.erase(std::find(dying_instances_.begin(), dying_instances_.end(), ending));
  if (instances_.empty() && dying_instances_.empty()) all_ended_.notify_all();
}

// The watcher reports orderly exits too; those are recognised by the worker no longer being in
// instances_.
void ProcessManager::instance_ended(const QString& worker_id) {
  if (is_crashed_) return;
  std::shared_ptr<InstanceProcess> dead;
  {
    const std::lock_guard<std::mutex> lock(instances_mutex_);
    const auto found =
        std::find_if(instances_.begin(), instances_.end(),
                     [&](const std::shared_ptr<InstanceProcess>& instance) { return instance->id() == worker_id; });
    // Gone already: it announced its end, and cleanup_instance saw to it.
    if (found == instances_.end()) return;
    dead = *found;
    // Erased before its players are told, so that init_player cannot place a new one in a dead
    // worker.
    instances_.erase(found);
  }
  WorkerProcess* process = dead->process();
  process->wait(WORKER_EXIT_TIMEOUT);
  const int signal = process->exit_signal();
  // A worker killed by SIGKILL reads "signal 9 (Killed)", one that returned 1 reads "exit status
  // 1".
  const QString how =
      signal ? QStringLiteral("signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(::strsignal(signal)))
             : QStringLiteral("exit status %1").arg(process->exit_status());
  cmd_log().error(
      QStringLiteral("Process %1 (pid %2) ended unexpectedly: %3").arg(worker_id).arg(process->pid()).arg(how));
  dead->process_ended();
  const std::lock_guard<std::mutex> lock(instances_mutex_);
  if (instances_.empty() && dying_instances_.empty()) all_ended_.notify_all();
}

void ProcessManager::pong(const QString& worker_id) { heartbeat_.answered(worker_id); }

// Only posts a message, so the lists are changed on the loop thread and the watcher is not held
// up. A failed send is logged here because an exception must not escape into the watcher's thread.
void ProcessManager::report_ended(const QString& worker_id) {
  try {
    cmd_send_self(QStringLiteral("instance_ended"), worker_id);
  } catch (const std::exception& error) {
    cmd_log().error(
        QStringLiteral("Cannot report the end of process %1: %2").arg(worker_id, QString::fromUtf8(error.what())));
  }
}

// An override can alter the result of instance_params before passing it to make_instance.
std::shared_ptr<InstanceProcess> ProcessManager::create_instance(const QStringList& options) {
  return make_instance(instance_params(options));
}

WorkerParams ProcessManager::instance_params(const QStringList& options) const {
  WorkerParams params;
  params.class_name = worker_class_;
  params.id = InstanceProcess::new_id();
  params.options = options;
  params.players_per_instance = players_per_instance_;
  // Read at each launch, unlike the player limit, which was fixed in the constructor.
  params.log_level = Settings::instance().value<int>(QStringLiteral("logging/log_level"));
  return params;
}

std::shared_ptr<InstanceProcess> ProcessManager::make_instance(WorkerParams params) const {
  // Looked up at each launch, so an unregistered name surfaces at the first init_player and not at
  // construction.
  const WorkerFactory* factory = find_worker_class(worker_class_);
  if (!factory) throw std::logic_error("Unknown worker class: " + worker_class_.toStdString());
  WorkerEnds ends;
  ends.pm_callback_pipe = cmd_child_pipe().own;
  ends.log_queue = log_listener_.writer();
  return (*factory)(std::move(params), std::move(ends));
}

// The caller must hold instances_mutex_; it is not recursive, so locking it here again would
// deadlock.
std::vector<std::shared_ptr<InstanceProcess>> ProcessManager::all_instances_locked() const {
  std::vector<std::shared_ptr<InstanceProcess>> all = instances_;
  all.insert(all.end(), dying_instances_.begin(), dying_instances_.end());
  return all;
}
