/*
 * Starts a program with posix_spawn, handing it chosen descriptors under fixed numbers, and then
 * follows the child until it is reaped. Every signal goes out through signal(), and wait() ends in
 * has_ended(), the one place that reaps. Both take reap_mutex_, so a reap here never falls between
 * the check and the sending of a signal. Without a process descriptor, waiting and signalling fall
 * back to the plain process id.
 */
#include "multiprocess/worker_process.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void throw_error(int error, const char* what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Owned descriptors, closed on every path.
class Descriptors {
 public:
  ~Descriptors() {
    for (const int fd : fds_) ::close(fd);
  }
  void add(int fd) { fds_.push_back(fd); }
  const std::vector<int>& fds() const { return fds_; }

 private:
  std::vector<int> fds_;
};

// Cleans up also when a failed start throws; not copyable, because a copy would destroy the same
// objects twice.
class SpawnSetup {
 public:
  SpawnSetup() {
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

}  // namespace

WorkerProcess::WorkerProcess(const QString& executable, const QStringList& arguments, const std::vector<int>& inherited,
                             const ProcessStartOptions& options)
    : own_process_group_(options.own_process_group) {
  // Where each given descriptor goes in the new process.
  std::vector<std::pair<int, int>> placements;
  // A stream already at its number needs no entry: {0, 1, 7} gives only 7 to 2.
  for (int target = 0; target < 3; ++target)
    if (options.standard_streams[target] != target) placements.emplace_back(options.standard_streams[target], target);
  const int count = static_cast<int>(inherited.size());
  for (int i = 0; i < count; ++i) placements.emplace_back(inherited[i], FIRST_INHERITED_FD + i);
  // Copies above the target numbers, so that placing one never overwrites another's source.
  Descriptors sources;
  for (const auto& placement : placements) {
    // With inherited {4, 3}, a direct 4 to 3 would overwrite the source of the next step, so the
    // copies start at 5. Close-on-exec keeps them out of other programs started meanwhile; dup2
    // makes the targets without that flag.
    const int copy = ::fcntl(placement.first, F_DUPFD_CLOEXEC, FIRST_INHERITED_FD + count);
    if (copy < 0) throw_error(errno, "Cannot hand a channel to a worker");
    sources.add(copy);
  }

  SpawnSetup setup;
  // The actions run in the order they are added, so every copy is placed before the last action
  // closes everything from 3 + count upwards, the copies included.
  for (size_t i = 0; i < placements.size(); ++i)
    ::posix_spawn_file_actions_adddup2(&setup.actions, sources.fds()[i], placements[i].second);
  ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, FIRST_INHERITED_FD + count);
  // A fresh start: no blocked signals and every signal's default action.
  sigset_t signals;
  sigemptyset(&signals);
  ::posix_spawnattr_setsigmask(&setup.attributes, &signals);
  sigfillset(&signals);
  ::posix_spawnattr_setsigdefault(&setup.attributes, &signals);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  // Group 0 means a group with the child's own id, which lets signal() address it as -pid_.
  if (own_process_group_) {
    ::posix_spawnattr_setpgroup(&setup.attributes, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  ::posix_spawnattr_setflags(&setup.attributes, flags);

  const QByteArray program = QFile::encodeName(executable);
  QList<QByteArray> encoded{program};
  for (const QString& argument : arguments) encoded.append(argument.toUtf8());
  std::vector<char*> argv;
  // The pointers refer into `encoded`, which must stay unchanged and alive until the spawn has
  // returned.
  for (QByteArray& argument : encoded) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const int error = ::posix_spawn(&pid_, program.constData(), &setup.actions, &setup.attributes, argv.data(), environ);
  if (error != 0) throw_error(error, "Cannot start a worker process");
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

WorkerProcess::~WorkerProcess() {
  // The wait has no timeout, so the kill comes first; the descriptor is closed last because both
  // may use it.
  kill();
  wait();
  if (pidfd_ >= 0) ::close(pidfd_);
}

bool WorkerProcess::has_ended() {
  const std::lock_guard<std::mutex> lock(reap_mutex_);
  if (reaped_) return true;
  int status = 0;
  pid_t result = 0;
  do { result = ::waitpid(pid_, &status, WNOHANG); } while (result < 0 && errno == EINTR);
  // ECHILD: somebody else reaped it, which can only mean it ended.
  reaped_ = result == pid_ || (result < 0 && errno == ECHILD);
  // After ECHILD the status stays absent, so exit_signal() gives 0 and exit_status() gives -1.
  if (result == pid_) wait_status_ = status;
  return reaped_;
}

bool WorkerProcess::wait(std::optional<std::chrono::milliseconds> timeout) {
  if (has_ended()) return true;
  if (pidfd_ < 0) {
    // No process descriptor (an old kernel): poll the exit.
    const auto deadline = std::chrono::steady_clock::now() + timeout.value_or(std::chrono::hours(24 * 365));
    // The exit is checked before the deadline, so a process that ended in time is reported as
    // ended even when the sleep ran past it.
    while (!has_ended()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      ::usleep(10000);
    }
    return true;
  }
  pollfd watched{pidfd_, POLLIN, 0};
  const int milliseconds = timeout ? static_cast<int>(timeout->count()) : -1;
  int ready = 0;
  do { ready = ::poll(&watched, 1, milliseconds); } while (ready < 0 && errno == EINTR);
  return has_ended();
}

void WorkerProcess::terminate() { signal(SIGTERM); }

void WorkerProcess::kill() { signal(SIGKILL); }

int WorkerProcess::exit_signal() {
  const std::lock_guard<std::mutex> lock(reap_mutex_);
  // A process ended by SIGKILL gives 9 here and -1 from exit_status(); one that exited with 3
  // gives 0 here and 3 there.
  return wait_status_ && WIFSIGNALED(*wait_status_) ? WTERMSIG(*wait_status_) : 0;
}

int WorkerProcess::exit_status() {
  const std::lock_guard<std::mutex> lock(reap_mutex_);
  return wait_status_ && WIFEXITED(*wait_status_) ? WEXITSTATUS(*wait_status_) : -1;
}

void WorkerProcess::signal(int number) {
  // Held during the sending too, so that has_ended() on another thread cannot reap in between and
  // free the id for a new process.
  const std::lock_guard<std::mutex> lock(reap_mutex_);
  if (reaped_) return;
  // Until it is reaped, the group led by the process keeps its id, so no other group is hit.
  if (own_process_group_) ::kill(-pid_, number);
  else if (pidfd_ >= 0) ::syscall(SYS_pidfd_send_signal, pidfd_, number, nullptr, 0);
  else ::kill(pid_, number);
}
