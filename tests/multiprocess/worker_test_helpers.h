#pragma once

#include "multiprocess/loop_test_helpers.h"
#include "multiprocess/player_instance.h"
#include "multiprocess/process_player.h"
#include "multiprocess/safe_shared_memory.h"
#include "vlc_player/instance_process_vlc.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/types.h>

// A libVLC worker for the tests, registered in the test executable, whose players answer a few
// test messages instead of playing:
//   report            -> reply pid, vlc (1 when the worker has a libVLC instance), level (root
//                        log level), options (the worker's options joined by "\n")
//   log(level, text)  -> logs under "TestPlayer", then reply logged
//   vlc_log()         -> makes and releases a libVLC media player, then reply vlc_logged
//   fail(text)        -> throws: a crash of the player's thread
//   allocate(size, byte), fill(byte), close_memory()
//                     -> the player's shared block (named by its id, locked by the lock the
//                        interface made), then reply allocated / filled / closed
//   cleanup           -> releases the player
class TestInstanceVLC : public InstanceProcessVLC {
 public:
  static const QString WORKER_CLASS;

  TestInstanceVLC(WorkerParams params, WorkerEnds ends);

 protected:
  std::unique_ptr<ProcessPlayer> new_player(const QString& player_id, QVariantMap init_data,
                                            const ChannelPair& pipe) override;
  // A lock for the player's block, and the interface's SafeSharedMemory on it.
  std::any init_player_shared_data(const QString& player_id) override;
};

// The interface-side SafeSharedMemory of a test player.
std::shared_ptr<SafeSharedMemory> shared_memory_of(const PlayerInstance& player);

// The driver side of a test player: collects its replies.
class TestDriver : public CommandLoopThreaded {
 public:
  TestDriver();
  ~TestDriver() override;

  void reply(const QString& kind, const QVariant& value);
  // The manager found the player's worker dead: recorded as the reply "process_ended".
  void process_ended();
  // The value of the n-th reply of that kind (counting from 0), waiting for it up to ten seconds.
  std::optional<QVariant> wait_reply(const QString& kind, int nth = 0) const;
  // Sends the message and waits for the reply of that kind that follows it.
  std::optional<QVariant> ask(const QString& message, const QString& reply_kind, const QVariantList& args = {});

  MessageLog replies;
};

// Processes, read from /proc.
namespace proc {
// Running (not zombie) children of `parent` started as workers.
std::vector<pid_t> worker_children(pid_t parent);
// Not running any more: gone, or a zombie.
bool has_ended(pid_t pid);
// Gone from the process table: ended and reaped.
bool is_gone(pid_t pid);
QString command_line(pid_t pid);
// Sends the signal to a running child of this process; false, and nothing sent, for any other
// id (a pid of 0 from a dead child would signal the whole process group).
bool signal_child(pid_t pid, int signal);
// Files in /dev/shm named for that owner (blocks, and locks with their "sem." prefix).
QStringList shared_names_of(pid_t owner);
// A process id that no process has (a child that was started and reaped).
pid_t dead_pid();
}  // namespace proc
