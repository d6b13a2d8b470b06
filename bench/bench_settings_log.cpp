// The settings store's reads and writes, and the log writer's formatting and output.
#include "params/enums.h"
#include "settings/settings.h"
#include "utils/logging.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

static void BM_SettingsGetInt(benchmark::State& state) {
  QTemporaryDir dir;
  // The folder is declared before the store and so is destroyed after it; the store's file keeps
  // its folder for as long as the store exists. Nothing here sets the key that is read.
  Settings settings(QDir(dir.path()).filePath("settings.ini"));
  for (auto _ : state) benchmark::DoNotOptimize(settings.value<int>("player/video_driver_players"));
}
BENCHMARK(BM_SettingsGetInt);

static void BM_SettingsGetEnum(benchmark::State& state) {
  QTemporaryDir dir;
  Settings settings(QDir(dir.path()).filePath("settings.ini"));
  // Set once before timing, so that each read finds an enum value that was put into the store.
  settings.set("playlist/grid_mode", QVariant::fromValue(GridMode::AUTO_COLS));
  for (auto _ : state) benchmark::DoNotOptimize(settings.get("playlist/grid_mode"));
}
BENCHMARK(BM_SettingsGetEnum);

static void BM_SettingsSetAndSync(benchmark::State& state) {
  QTemporaryDir dir;
  Settings settings(QDir(dir.path()).filePath("settings.ini"));
  int i = 0;
  for (auto _ : state) {
    // The counter yields 1, 2 and so on to 59, then 0 and 1 again. Each value differs from the one
    // before, so no iteration sets what the store already holds.
    settings.set("misc/overlay_timeout", ++i % 60);
    settings.sync();
  }
}
BENCHMARK(BM_SettingsSetAndSync);

static void BM_SettingsGetAll(benchmark::State& state) {
  QTemporaryDir dir;
  Settings settings(QDir(dir.path()).filePath("settings.ini"));
  for (auto _ : state) benchmark::DoNotOptimize(settings.get_all());
}
BENCHMARK(BM_SettingsGetAll);

static void BM_LogFormat(benchmark::State& state) {
  // The record, its time included, is made once; the loop measures formatting without reading the
  // clock.
  const LogRecord record{QDateTime::currentDateTime(), 4711, "VideoBlocksManager", 30, "A warning of moderate length"};
  for (auto _ : state) benchmark::DoNotOptimize(format_log_record(record));
}
BENCHMARK(BM_LogFormat);

static void BM_LogWriteToFile(benchmark::State& state) {
  QTemporaryDir dir;
  // The standard error stream is redirected to the null device for the measurement.
  const int saved = ::dup(2);
  const int null_fd = ::open("/dev/null", O_WRONLY);
  ::dup2(null_fd, 2);
  // Configured after descriptor 2 was redirected, and with a file in the temporary folder as the
  // log's target.
  config_log(QDir(dir.path()).filePath("bench.log"), 10);
  const Logger logger("Bench");
  for (auto _ : state) logger.warning("A warning of moderate length");
  // The log is configured anew while descriptor 2 still leads to the null device, and before the
  // folder with bench.log is removed at the end of the function.
  config_log(QString(), 30);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(null_fd);
}
BENCHMARK(BM_LogWriteToFile);
