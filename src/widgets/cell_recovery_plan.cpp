/*
 * Keeps the count of tries and recent worker deaths from which a caller learns how long to wait
 * and when to give up; recovery clears the tries but not the deaths.
 */
#include "widgets/cell_recovery_plan.h"

#include <algorithm>
#include <iterator>

std::optional<std::chrono::seconds> CellRecoveryPlan::next_wait() const {
  if (try_limit_ > 0 && tries_ >= try_limit_) return std::nullopt;
  const int steps = int(std::size(BACKOFF_S));
  // tries_ counts tries already started: 0 waits 1 s, 3 waits 8 s, 5 and above stay at 30 s.
  return std::chrono::seconds(BACKOFF_S[std::min(tries_, steps - 1)]);
}

bool CellRecoveryPlan::start_try() {
  ++tries_;
  const bool resolve_again = is_link_expired_ || tries_ % 2 == 0;
  is_link_expired_ = false;
  return resolve_again;
}

void CellRecoveryPlan::recovered() {
  tries_ = 0;
  is_link_expired_ = false;
}

bool CellRecoveryPlan::worker_died(Clock::time_point now) {
  while (!worker_deaths_.empty() && now - worker_deaths_.front() >= WORKER_DEATH_WINDOW) worker_deaths_.pop_front();
  worker_deaths_.push_back(now);
  return int(worker_deaths_.size()) < MAX_WORKER_DEATHS;
}
