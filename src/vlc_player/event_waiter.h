#pragma once

#include "utils/logging.h"
#include "vlc_player/event_manager.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

class WaitTimeoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UnsupportedEventError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Remembers which of a player's events have happened, so that the player can wait for one.
// Waiting for an event first forgets that it happened (except for one-shot events, which stay
// remembered once seen), so only an occurrence after the wait was prepared counts. "buffering"
// counts only at 100 %, "time_changed" only above 0.
class EventWaiter {
 public:
  static constexpr double DEFAULT_TIMEOUT_S = 5.0;

  // A prepared wait: the flags were cleared when it was made; wait() sleeps until the event
  // happened since then, the time-out ran out (WaitTimeoutError) or the waiter was aborted
  // (which counts as success).
  class PreparedWait {
   public:
    void wait();

   private:
    friend class EventWaiter;
    PreparedWait(EventWaiter& waiter, QString event, double timeout)
        : waiter_(&waiter), event_(std::move(event)), timeout_(timeout) {}
    EventWaiter* waiter_;
    QString event_;
    double timeout_;
  };

  EventWaiter();
  // Aborts.
  ~EventWaiter();
  EventWaiter(const EventWaiter&) = delete;
  EventWaiter& operator=(const EventWaiter&) = delete;

  static QStringList waitable_events();
  static QStringList one_shot_events();

  // One callback per waitable event. Subscribe before the player's own callbacks, so that a
  // flag is set before the player hears of its event.
  void subscribe(EventManager& event_manager);

  // Scoped use: prepare the wait, cause the event, then wait():
  //   EventWaiter::PreparedWait stopped = waiter.waiting_for("stopped", timeout);
  //   stop(); stopped.wait();
  // A timeout of 0 means DEFAULT_TIMEOUT_S. Throws UnsupportedEventError
  // "Event type not supported: <name>".
  [[nodiscard]] PreparedWait waiting_for(const QString& event, double timeout = 0);
  // Prepares and waits on the calling thread.
  void wait_for(const QString& event, double timeout = 0);
  // Prepares and waits on a new thread: on_completed when the event happens in time,
  // on_timeout when time runs out, nothing after an abort.
  void async_wait_for(const QString& event, std::function<void()> on_completed, std::function<void()> on_timeout,
                      double timeout = 0);

  // Wakes every wait for good and ends the asynchronous ones; later waits return at once.
  void abort();
  bool is_aborted() const { return aborted_; }

 private:
  struct AsyncWait {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  // Checks the name, clears the flags except the one-shot ones and makes it the current wait.
  double prepare(const QString& event, double timeout);
  // True when the event happened (or the waiter was aborted) in time.
  bool sleep_on(const QString& event, double timeout);
  void set_flag(const QString& event, const QString& log_text);
  void on_event(const PlayerEvent& event);

  Logger log_{QStringLiteral("EventWaiter")};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<QString, bool> flags_;
  QString current_event_;
  std::atomic<bool> aborted_{false};
  std::mutex async_mutex_;
  std::vector<AsyncWait> async_waits_;
};
