#pragma once

#include <chrono>
#include <deque>
#include <optional>

// When an unhealthy cell tries again, and when it stops. Pure bookkeeping, no clock of its own:
// the caller gives the time. Owned by one cell's health, used on the interface thread only.
class CellRecoveryPlan {
 public:
  using Clock = std::chrono::steady_clock;
  // Waits before the first, second, ... try; the last one repeats.
  static constexpr int BACKOFF_S[] = {1, 2, 4, 8, 16, 30};
  // This many worker deaths within the window leave the cell in its error.
  static constexpr int MAX_WORKER_DEATHS = 3;
  static constexpr std::chrono::seconds WORKER_DEATH_WINDOW{60};

  // `try_limit`: tries after which the error stays; 0 never stops.
  explicit CellRecoveryPlan(int try_limit = 0) : try_limit_(try_limit) {}
  void set_try_limit(int try_limit) { try_limit_ = try_limit; }

  // The wait before the next try, or none once the limit is reached.
  std::optional<std::chrono::seconds> next_wait() const;
  // A try starts now; returns whether it resolves the page again: every second try, and the next
  // one after a link expired.
  bool start_try();
  int tries() const { return tries_; }
  // The media link answered 403 or 410: the next try resolves the page again.
  void link_expired() { is_link_expired_ = true; }
  // The cell plays again: the next trouble starts from the first wait.
  void recovered();
  // The cell's worker died at `now`; false once that makes MAX_WORKER_DEATHS within the window.
  bool worker_died(Clock::time_point now);

 private:
  int try_limit_;
  int tries_ = 0;
  bool is_link_expired_ = false;
  std::deque<Clock::time_point> worker_deaths_;
};
