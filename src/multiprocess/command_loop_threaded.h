#pragma once

#include "multiprocess/command_loop.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A command loop on a thread of its own. A failure on that thread (in the initialisation or in a
// handler) ends it with a crash report: "Exception in thread\n<thread name>\n<report>", logged
// at critical level under the endpoint's class name and handed to the crash function.
class CommandLoopThreaded : public CommandLoop {
 public:
  using CrashFunc = std::function<void(const QString& report)>;

  explicit CommandLoopThreaded(QString class_name, CrashFunc crash_func = {},
                               std::optional<ChannelPair> pipe = std::nullopt);
  // Stops and joins the loop thread (see cmd_loop_join).
  ~CommandLoopThreaded() override;

  // Starts the loop thread, which runs `init` first when given. Throws std::logic_error when
  // the thread was started before.
  void cmd_loop_start_thread(std::function<void()> init = {});
  // Sends "loop_stop" to itself, then waits until the loop thread has ended, unless called on
  // that thread. Everything queued before the stop request is handled first.
  void cmd_loop_terminate() override;

  // "<class name>-<n>", also the system's name of the thread (cut to 15 bytes).
  const QString& cmd_thread_name() const { return thread_name_; }

 protected:
  // Stops the loop unless that was asked already and waits for the thread; on the loop thread
  // itself it lets the thread go, to leave the loop as soon as the running handler returns.
  // A subclass whose handlers use its own members calls this in its destructor.
  void cmd_loop_join();

 private:
  CrashFunc crash_func_;
  QString thread_name_;
  std::mutex thread_mutex_;
  std::thread thread_;
  // Set by the loop thread itself, so that it knows itself even before thread_ is assigned.
  std::atomic<std::thread::id> loop_thread_id_{};
  std::atomic<bool> stop_requested_{false};
};
