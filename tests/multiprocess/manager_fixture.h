#pragma once

#include "multiprocess/worker_test_helpers.h"
#include "settings/settings.h"
#include "vlc_player/process_manager_vlc.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <unistd.h>

// A process manager that starts real test workers (with real libVLC instances) from this test
// executable, four players per worker.
class ProcessManagerTest : public ::testing::Test {
 protected:
  struct Placed {
    std::unique_ptr<TestDriver> driver;
    PlayerInstance player;
  };

  inline static const QStringList ROTATED{QStringLiteral("--video-filter=transform"),
                                          QStringLiteral("--transform-type=90")};

  void SetUp() override {
    Settings::instance().set(QStringLiteral("player/video_driver_players"), 4);
    make_manager();
  }
  void TearDown() override {
    // Workers end on their own once their players are released (again, for some: ignored).
    for (const auto& placed : players) placed->driver->cmd_send(QStringLiteral("cleanup"));
    if (manager) manager->cleanup();
    manager.reset();
    players.clear();
    for (const QString& key : Settings::keys()) Settings::instance().reset(key);
  }

  // Under valgrind "/proc/self/exe", the default, is valgrind itself: such a run names this
  // executable's file in TESSAMORPH_TEST_WORKER_EXECUTABLE.
  void make_manager() {
    manager = std::make_unique<ProcessManagerVLC>(TestInstanceVLC::WORKER_CLASS,
                                                  qEnvironmentVariable("TESSAMORPH_TEST_WORKER_EXECUTABLE"));
  }

  Placed& place(const QStringList& options = {}) {
    auto driver = std::make_unique<TestDriver>();
    PlayerInstance player = manager->init_player({}, driver->cmd_child_pipe(), options);
    players.push_back(std::make_unique<Placed>(Placed{std::move(driver), std::move(player)}));
    return *players.back();
  }

  // The process id the player reports; 0, and a failure, when it does not answer.
  static pid_t pid_of(Placed& placed) {
    const std::optional<QVariant> pid = placed.driver->ask(QStringLiteral("report"), QStringLiteral("pid"));
    if (!pid) ADD_FAILURE() << "the player did not answer";
    return static_cast<pid_t>(pid.value_or(0).toLongLong());
  }

  std::unique_ptr<ProcessManagerVLC> manager;
  std::vector<std::unique_ptr<Placed>> players;
};
