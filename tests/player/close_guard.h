#pragma once

#include "player/managers/window_state_manager.h"
#include "player/player.h"

#include <QObject>

#include <cstdio>
#include <cstdlib>

// A close that goes through ends the process at once with status 0, which would pass unseen:
// end it with a failure status instead, before the window state manager terminates it.
inline void fail_if_the_window_closes(Player& player) {
  QObject::connect(player.manager<WindowStateManager>(), &WindowStateManager::closing, [] {
    std::fputs("FAILED: the window closed and would have ended the program\n", stderr);
    std::_Exit(EXIT_FAILURE);
  });
}
