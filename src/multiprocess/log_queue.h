#pragma once

#include "multiprocess/channel.h"
#include "utils/logging.h"

#include <thread>

// Log records of the worker processes travel to the interface's log through a channel pair used
// as a queue: every worker writes its records into the `self` end, and the interface's listener
// reads them from the `own` end. Each record is one message, so records of several processes
// never mix.

// The interface's drain of the queue: a thread that hands each worker record to the outputs of
// this process's root logger, unless the record is below the root level at that moment.
class QueueListenerRoot {
 public:
  explicit QueueListenerRoot(ChannelPair queue);
  // Stops the thread.
  ~QueueListenerRoot();
  QueueListenerRoot(const QueueListenerRoot&) = delete;
  QueueListenerRoot& operator=(const QueueListenerRoot&) = delete;

  // The end that workers write into.
  const ChannelEnd& writer() const { return queue_.self; }
  void start();
  // Writes every record queued before the call, then ends the thread.
  void stop();

 private:
  void run();

  ChannelPair queue_;
  std::thread thread_;
  Logger log_{QStringLiteral("Listener")};
};

// Worker side, first thing after the identity: every record of this process goes into the
// queue with its text complete, and the root level is `level`.
void child_process_config(const ChannelEnd& queue, int level);
// Worker side, at the end: the queue is let go and records reach the standard error stream again.
void child_process_close();
