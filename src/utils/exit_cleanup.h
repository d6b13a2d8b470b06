#pragma once

#include <functional>

// Work that must still happen when the program ends at once (_exit skips every destructor): files
// it made that nothing else would remove. Any thread may add; each cleanup runs once, in order.
void add_exit_cleanup(std::function<void()> cleanup);
void run_exit_cleanups();
