#pragma once

#include "multiprocess/channel.h"
#include "multiprocess/worker_shared_state.h"
#include "utils/logging.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// What a worker is made with, on both sides. In the worker process it comes from the hidden
// command line.
struct WorkerParams {
  // The registered name of the worker class.
  QString class_name;
  // 16 lowercase hexadecimal characters.
  QString id;
  // The libVLC options that every player of the worker was asked with.
  QStringList options;
  int players_per_instance = 1;
  // The worker's root log level at its start.
  int log_level = log_level::WARNING;
  // Values of a worker class of its own (the libVLC log level, for instance).
  QMap<QString, QString> extra;

  bool operator==(const WorkerParams& other) const {
    return class_name == other.class_name && id == other.id && options == other.options &&
           players_per_instance == other.players_per_instance && log_level == other.log_level && extra == other.extra;
  }
};

// The channels and shared values of a worker. The interface makes them with the worker object;
// the worker process inherits them.
struct WorkerEnds {
  // The worker's own channel: it reads its inbox from `own`; the interface writes through `self`.
  ChannelPair pipe;
  // The process manager's self end: what is written there reaches the manager's loop.
  ChannelEnd pm_callback_pipe;
  // The end of the log queue that the worker writes its records into; may be empty.
  ChannelEnd log_queue;
  std::shared_ptr<WorkerSharedState> state;
};
