/*
 * Runs a command loop on a thread of its own and turns an exception that leaves the loop into a
 * logged report and a call of the crash function. Starting, terminating and joining share one
 * mutex. The flag stop_requested_ keeps cmd_loop_join from asking for a stop a second time.
 */
#include "multiprocess/command_loop_threaded.h"

#include "main/crash_hook.h"

#include <stdexcept>

#include <pthread.h>

namespace {

QString next_thread_name(const QString& class_name) {
  // One counter serves all class names in the process: "A" and then "B" give "A-1" and "B-2".
  static std::atomic<int> counter{0};
  return QStringLiteral("%1-%2").arg(class_name).arg(++counter);
}

void name_this_thread(const QString& name) {
  // The system keeps 15 bytes of a thread's name.
  ::pthread_setname_np(::pthread_self(), name.toUtf8().left(15).constData());
}

}  // namespace

CommandLoopThreaded::CommandLoopThreaded(QString class_name, CrashFunc crash_func, std::optional<ChannelPair> pipe)
    : CommandLoop(std::move(class_name), std::move(pipe)), crash_func_(std::move(crash_func)),
      thread_name_(next_thread_name(cmd_class_name())) {}

CommandLoopThreaded::~CommandLoopThreaded() { cmd_loop_join(); }

void CommandLoopThreaded::cmd_loop_start_thread(std::function<void()> init) {
  const std::lock_guard<std::mutex> lock(thread_mutex_);
  // The stored id outlives a join or detach, so a second start throws even when thread_ is no
  // longer joinable.
  if (thread_.joinable() || loop_thread_id_.load() != std::thread::id())
    throw std::logic_error("The command loop thread was started before");
  // The thread works on copies of what it needs after a failure.
  thread_ = std::thread([this, init = std::move(init), name = thread_name_, crash_func = crash_func_, log = cmd_log()] {
    loop_thread_id_ = std::this_thread::get_id();
    name_this_thread(name);
    try {
      if (init) init();
      cmd_loop_run();
    } catch (...) {
      const QString report =
          QStringLiteral("Exception in thread\n%1\n%2").arg(name, exception_report(std::current_exception()));
      log.critical(report);
      if (crash_func) crash_func(report);
    }
  });
}

void CommandLoopThreaded::cmd_loop_terminate() {
  stop_requested_ = true;
  CommandLoop::cmd_loop_terminate();
  // A thread cannot join itself, so a handler that stops its own loop returns here and leaves the
  // join to another thread.
  if (std::this_thread::get_id() == loop_thread_id_.load()) return;
  const std::lock_guard<std::mutex> lock(thread_mutex_);
  if (thread_.joinable()) thread_.join();
}

void CommandLoopThreaded::cmd_loop_join() {
  const std::lock_guard<std::mutex> lock(thread_mutex_);
  if (!thread_.joinable()) return;
  // exchange returns the earlier value, so no second stop message goes out after a terminate.
  if (!stop_requested_.exchange(true)) {
    try {
      CommandLoop::cmd_loop_terminate();
    } catch (const std::exception& error) {
      cmd_log().critical(QStringLiteral("Cannot stop the command loop: %1").arg(QString::fromUtf8(error.what())));
    }
  }
  if (std::this_thread::get_id() == thread_.get_id()) thread_.detach();
  else thread_.join();
}
