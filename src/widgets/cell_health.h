#pragma once

#include "utils/logging.h"
#include "widgets/cell_recovery_plan.h"
#include "widgets/source_probe.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class VideoBlock;

// Whether one cell plays as it should, and bringing it back when not. A network cell that played
// and then shows no new picture for the stall time, or fails (a player error, the end of a live
// stream), tries again after the recovery plan's waits, showing the countdown and the reason. It
// probes its source at once and every PROBE_INTERVAL meanwhile: a source seen down that answers
// again is tried at once, and a media link that answers 403 or 410 is resolved again at once.
// Any cell whose worker died comes back the same way, until its media ends its worker too often.
// A local file that fails keeps its error. Owned by its block; interface thread only.
class CellHealth : public QObject {
  Q_OBJECT
 public:
  using Clock = CellRecoveryPlan::Clock;
  static constexpr std::chrono::seconds PROBE_INTERVAL{2};

  explicit CellHealth(VideoBlock& block);
  ~CellHealth() override;

  // From the block: a load starts (a reload, by the user unless this started it).
  void loading();
  // The media loaded and shows.
  void loaded();
  // A new picture time.
  void moved();
  // The block went into its error state; its status display holds the reason.
  void failed(const QString& reason);
  // The next failure is the death of the cell's worker.
  void note_worker_death() { is_worker_death_ = true; }
  // A click on a cell that waits: tries at once. False when it does not wait.
  bool try_now();
  // The block closes: nothing more is tried.
  void stop() { state_ = State::Closed; }
  bool is_waiting() const { return state_ == State::Waiting; }
  // The cell's media ended a worker once: it plays in a worker of its own from then on, so
  // that its mates do not die with it again.
  bool is_isolated() const { return has_lost_worker_; }
  // Tries started since the cell last played.
  int tries() const { return plan_.tries(); }

  // From the watch.
  void tick(Clock::time_point now);
  void probe_answered(const SourceProbe& probe);

  // For tests: the time the worker-death window reads (waits and stalls read the real time).
  void set_clock(std::function<Clock::time_point()> clock) { death_clock_ = std::move(clock); }

 private:
  enum class State { Idle, Loading, Playing, Waiting, GivenUp, Closed };

  bool should_move() const;
  bool is_network() const;
  void wait_or_give_up(Clock::time_point now);
  void show_countdown(Clock::time_point now);
  void start_try(const char* why);
  void start_probe();

  VideoBlock& block_;
  Logger log_;
  CellRecoveryPlan plan_;
  std::function<Clock::time_point()> death_clock_ = &Clock::now;
  std::chrono::seconds stall_time_;
  State state_ = State::Idle;
  // The cell has played once: only then is it brought back after a failure.
  bool has_played_ = false;
  bool was_live_ = false;
  bool has_moved_since_load_ = false;
  bool is_worker_death_ = false;
  bool has_lost_worker_ = false;
  bool is_own_try_ = false;
  bool is_probing_ = false;
  // The probe in flight asks for the resolved media link, not for the page itself.
  bool is_probing_link_ = false;
  // A probe saw the source down since the cell last played: its return cuts the wait short.
  bool was_source_down_ = false;
  QString reason_;
  Clock::time_point last_move_{};
  Clock::time_point try_due_{};
  Clock::time_point next_probe_{};
};
