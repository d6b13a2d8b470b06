#pragma once

#include "multiprocess/command_loop.h"
#include "multiprocess/process_player.h"
#include "multiprocess/worker_params.h"
#include "multiprocess/worker_process.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <set>

// A worker process that hosts players, and the object that stands for it in the interface.
// The same class serves both sides: the interface makes it with fresh ends and starts the
// process, which makes it again from its command line and inherited ends and runs its loop.
//
// A back-end's worker class derives from it (through the libVLC worker class) and supplies
// init_instance / cleanup_instance (worker), new_player (worker) and the per-player shared data
// (init_player_shared_data on the interface side, release_player_shared_data on the worker
// side). It is registered under its name with register_worker_class.
class InstanceProcess : public CommandLoop {
 public:
  // What the driver of each player of a worker that died reads in its inbox.
  static constexpr const char* PROCESS_ENDED_MESSAGE = "player_process_ended";

  InstanceProcess(WorkerParams params, WorkerEnds ends);
  // Players first: their threads call back into this object.
  ~InstanceProcess() override;

  // PLAYER_ID_LENGTH random bytes as 16 lowercase hexadecimal characters: ids of workers and players.
  static QString new_id();

  const QString& id() const { return params_.id; }
  const QStringList& options() const { return params_.options; }
  int players_per_instance() const { return params_.players_per_instance; }
  const WorkerParams& params() const { return params_; }

  // Interface side.

  // Starts the worker process from `executable`. Throws std::system_error.
  void start(const QString& executable);
  // The worker process, absent before start.
  WorkerProcess* process() const { return process_.get(); }
  // Counts one more player when the worker is alive, was asked with exactly these options and
  // has room; the test and the count are one step.
  bool try_add_player(const QStringList& options);
  bool is_dead() const;
  int player_count() const;
  // Makes the player id, prepares its shared data and asks the worker for the player.
  QString request_new_player(const QVariantMap& init_data, const ChannelPair& pipe);
  // Empty when the player has none (or is unknown).
  std::any get_player_shared_data(const QString& player_id) const;
  // Drops the player's shared data and forgets its driver.
  void cleanup_player_shared_data(const QString& player_id);
  // The process ended without a word: no player is placed here any more, and the driver of
  // every player not cleaned up yet (and of any placed from now on) gets PROCESS_ENDED_MESSAGE.
  void process_ended();
  void request_set_log_level(int level);
  // Asks the worker for a sign of life: it answers "pong" (its id) to the process manager.
  void request_ping();

  // Worker side.

  // The process's main function; returns its exit status.
  int run();
  // Tells the process manager that something failed here; the manager ends the program.
  void crash(const QString& text);
  void set_log_level(int level);
  // Called by a player at the end of its cleanup, on its loop thread. The last player ends the
  // worker.
  void release_player(const QString& player_id);

 protected:
  virtual void init_instance() = 0;
  virtual void cleanup_instance() = 0;
  // Makes the player, which starts its loop thread at once. It gets release_player as its
  // release callback and crash as its crash function.
  virtual std::unique_ptr<ProcessPlayer> new_player(const QString& player_id, QVariantMap init_data,
                                                    const ChannelPair& pipe) = 0;
  // Interface side, before the player exists.
  virtual std::any init_player_shared_data(const QString& player_id) = 0;
  // Worker side, once the player is gone; under the player count's lock.
  virtual void release_player_shared_data(const QString& player_id) = 0;

 private:
  void process_body();
  void cleanup();
  void handle_new_player(const QString& player_id, const QVariantMap& init_data, const ChannelPair& pipe);
  void tell_process_ended(const ChannelPair& pipe) const;
  void answer_ping();

  WorkerParams params_;
  WorkerEnds ends_;
  std::unique_ptr<WorkerProcess> process_;

  // Guards the players' shared data, their drivers' channels and whether the process ended.
  mutable std::mutex shared_data_mutex_;
  QHash<QString, std::any> shared_data_;
  QHash<QString, ChannelPair> driver_pipes_;
  bool is_process_ended_ = false;

  // Held while a player is made and stored, so that its release always finds it.
  std::mutex players_mutex_;
  std::map<QString, std::unique_ptr<ProcessPlayer>> players_;
  std::set<QString> released_;
};
