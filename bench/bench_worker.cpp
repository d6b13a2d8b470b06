// What a worker process costs: the time from placing a player to the player answering (a fresh
// process of this executable, libVLC loaded and its instance made, the player created), and the
// resident memory of an idle worker; next to the time and memory of a bare libVLC instance made
// in this process. Each with libVLC's plugin cache and without it (a plugin folder without
// "plugins.dat" makes libVLC read every plugin).
#include "multiprocess/process_player.h"
#include "multiprocess/worker_class.h"
#include "vlc_player/instance_process_vlc.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/process_manager_vlc.h"
#include "vlc_player/vlc_discovery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// A player that only says it exists, and releases itself when asked to clean up.
class BenchPlayer : public ProcessPlayer, public CommandLoopThreaded {
 public:
  BenchPlayer(QString id, std::function<void(const QString&)> release, CrashFunc crash, ChannelPair pipe)
      : CommandLoopThreaded(QStringLiteral("BenchPlayer"), std::move(crash), std::move(pipe)), id_(std::move(id)),
        release_(std::move(release)) {
    cmd_register(QStringLiteral("cleanup"), this, &BenchPlayer::cleanup);
    cmd_loop_start_thread([this] { cmd_send(QStringLiteral("ready"), qint64(::getpid())); });
  }
  ~BenchPlayer() override { cmd_loop_join(); }
  void cleanup_final() override { cmd_loop_terminate(); }

 private:
  void cleanup() { release_(id_); }

  const QString id_;
  const std::function<void(const QString&)> release_;
};

class BenchInstanceVLC : public InstanceProcessVLC {
 public:
  static const QString WORKER_CLASS;
  using InstanceProcessVLC::InstanceProcessVLC;

 protected:
  std::unique_ptr<ProcessPlayer> new_player(const QString& player_id, QVariantMap, const ChannelPair& pipe) override {
    return std::make_unique<BenchPlayer>(
        player_id, [this](const QString& id) { release_player(id); }, [this](const QString& text) { crash(text); },
        pipe);
  }
};

const QString BenchInstanceVLC::WORKER_CLASS =
    register_worker_class<BenchInstanceVLC>(QStringLiteral("BenchInstanceVLC"));

// The driver's side: the pid of the worker once its player answered.
class ReadyDriver : public CommandLoopThreaded {
 public:
  ReadyDriver() : CommandLoopThreaded(QStringLiteral("ReadyDriver")) {
    cmd_register(QStringLiteral("ready"), this, &ReadyDriver::ready);
    cmd_loop_start_thread();
  }
  ~ReadyDriver() override { cmd_loop_join(); }

  void ready(qint64 pid) { pid_ = pid; }
  std::optional<pid_t> wait_ready() const {
    QElapsedTimer timer;
    timer.start();
    while (pid_ == 0 && timer.elapsed() < 30000) QThread::usleep(200);
    return pid_ ? std::optional<pid_t>(pid_t(pid_)) : std::nullopt;
  }

 private:
  std::atomic<qint64> pid_{0};
};

// A field of /proc/<pid>/status in KiB ("VmRSS", "RssAnon").
double status_kib(pid_t pid, const QByteArray& field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// libVLC loaded, a plugin folder with a fresh plugin cache and one without any. libVLC also reads
// its built-in folder (the system's) whichever folder it is given, from the system's cache when
// there is one: without a cache it reads every plugin of a folder of links to the system's, or
// of the system's own folder when that has no cache either.
struct PluginFolders {
  QString system;
  QString uncached_folder;
  QTemporaryDir cached;
  QTemporaryDir uncached;
  bool ready = false;

  PluginFolders() {
    try {
      init_vlc();
    } catch (const VLCNotFoundError&) { return; }
    system = qEnvironmentVariable("VLC_PLUGIN_PATH");
    if (system.isEmpty() || !cached.isValid() || !uncached.isValid()) return;
    link_subfolders(system, cached.path());
    link_subfolders(system, uncached.path());
    // libVLC writes the cache of every folder it reads when asked to reset it, its built-in folder
    // included: the system's cache is put back as it was, so that the run leaves the system alone.
    QFile system_cache(QDir(system).filePath("plugins.dat"));
    const bool system_had_cache = system_cache.open(QIODevice::ReadOnly);
    const QByteArray saved = system_had_cache ? system_cache.readAll() : QByteArray();
    system_cache.close();
    use(cached.path());
    const char* reset[] = {"--reset-plugins-cache", "--quiet"};
    if (libvlc_instance_t* instance = vlc().libvlc_new(2, reset)) vlc().libvlc_release(instance);
    if (!system_had_cache) system_cache.remove();
    else if (system_cache.open(QIODevice::ReadOnly) && system_cache.readAll() != saved) rewrite(system_cache, saved);
    uncached_folder = system_had_cache ? uncached.path() : system;
    ready = QFile::exists(QDir(cached.path()).filePath("plugins.dat"));
  }

  // Also the folder of every worker started from now on, which inherits the environment. With
  // the cache, the instance gets "--no-plugins-scan" and reads nothing but the caches.
  void use_cache(bool with_cache) { use(with_cache ? cached.path() : uncached_folder); }

 private:
  static void use(const QString& folder) { qputenv("VLC_PLUGIN_PATH", QFile::encodeName(folder)); }

  static void link_subfolders(const QString& from, const QString& to) {
    const QDir source(from);
    for (const QString& entry : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      QFile::link(source.filePath(entry), QDir(to).filePath(entry));
  }

  static void rewrite(QFile& file, const QByteArray& content) {
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
  }
};

PluginFolders& plugin_folders() {
  static PluginFolders folders;
  return folders;
}

void BM_WorkerStartAndInstance(benchmark::State& state) {
  PluginFolders& folders = plugin_folders();
  if (!folders.ready) return state.SkipWithError("libVLC or its plugin folder is missing");
  folders.use_cache(state.range(0) != 0);
  ProcessManagerVLC manager(BenchInstanceVLC::WORKER_CLASS);
  double rss = 0, anon = 0;
  for (auto _ : state) {
    ReadyDriver driver;
    PlayerInstance player = manager.init_player({}, driver.cmd_child_pipe(), {});
    const std::optional<pid_t> pid = driver.wait_ready();
    state.PauseTiming();
    if (!pid) return state.SkipWithError("the worker did not answer");
    // Idle: instance made, nothing playing.
    rss = status_kib(*pid, "VmRSS");
    anon = status_kib(*pid, "RssAnon");
    driver.cmd_send(QStringLiteral("cleanup"));
    while (QFile::exists(QStringLiteral("/proc/%1").arg(*pid))) QThread::usleep(500);
    state.ResumeTiming();
  }
  manager.cleanup();
  state.counters["idle_rss_MiB"] = rss / 1024;
  state.counters["idle_anon_MiB"] = anon / 1024;
}
BENCHMARK(BM_WorkerStartAndInstance)
    ->ArgName("plugin_cache")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

void BM_InProcessInstance(benchmark::State& state) {
  PluginFolders& folders = plugin_folders();
  if (!folders.ready) return state.SkipWithError("libVLC or its plugin folder is missing");
  folders.use_cache(state.range(0) != 0);
  double rss = 0, anon = 0;
  for (auto _ : state) {
    const double rss_before = status_kib(::getpid(), "VmRSS");
    const double anon_before = status_kib(::getpid(), "RssAnon");
    auto instance = std::make_unique<InstanceVLC>(log_level::DISABLED, QStringList{});
    instance->init_instance();
    state.PauseTiming();
    rss = status_kib(::getpid(), "VmRSS") - rss_before;
    anon = status_kib(::getpid(), "RssAnon") - anon_before;
    instance.reset();
    state.ResumeTiming();
  }
  state.counters["added_rss_MiB"] = rss / 1024;
  state.counters["added_anon_MiB"] = anon / 1024;
}
BENCHMARK(BM_InProcessInstance)->ArgName("plugin_cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
