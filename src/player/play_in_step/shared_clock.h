#pragma once

#include "player/play_in_step/step_math.h"
#include "utils/logging.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class VideoBlock;

// Playing in step: one clock for the cells of the grid. Play, pause, seeks, speed and frame steps
// on any cell act on all of them; each cell keeps its offset to the clock (its record's
// sync_offset_ms) and is corrected continuously, by small speed nudges or, when far off, a seek.
// A loading or buffering cell holds the others at the shared time, for a bounded while, unless the
// setting "playlist/play_in_step_hold" is off; hidden and live cells are left alone.
// Lives on the interface thread; owned by the blocks' manager. One timer serves the group and runs
// only while the mode is on. Blocks are not owned: each is forgotten when it is destroyed.
class SharedClock : public QObject {
  Q_OBJECT
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Now = std::function<TimePoint()>;

  static constexpr int TICK_MS = 40;
  // After a seek, the time reports of the seeked cell are not trusted for this long.
  static constexpr int SETTLE_MS = 400;
  // A playing cell without a time report this long is taken as buffering.
  static constexpr int STALL_MS = 1200;
  // A loading or buffering cell holds the others for at most this long, then catches up alone.
  static constexpr int HOLD_LIMIT_MS = 15000;
  // A report this far from a cell's estimate is a jump (its own loop): its estimate starts again.
  static constexpr qint64 JUMP_MS = 1000;
  static constexpr int STATUS_EVERY_MS = 500;
  static constexpr int LOG_EVERY_MS = 1000;

  explicit SharedClock(QObject* parent = nullptr);
  ~SharedClock() override;

  void set_active(bool on);
  bool is_active() const { return is_active_; }
  // Takes the block into the group (it joins once loaded).
  void add(VideoBlock* block);

  // The clock's time; it stands still while paused or held.
  double now_ms() const;
  bool is_paused() const { return is_paused_; }
  bool is_held() const { return is_held_; }
  double rate() const { return rate_; }

  // A seek by the user on a cell: it reports its new time; the clock and every other cell follow.
  void seek_from(VideoBlock* origin, qint64 time_ms);
  // A frame step by the user on a paused cell: the clock follows the cell that stepped, and every
  // other cell goes to the clock's new time (a paused seek lands on its frame there).
  void frame_step_from(VideoBlock* origin);
  // The clock's own time, for every cell.
  void seek_clock(qint64 clock_ms);
  // The cell a seek on all cells runs on, as the user's own seek that the others follow by their
  // offsets: `preferred` if it plays in step, else the first cell that does; none while none does.
  VideoBlock* lead(VideoBlock* preferred) const;
  void shift_offset(VideoBlock* block, qint64 delta_ms);
  void shift_offset_frames(VideoBlock* block, int frames);
  void set_offset(VideoBlock* block, qint64 offset_ms);
  // Every cell's current picture becomes time zero of the clock.
  void align_here();
  // The last measured error of a cell (its picture time minus its target), while it plays in step.
  std::optional<double> error_ms(const VideoBlock* block) const;

  // For tests: what the clock reads the time from.
  void set_now(Now now) { now_ = std::move(now); }
  // One round of correction, as the timer runs it.
  void tick();

 private:
  enum class State { Loading, Ready, Off };
  struct Cell {
    QPointer<VideoBlock> block;
    State state = State::Loading;
    std::optional<TimePoint> loading_since;
    std::optional<TimePoint> stall_since;
    std::optional<qint64> report_ms;
    TimePoint report_at{};
    // The last sign of life: a time report, a pause state, a join.
    TimePoint heard_at{};
    // Time reports taken since the last log line.
    int reports = 0;
    // The pause state the clock asked for and whose answer has not come yet.
    std::optional<bool> requested_paused;
    TimePoint settle_until{};
    TimePoint status_at{};
    double known_rate = 1.0;
    std::optional<double> nudge_rate;
    std::optional<double> error_ms;
    bool is_desired_paused = false;
    bool is_waiting = false;
    bool needs_align = false;
    // Paused while playing: the picture stands past the last time report, by up to the time
    // between two reports, so nothing tells how far off the clock's time it is.
    bool is_picture_unsure = false;
  };

  Cell* cell_of(const VideoBlock* block);
  const Cell* cell_of(const VideoBlock* block) const;
  void forget(const QObject* block);
  void on_time(VideoBlock* block, qint64 time_ms);
  void on_paused(VideoBlock* block, bool is_paused);
  void set_paused(bool is_paused);
  void adopt_rate(double rate);
  void reanchor();
  // Takes a loaded cell in; the first one also gives the clock its time and state.
  void join(Cell& cell, TimePoint now);
  bool update_hold(TimePoint now);
  void reconcile_pause(Cell& cell);
  // Once every cell of the paused group has stopped, sends those that paused while playing, or
  // that stand more than a frame off, to the clock's time with a paused seek (which lands there).
  void align_paused(const std::vector<Cell*>& ready, TimePoint now);
  void correct(Cell& cell, TimePoint now);
  void seek_cell(Cell& cell, TimePoint now);
  void restore_rate(Cell& cell);
  step_math::Target target_of(const Cell& cell) const;
  double estimate_ms(const Cell& cell, TimePoint now) const;
  // What the cell shows now: its estimate while it plays, else its record's time.
  double current_ms(const Cell& cell, TimePoint now) const;
  void show_status(Cell& cell, TimePoint now, bool is_forced);
  void log_errors(TimePoint now);
  std::vector<Cell*> ready_cells();

  Logger log_{QStringLiteral("SharedClock")};
  Now now_ = &std::chrono::steady_clock::now;
  QTimer timer_;
  std::vector<Cell> cells_;
  bool is_active_ = false;
  bool has_origin_ = false;
  bool is_paused_ = true;
  bool is_held_ = false;
  double base_ms_ = 0;
  TimePoint anchor_{};
  double rate_ = 1.0;
  // The cell whose frame step is under way: its own seek report that follows is no group seek.
  const VideoBlock* stepping_ = nullptr;
  TimePoint logged_at_{};
};
