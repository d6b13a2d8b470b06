/*
 * Gives the tests a libVLC worker that answers messages, a driver that records the answers, and
 * helpers that inspect processes through /proc. A message travels from TestDriver::ask over the
 * player's channel to the TestPlayer thread; its handler sends "reply" back, and the driver's loop
 * thread files it in the log that wait_reply polls. The two sides also share one named lock:
 * init_player_shared_data creates it, and the TestPlayer constructor opens it and then removes the
 * name, so the creation must come first.
 */
#include "multiprocess/worker_test_helpers.h"

#include "multiprocess/worker_class.h"
#include "vlc_player/libvlc_api.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

// The registration is a side effect of initialising this static, so no test has to call it.
const QString TestInstanceVLC::WORKER_CLASS = register_worker_class<TestInstanceVLC>(QStringLiteral("TestInstanceVLC"));

namespace {

// Both sides derive the name here, which is how they meet on one lock: id "p1" gives "p1-lock".
QString lock_name(const QString& player_id) { return player_id + QStringLiteral("-lock"); }

class TestPlayer : public ProcessPlayer, public CommandLoopThreaded {
 public:
  // The initialiser of lock_ reads id_, so id_ must stay declared before it.
  TestPlayer(QString id, std::function<void(const QString&)> release, CrashFunc crash, libvlc_instance_t* vlc,
             QStringList worker_options, ChannelPair pipe)
      : CommandLoopThreaded(QStringLiteral("TestPlayer"), std::move(crash), std::move(pipe)), id_(std::move(id)),
        release_(std::move(release)), vlc_(vlc), worker_options_(std::move(worker_options)),
        lock_(SharedLock::open(lock_name(id_))) {
    // This side opens the lock last: the name is no longer needed.
    lock_.remove_name();
    // The handlers go in before the loop thread starts, so no message can reach the loop ahead of
    // its handler.
    cmd_register(QStringLiteral("report"), this, &TestPlayer::report);
    cmd_register(QStringLiteral("log"), this, &TestPlayer::log);
    cmd_register(QStringLiteral("vlc_log"), this, &TestPlayer::vlc_log);
    cmd_register(QStringLiteral("fail"), this, &TestPlayer::fail);
    cmd_register(QStringLiteral("allocate"), this, &TestPlayer::allocate);
    cmd_register(QStringLiteral("fill"), this, &TestPlayer::fill);
    cmd_register(QStringLiteral("close_memory"), this, &TestPlayer::close_memory);
    cmd_register(QStringLiteral("cleanup"), this, &TestPlayer::cleanup);
    // Started last: handlers may run on the loop thread from here on and use the members, lock_
    // included.
    cmd_loop_start_thread();
  }
  // Joins in the body, before the members that the handlers use are destroyed.
  ~TestPlayer() override { cmd_loop_join(); }

  void cleanup_final() override { cmd_loop_terminate(); }

 private:
  // Every answer is the one command "reply" with its kind as first argument, so the driver needs a
  // single handler for all kinds.
  void reply(const QString& kind, const QVariant& value) { cmd_send(QStringLiteral("reply"), kind, value); }

  void report() {
    reply(QStringLiteral("pid"), qint64(::getpid()));
    reply(QStringLiteral("vlc"), vlc_ != nullptr);
    reply(QStringLiteral("level"), root_level());
    reply(QStringLiteral("options"), worker_options_.join(QLatin1Char('\n')));
  }
  void log(int level, const QString& text) {
    Logger(QStringLiteral("TestPlayer")).log(level, text);
    reply(QStringLiteral("logged"), level);
  }
  // Plays a location that cannot be opened: libVLC logs debug records and an error on the way.
  void vlc_log() {
    libvlc_media_t* media = vlc().libvlc_media_new_location(vlc_, "tessamorph-test://nowhere");
    libvlc_media_player_t* player = vlc().libvlc_media_player_new(vlc_);
    vlc().libvlc_media_player_set_media(player, media);
    vlc().libvlc_media_player_play(player);
    QElapsedTimer timer;
    timer.start();
    // Playing only starts the opening, so the state is polled. The wait gives up after five
    // seconds, half of what TestDriver::wait_reply allows, which leaves time for the reply even if
    // neither state comes.
    const auto finished = [player] {
      const libvlc_state_t state = vlc().libvlc_media_player_get_state(player);
      return state == libvlc_Error || state == libvlc_Ended;
    };
    while (!finished() && timer.elapsed() < 5000) QThread::msleep(10);
    vlc().libvlc_media_player_stop(player);
    vlc().libvlc_media_player_release(player);
    vlc().libvlc_media_release(media);
    reply(QStringLiteral("vlc_logged"), true);
  }
  // The exception leaves the handler before any reply, so a test has to look for the crash and not
  // for an answer.
  void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }
  // A second call replaces the block object under the same id and lock. The guard lives to the end
  // of the function, so the reply goes out while the lock is still held, and a driver that locks
  // at once may wait a moment. memset uses the low eight bits of the byte: 257 writes 1.
  void allocate(qint64 size, int byte) {
    memory_.emplace(id_, lock_);
    const std::lock_guard<SafeSharedMemory> hold(*memory_);
    memory_->allocate(static_cast<std::size_t>(size));
    std::memset(memory_->ptr(), byte, static_cast<std::size_t>(size));
    reply(QStringLiteral("allocated"), size);
  }
  // Needs an earlier allocate, since memory_ is empty until then; the length comes from the block
  // itself.
  void fill(int byte) {
    const std::lock_guard<SafeSharedMemory> hold(*memory_);
    const SafeSharedMemory::Block block = memory_->memory();
    std::memset(block.data, byte, block.size);
    reply(QStringLiteral("filled"), byte);
  }
  void close_memory() {
    const std::lock_guard<SafeSharedMemory> hold(*memory_);
    memory_->close();
    reply(QStringLiteral("closed"), true);
  }
  // The worker owns the player, so the player hands over its id instead of deleting itself.
  void cleanup() { release_(id_); }

  const QString id_;
  const std::function<void(const QString&)> release_;
  // Borrowed from the worker and not released here; report checks it for null.
  libvlc_instance_t* const vlc_;
  const QStringList worker_options_;
  SharedLock lock_;
  std::optional<SafeSharedMemory> memory_;
};

}  // namespace

TestInstanceVLC::TestInstanceVLC(WorkerParams params, WorkerEnds ends)
    : InstanceProcessVLC(std::move(params), std::move(ends)) {}

// The init data is ignored. Both callbacks capture this, so the worker must outlive its players.
std::unique_ptr<ProcessPlayer> TestInstanceVLC::new_player(const QString& player_id, QVariantMap,
                                                           const ChannelPair& pipe) {
  return std::make_unique<TestPlayer>(
      player_id, [this](const QString& id) { release_player(id); }, [this](const QString& text) { crash(text); },
      vlc_instance(), options(), pipe);
}

std::any TestInstanceVLC::init_player_shared_data(const QString& player_id) {
  return std::make_shared<SafeSharedMemory>(player_id, SharedLock::create(lock_name(player_id)));
}

// The type must match what init_player_shared_data stored exactly; any other content makes
// any_cast throw std::bad_any_cast.
std::shared_ptr<SafeSharedMemory> shared_memory_of(const PlayerInstance& player) {
  return std::any_cast<std::shared_ptr<SafeSharedMemory>>(player.get_player_shared_data());
}

TestDriver::TestDriver() : CommandLoopThreaded(QStringLiteral("TestDriver")) {
  cmd_register(QStringLiteral("reply"), this, &TestDriver::reply);
  cmd_register(QString::fromLatin1(InstanceProcess::PROCESS_ENDED_MESSAGE), this, &TestDriver::process_ended);
  cmd_loop_start_thread();
}

TestDriver::~TestDriver() { cmd_loop_join(); }

void TestDriver::reply(const QString& kind, const QVariant& value) { replies.add(kind, {value}); }

void TestDriver::process_ended() { reply(QStringLiteral("process_ended"), true); }

std::optional<QVariant> TestDriver::wait_reply(const QString& kind, int nth) const {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    // Counting restarts on each pass because the whole log is read again. With the log "logged",
    // "pid", "logged", nth 1 skips the first "logged" and returns the value of the third entry.
    int seen = 0;
    for (const Message& message : replies.messages())
      if (message.name == kind && seen++ == nth) return message.args.value(0);
    QThread::msleep(2);
  }
  return std::nullopt;
}

// Earlier replies are counted before sending, as a quick answer would otherwise be counted too and
// the wait would be for one that never comes. With two "pid" replies in the log, seen is 2 and the
// third is awaited. An answer still due from an earlier message of the same kind would be taken
// for this one.
std::optional<QVariant> TestDriver::ask(const QString& message, const QString& reply_kind, const QVariantList& args) {
  int seen = 0;
  for (const Message& reply : replies.messages()) seen += reply.name == reply_kind;
  cmd_send(message, args);
  return wait_reply(reply_kind, seen);
}

namespace proc {
namespace {

// State letter and parent of a process; state 0 when it is gone.
std::pair<char, pid_t> stat_of(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {0, 0};
  // "pid (comm) state ppid ...": the command name may hold blanks, so read after its ')'.
  const QByteArray line = stat.readAll();
  // The last ')' is searched because the name may contain one itself: "12 (a) b) S 7 1" leaves "S
  // 7 1", so state 'S' and parent 7.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // A process that ends between opening and reading can leave nothing to parse, and counts as
  // gone.
  if (fields.size() < 2 || fields[0].isEmpty()) return {0, 0};
  return {fields[0][0], fields[1].toInt()};
}

}  // namespace

std::vector<pid_t> worker_children(pid_t parent) {
  std::vector<pid_t> workers;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool ok = false;
    const pid_t pid = entry.toInt(&ok);
    if (!ok) continue;
    const auto [state, ppid] = stat_of(pid);
    // The parent is compared first, so command lines are read for this parent's children only.
    if (ppid == parent && state != 'Z' && state != 0 &&
        command_line(pid).contains(QLatin1String("--tessamorph-worker")))
      workers.push_back(pid);
  }
  return workers;
}

bool has_ended(pid_t pid) {
  const char state = stat_of(pid).first;
  return state == 0 || state == 'Z' || state == 'X';
}

bool is_gone(pid_t pid) { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }

QString command_line(pid_t pid) {
  QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray text = file.readAll();
  // The arguments are separated by null bytes and the last has one too: "prog\0-x\0" becomes "prog
  // -x" after trimming.
  text.replace('\0', ' ');
  return QString::fromUtf8(text.trimmed());
}

bool signal_child(pid_t pid, int signal) {
  if (pid <= 0) return false;
  // A child's id cannot pass to another process until its parent reaps it, so the parent check
  // ties the number to the right process.
  const auto [state, parent] = stat_of(pid);
  if (parent != ::getpid() || state == 0 || state == 'Z' || state == 'X') return false;
  return ::kill(pid, signal) == 0;
}

QStringList shared_names_of(pid_t owner) {
  // The closing dash keeps owner 12 from matching names of owner 123.
  const QString marker = QStringLiteral("tessamorph-%1-").arg(owner);
  QStringList names;
  for (const QString& name : QDir(QStringLiteral("/dev/shm")).entryList(QDir::Files | QDir::System | QDir::Hidden))
    if (name.startsWith(marker) || name.startsWith(QStringLiteral("sem.") + marker)) names.append(name);
  return names;
}

pid_t dead_pid() {
  const pid_t pid = ::fork();
  // _exit skips the exit handlers and stdio buffers copied from the parent, which would otherwise
  // run or be written twice.
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  // Reaped, so the number is free; the system may hand it out again later, so use it soon.
  return pid;
}

}  // namespace proc
