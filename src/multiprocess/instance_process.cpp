/*
 * Implements both sides of a worker process. The interface side starts the process, counts its
 * players in the shared state and sends requests as messages; the worker side runs the loop that
 * handles them, makes players and winds down when the last one is released. The shared state
 * carries the player count and the dead mark between the two. Two mutexes split the rest: one for
 * the interface's shared data and driver channels, one for the worker's players.
 */
#include "multiprocess/instance_process.h"

#include "main/app_init.h"
#include "main/crash_hook.h"
#include "multiprocess/log_queue.h"
#include "multiprocess/message_send.h"
#include "multiprocess/worker_command_line.h"
#include "params/constants.h"
#include "utils/log_setup.h"

#include <QRandomGenerator>

#include <unistd.h>

namespace {

const Logger& process_log() {
  static const Logger instance(QStringLiteral("InstanceProcess"));
  return instance;
}

}  // namespace

QString InstanceProcess::new_id() {
  static_assert(constants::PLAYER_ID_LENGTH == sizeof(quint64));
  // The zero fill keeps the length at 16 for small numbers too: 255 becomes 00000000000000ff.
  return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// The base class is initialised before the members, so it reads params and ends before they are
// moved from.
InstanceProcess::InstanceProcess(WorkerParams params, WorkerEnds ends)
    : CommandLoop(params.class_name, ends.pipe.is_valid() ? std::optional<ChannelPair>(ends.pipe) : std::nullopt),
      params_(std::move(params)), ends_(std::move(ends)) {
  // With no pipe given, ends_ keeps the pair that belongs to the base class, so that start can
  // pass its descriptors on.
  if (!ends_.pipe.is_valid()) ends_.pipe = cmd_child_pipe().swapped();
  if (!ends_.state) ends_.state = WorkerSharedState::create();
  cmd_register(QStringLiteral("new_player"), this, &InstanceProcess::handle_new_player);
  cmd_register(QStringLiteral("set_log_level"), this, &InstanceProcess::set_log_level);
  cmd_register(QStringLiteral("ping"), this, &InstanceProcess::answer_ping);
}

InstanceProcess::~InstanceProcess() {
  // The players are destroyed after the mutex is let go. Their threads may still call
  // release_player, which locks it, and a player that waits for its thread would then never
  // finish.
  std::map<QString, std::unique_ptr<ProcessPlayer>> players;
  {
    const std::lock_guard<std::mutex> lock(players_mutex_);
    players.swap(players_);
  }
  players.clear();
}

void InstanceProcess::start(const QString& executable) {
  if (process_) throw std::logic_error("The worker process was started before");
  // The order here fixes the numbers in launch.descriptors below; change both together.
  std::vector<int> inherited{ends_.pipe.own.fd(), ends_.pipe.self.fd(), ends_.pm_callback_pipe.fd(), ends_.state->fd()};
  if (ends_.log_queue.is_valid()) inherited.push_back(ends_.log_queue.fd());
  worker_command_line::Launch launch{params_, {}, ::getpid()};
  const int first = WorkerProcess::FIRST_INHERITED_FD;
  // Descriptor numbers as the new process sees them, by position in `inherited`: the shared state,
  // fourth in the list, becomes first + 3. The log queue stays last, so that leaving it out (-1)
  // shifts no other number.
  launch.descriptors = {first, first + 1, first + 2, first + 3, ends_.log_queue.is_valid() ? first + 4 : -1};
  process_ = std::make_unique<WorkerProcess>(executable, worker_command_line::build(launch), inherited);
}

bool InstanceProcess::try_add_player(const QStringList& options) {
  // The test gets the count without the new player: with a limit of 2, counts 0 and 1 pass and 2
  // is refused.
  return ends_.state->add_player_if(
      [&](int count) { return options == params_.options && count < params_.players_per_instance; });
}

bool InstanceProcess::is_dead() const { return ends_.state->is_dead(); }

int InstanceProcess::player_count() const { return ends_.state->player_count(); }

QString InstanceProcess::request_new_player(const QVariantMap& init_data, const ChannelPair& pipe) {
  const QString player_id = new_id();
  std::any shared_data = init_player_shared_data(player_id);
  bool is_ended = false;
  {
    // The flag is read and the channel stored under one lock, the same that process_ended takes.
    // Either process_ended finds the channel in driver_pipes_, or this call sees the flag and
    // tells the driver itself; no driver falls between the two.
    const std::lock_guard<std::mutex> lock(shared_data_mutex_);
    shared_data_.insert(player_id, std::move(shared_data));
    // Placed just before the process was found dead: the driver learns it at once.
    is_ended = is_process_ended_;
    if (!is_ended) driver_pipes_.insert(player_id, pipe);
  }
  if (is_ended) tell_process_ended(pipe);
  else cmd_send_self(QStringLiteral("new_player"), player_id, init_data, pipe);
  return player_id;
}

std::any InstanceProcess::get_player_shared_data(const QString& player_id) const {
  const std::lock_guard<std::mutex> lock(shared_data_mutex_);
  return shared_data_.value(player_id);
}

void InstanceProcess::cleanup_player_shared_data(const QString& player_id) {
  const std::lock_guard<std::mutex> lock(shared_data_mutex_);
  shared_data_.remove(player_id);
  driver_pipes_.remove(player_id);
}

void InstanceProcess::process_ended() {
  // Marked before the drivers are told, so that the worker already counts as dead when they react.
  ends_.state->mark_dead();
  QHash<QString, ChannelPair> pipes;
  {
    const std::lock_guard<std::mutex> lock(shared_data_mutex_);
    is_process_ended_ = true;
    // The swap leaves the member empty, so a second call tells no driver twice, and the sending
    // below runs without the lock.
    pipes.swap(driver_pipes_);
  }
  for (const ChannelPair& pipe : pipes) tell_process_ended(pipe);
}

void InstanceProcess::tell_process_ended(const ChannelPair& pipe) const {
  // Caught for one driver at a time, so a broken channel does not keep the others from being told.
  try {
    // The end the player would have written through.
    send_message(pipe.own, QString::fromLatin1(PROCESS_ENDED_MESSAGE));
  } catch (const std::exception& error) {
    cmd_log().warning(
        QStringLiteral("Cannot tell a driver that its player is gone: %1").arg(QString::fromUtf8(error.what())));
  }
}

void InstanceProcess::request_set_log_level(int level) { cmd_send_self(QStringLiteral("set_log_level"), level); }

void InstanceProcess::request_ping() { cmd_send_self(QStringLiteral("ping")); }

void InstanceProcess::answer_ping() {
  // From the worker's main loop: it answers only while that loop turns.
  send_message(ends_.pm_callback_pipe, QStringLiteral("pong"), {params_.id});
}

int InstanceProcess::run() {
  init_app_env_id();
  // Set before Qt's messages are redirected and before the body runs, so that records from both go
  // into the queue when there is one.
  if (ends_.log_queue.is_valid()) child_process_config(ends_.log_queue, params_.log_level);
  qInstallMessageHandler(QtLogHandler);
  int status = 0;
  try {
    process_body();
  } catch (...) {
    const QString text = exception_report(std::current_exception());
    process_log().critical(text);
    crash(text);
    status = 1;
  }
  // Reached after a failure as well, since crash logs a failed send instead of throwing it on.
  qInstallMessageHandler(nullptr);
  child_process_close();
  return status;
}

void InstanceProcess::process_body() {
  process_log().debug(QStringLiteral("Starting process..."));
  // Finished before the loop takes its first message, so no player is made in a half prepared
  // worker.
  init_instance();
  cmd_loop_run();
  process_log().debug(QStringLiteral("Terminating process..."));
}

void InstanceProcess::crash(const QString& text) {
  try {
    send_message(ends_.pm_callback_pipe, QStringLiteral("crash_all"), {text});
  } catch (const std::exception& error) {
    process_log().critical(QStringLiteral("Cannot report a crash: %1").arg(QString::fromUtf8(error.what())));
  }
}

void InstanceProcess::set_log_level(int level) { set_root_level(level); }

void InstanceProcess::handle_new_player(const QString& player_id, const QVariantMap& init_data,
                                        const ChannelPair& pipe) {
  const std::lock_guard<std::mutex> lock(players_mutex_);
  if (players_.count(player_id)) {
    cmd_log().warning(QStringLiteral("Player %1 exists already").arg(player_id));
    return;
  }
  players_.emplace(player_id, new_player(player_id, init_data, pipe));
}

void InstanceProcess::release_player(const QString& player_id) {
  ProcessPlayer* player = nullptr;
  {
    const std::lock_guard<std::mutex> lock(players_mutex_);
    const auto found = players_.find(player_id);
    // An id enters released_ when it is first released, so a second release of the same player
    // ends here and cannot lower the count twice. An unknown id is not entered.
    if (found == players_.end() || !released_.insert(player_id).second) {
      cmd_log().warning(QStringLiteral("No player %1 to release").arg(player_id));
      return;
    }
    // The pointer stays good without the lock: players leave the map in the destructor alone. The
    // player is not erased here because this runs on its own thread.
    player = found->second.get();
  }
  player->cleanup_final();
  // The flag is set under the count's lock; the rest of the ending needs no lock, since a dead
  // worker is never given a player again.
  if (ends_.state->remove_player([&] { release_player_shared_data(player_id); })) cleanup();
}

void InstanceProcess::cleanup() {
  // The process manager hears of the end last, after the back-end has cleaned up and the loop was
  // asked to stop.
  cleanup_instance();
  cmd_loop_terminate();
  send_message(ends_.pm_callback_pipe, QStringLiteral("cleanup_instance"), {params_.id});
}
