/*
 * Keeps a process-wide list of callbacks and, when asked, runs them in the order they were added.
 */
#include "utils/exit_cleanup.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex& cleanups_lock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::function<void()>>& cleanups() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void add_exit_cleanup(std::function<void()> cleanup) {
  const std::lock_guard<std::mutex> guard(cleanups_lock());
  cleanups().push_back(std::move(cleanup));
}

void run_exit_cleanups() {
  std::vector<std::function<void()>> taken;
  {
    const std::lock_guard<std::mutex> guard(cleanups_lock());
    // Swapped out so the callbacks run unlocked: one may add another without deadlock, and a
    // second run does not repeat them.
    taken.swap(cleanups());
  }
  for (const auto& cleanup : taken) cleanup();
}
