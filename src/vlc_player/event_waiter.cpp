/*
 * Keeps one flag per waitable event: libVLC's threads raise it through on_event and set_flag, and
 * waiters sleep on one shared condition variable until theirs is up. A wait runs prepare, which
 * clears old flags, and then sleep_on, so the event has to be caused after prepare. Asynchronous
 * waits do the second half on a thread of their own. mutex_ guards the flags and async_mutex_ the
 * list of threads; abort takes them in turn to end the waits.
 */
#include "vlc_player/event_waiter.h"

#include <chrono>

namespace {

const QStringList WAITABLE_EVENTS = {QStringLiteral("buffering"),      QStringLiteral("paused"),
                                     QStringLiteral("snapshot_taken"), QStringLiteral("stopped"),
                                     QStringLiteral("time_changed"),   QStringLiteral("vout")};
const QStringList ONE_SHOT_EVENTS = {QStringLiteral("vout")};

}  // namespace

EventWaiter::EventWaiter() {
  for (const QString& event : WAITABLE_EVENTS) flags_[event] = false;
}

EventWaiter::~EventWaiter() { abort(); }

QStringList EventWaiter::waitable_events() { return WAITABLE_EVENTS; }

QStringList EventWaiter::one_shot_events() { return ONE_SHOT_EVENTS; }

void EventWaiter::subscribe(EventManager& event_manager) {
  for (const QString& event : WAITABLE_EVENTS)
    event_manager.subscribe(event, [this](const PlayerEvent& player_event) { on_event(player_event); });
}

void EventWaiter::on_event(const PlayerEvent& event) {
  if (event.name == QLatin1String("buffering")) {
    if (event.new_cache == 100.0f) set_flag(event.name, QStringLiteral("Buffered %1%").arg(double(event.new_cache)));
  } else if (event.name == QLatin1String("time_changed")) {
    if (event.new_time > 0) set_flag(event.name, QStringLiteral("Time started"));
  } else {
    set_flag(event.name, QString());
  }
}

void EventWaiter::set_flag(const QString& event, const QString& log_text) {
  QString text = log_text;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    bool& flag = flags_[event];
    // time_changed keeps arriving during playback; repeats stop here, so waiters are woken and the
    // log written once per raised flag.
    if (flag) return;
    flag = true;
    if (text.isEmpty() && event == current_event_) text = QStringLiteral("Waiter event set: ") + event;
  }
  wake_.notify_all();
  if (!text.isEmpty()) log_.debug(text);
}

double EventWaiter::prepare(const QString& event, double timeout) {
  if (!WAITABLE_EVENTS.contains(event))
    throw UnsupportedEventError(("Event type not supported: " + event).toStdString());
  const std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [name, flag] : flags_)
    if (!ONE_SHOT_EVENTS.contains(name)) flag = false;
  current_event_ = event;
  return timeout > 0 ? timeout : DEFAULT_TIMEOUT_S;
}

bool EventWaiter::sleep_on(const QString& event, double timeout) {
  log_.debug(QStringLiteral("Waiting for ") + event);
  std::unique_lock<std::mutex> lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
  // The flag is tested before sleeping, so an event that came between prepare and this call
  // returns true at once. On time-out the condition is tested once more before false is returned.
  const bool happened = wake_.wait_until(lock, deadline, [&] { return flags_[event] || aborted_; });
  lock.unlock();
  if (!happened) log_.error(QStringLiteral("Waiting for %1 timed out after %2 seconds").arg(event).arg(timeout));
  return happened;
}

void EventWaiter::PreparedWait::wait() {
  if (!waiter_->sleep_on(event_, timeout_))
    throw WaitTimeoutError(
        QStringLiteral("Waiting for %1 timed out after %2 seconds").arg(event_).arg(timeout_).toStdString());
}

EventWaiter::PreparedWait EventWaiter::waiting_for(const QString& event, double timeout) {
  return PreparedWait(*this, event, prepare(event, timeout));
}

void EventWaiter::wait_for(const QString& event, double timeout) { waiting_for(event, timeout).wait(); }

void EventWaiter::async_wait_for(const QString& event, std::function<void()> on_completed,
                                 std::function<void()> on_timeout, double timeout) {
  // Runs on the calling thread: an event caused right after this method returns counts even if the
  // new thread isn't sleeping yet, and an unsupported name throws before any thread exists.
  const double effective_timeout = prepare(event, timeout);
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, event, effective_timeout, done, on_completed = std::move(on_completed),
                      on_timeout = std::move(on_timeout)] {
    const bool happened = sleep_on(event, effective_timeout);
    // An abort also makes sleep_on return true, so without this test on_completed would run for an
    // event that never came.
    if (!aborted_) {
      if (happened) on_completed();
      else on_timeout();
    }
    *done = true;
  });
  const std::lock_guard<std::mutex> lock(async_mutex_);
  // Finished waits are joined here; the ones still sleeping are ended by abort().
  for (auto it = async_waits_.begin(); it != async_waits_.end();) {
    if (*it->done) {
      it->thread.join();
      it = async_waits_.erase(it);
    } else {
      ++it;
    }
  }
  async_waits_.push_back({std::move(thread), std::move(done)});
}

void EventWaiter::abort() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!aborted_) log_.debug(QStringLiteral("Aborting waiter"));
    aborted_ = true;
    // A later prepare may lower these again; aborted_ in sleep_on's condition still lets such
    // waits return at once.
    for (auto& entry : flags_) entry.second = true;
  }
  wake_.notify_all();
  std::vector<AsyncWait> waits;
  {
    const std::lock_guard<std::mutex> lock(async_mutex_);
    // The joins below run without async_mutex_, since a callback still running may call
    // async_wait_for, which takes it.
    waits.swap(async_waits_);
  }
  for (AsyncWait& wait : waits) {
    // A callback may call abort itself, and a thread can't join itself.
    if (wait.thread.get_id() == std::this_thread::get_id()) wait.thread.detach();
    else wait.thread.join();
  }
}
