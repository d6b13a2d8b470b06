// Shared main of every test executable: a QApplication (offscreen unless a platform is given)
// and an isolated data folder, so tests never touch the user's settings or log.
#include "main/app_init.h"
#include "main/application.h"
#include "multiprocess/worker_main.h"
#include "params/metatypes.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Tests start workers from their own executable, where test-only worker classes are known.
  if (is_worker_launch(argc, argv)) return run_worker(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  register_metatypes();
  init_app_env_id();
  // The program's own application type, so escaped exceptions reach the crash hook as they would.
  Application app(argc, argv);
  init_resources();
  switch_icon_theme();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
