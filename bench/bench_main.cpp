// Shared main of the in-process benchmarks: a Qt application (offscreen) and an isolated data folder.
#include "main/app_init.h"
#include "multiprocess/worker_main.h"
#include "params/metatypes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // Benchmarks start workers from their own executable.
  if (is_worker_launch(argc, argv)) return run_worker(argc, argv);
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  register_metatypes();
  init_app_env_id();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  init_resources();
  switch_icon_theme();
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
