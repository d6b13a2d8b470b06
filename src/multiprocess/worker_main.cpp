#include "multiprocess/worker_main.h"

#include "multiprocess/instance_process.h"
#include "multiprocess/shared_names.h"
#include "multiprocess/worker_class.h"
#include "multiprocess/worker_command_line.h"
#include "params/metatypes.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A worker runs a dozen threads per player (demuxer, decoder and its frame threads, video
// output), and glibc would give each of them an arena of its own that keeps what it once held.
// Two arenas do, and pictures (hundreds of KiB each) are mapped and given back whole instead of
// being kept in the heap: about 8 MiB less per player, at no measurable cost in time.
void bound_heap() {
  constexpr int ARENAS = 2;
  constexpr int MAPPED_FROM_BYTES = 128 * 1024;
  ::mallopt(M_ARENA_MAX, ARENAS);
  ::mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
}

// The user's interrupt (Ctrl+C reaches the whole process group) ends a worker quietly: the
// interface terminates the others and reports nothing either.
void end_quietly_on_interrupt() {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  // Blocked before any other thread exists, so that every thread inherits it and only the
  // waiting thread takes the signal.
  ::pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
  std::thread([interrupt] {
    int number = 0;
    while (::sigwait(&interrupt, &number) != 0) {}
    Logger(QStringLiteral("InstanceProcess")).debug(QStringLiteral("KeyboardInterrupt"));
    ::_exit(0);
  }).detach();
}

WorkerEnds take_over(const worker_command_line::Descriptors& fds) {
  WorkerEnds ends;
  ends.pipe = {ChannelEnd::adopt(fds.pipe_own), ChannelEnd::adopt(fds.pipe_self)};
  ends.pm_callback_pipe = ChannelEnd::adopt(fds.pm_callback);
  if (fds.log_queue >= 0) ends.log_queue = ChannelEnd::adopt(fds.log_queue);
  ends.state = WorkerSharedState::attach(fds.state);
  if (!ends.pipe.own.is_seqpacket_socket() || !ends.pipe.self.is_seqpacket_socket() ||
      !ends.pm_callback_pipe.is_seqpacket_socket() ||
      (ends.log_queue.is_valid() && !ends.log_queue.is_seqpacket_socket()))
    throw std::runtime_error("an inherited channel is not a channel");
  return ends;
}

constexpr int WORKER_NICE_INCREMENT = 5;

int refuse(const QString& reason) {
  std::fprintf(stderr, "Invalid worker launch: %s\n", reason.toLocal8Bit().constData());
  return 2;
}

}  // namespace

bool is_worker_launch(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], worker_command_line::WORKER_ARGUMENT) == 0;
}

int run_worker(int argc, char** argv) {
  // Set before anything else: the interface's end is this process's end. The signal is tied to
  // the interface thread that started the worker, which lives as long as the interface.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Before any thread exists.
  bound_heap();
  // When decoding takes every core, as while many videos load at once, the window still answers
  // at once: workers give way to the interface.
  ::nice(WORKER_NICE_INCREMENT);
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromUtf8(argv[i]));
  worker_command_line::Launch launch;
  try {
    launch = worker_command_line::parse(arguments);
  } catch (const worker_command_line::ParseError& error) { return refuse(QString::fromUtf8(error.what())); }
  // The interface ended before the signal was set up.
  if (::getppid() != launch.interface_pid) return 0;
  end_quietly_on_interrupt();

  QCoreApplication app(argc, argv);
  register_metatypes();
  shared_names::set_owner_pid(launch.interface_pid);
  const WorkerFactory* factory = find_worker_class(launch.params.class_name);
  if (!factory) return refuse(QStringLiteral("unknown worker class %1").arg(launch.params.class_name));
  std::unique_ptr<InstanceProcess> worker;
  try {
    worker = (*factory)(launch.params, take_over(launch.descriptors));
  } catch (const std::exception& error) { return refuse(QString::fromUtf8(error.what())); }
  return worker->run();
}
