/*
 * Forwards the chosen level unchanged to the root logging level.
 */
#include "player/managers/log_manager.h"

#include "utils/logging.h"

void LogManager::set_log_level(int level) { set_root_level(level); }
