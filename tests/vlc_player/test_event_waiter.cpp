// Named events, waits on them and one-shot timers, driven by a scripted event source.
#include "utils/log_capture.h"
#include "vlc_player/async_timer.h"
#include "vlc_player/event_manager.h"
#include "vlc_player/event_waiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// Short, for the waits that are meant to run out.
constexpr double SHORT = 0.1;
// Long, for the waits that must end for another reason.
constexpr double LONG = 30;

PlayerEvent event(const char* name) { return PlayerEvent{name}; }

// The cache level is a percentage, with 100 for a full cache.
PlayerEvent buffering(float cache) {
  PlayerEvent e{"buffering"};
  e.new_cache = cache;
  return e;
}

PlayerEvent time_changed(qint64 time) {
  PlayerEvent e{"time_changed"};
  e.new_time = time;
  return e;
}

TEST(EventManager, PassesEventsToSubscribersInOrder) {
  EventManager manager;
  QStringList calls;
  manager.subscribe("paused", [&](const PlayerEvent&) { calls << "first"; });
  manager.subscribe("paused", [&](const PlayerEvent&) { calls << "second"; });
  manager.subscribe("time_changed", [&](const PlayerEvent& e) { calls << QString::number(e.new_time); });
  manager.dispatch(event("paused"));
  manager.dispatch(time_changed(1234));
  // Nothing has subscribed to this event, so it must add no call.
  manager.dispatch(event("stopped"));
  // Read straight after the last dispatch, so the handlers must have run before dispatch returns.
  EXPECT_EQ(calls, QStringList({"first", "second", "1234"}));
  EXPECT_EQ(EventManager::event_types(),
            QStringList({"buffering", "encountered_error", "end_reached", "paused", "snapshot_taken", "stopped",
                         "playing", "time_changed", "vout", "media_parsed_changed"}));
}

TEST(EventManager, RefusesUnknownNames) {
  EventManager manager;
  try {
    manager.subscribe("seeked", [](const PlayerEvent&) {});
    FAIL();
  } catch (const UnknownEventError& error) { EXPECT_STREQ(error.what(), "Unknown event name: seeked"); }
}

// Gives each test its own manager and a waiter listening to it. Tests dispatch events by hand in
// place of a player and check whether a wait ends or runs out.
class Waiter : public ::testing::Test {
 protected:
  void SetUp() override { waiter.subscribe(manager); }

  // True when the wait ended in time, false when it ran out.
  bool waits_for(const char* name, double timeout = SHORT) {
    // Only a timeout becomes false; an UnsupportedEventError passes through to the test. A wait
    // woken by abort() gives true.
    try {
      waiter.wait_for(name, timeout);
      return true;
    } catch (const WaitTimeoutError&) { return false; }
  }

  // Declared before the waiter and so destroyed after it: the manager outlives its subscriber.
  EventManager manager;
  EventWaiter waiter;
};

TEST_F(Waiter, OnlyEventsAfterThePreparationCount) {
  // Comes too early: the wait below starts afresh and runs out after 0.1 seconds.
  manager.dispatch(event("paused"));
  EXPECT_FALSE(waits_for("paused"));

  // Preparing first closes the gap between causing an event and waiting for it: the event below
  // arrives before wait() is called and still counts.
  EventWaiter::PreparedWait paused = waiter.waiting_for("paused", SHORT);
  manager.dispatch(event("paused"));
  EXPECT_NO_THROW(paused.wait());
}

TEST_F(Waiter, BufferingCountsOnlyAtFullCache) {
  EventWaiter::PreparedWait buffered = waiter.waiting_for("buffering", SHORT);
  manager.dispatch(buffering(99));
  EXPECT_THROW(buffered.wait(), WaitTimeoutError);

  EventWaiter::PreparedWait full = waiter.waiting_for("buffering", SHORT);
  manager.dispatch(buffering(99.9f));
  manager.dispatch(buffering(100));
  EXPECT_NO_THROW(full.wait());
}

TEST_F(Waiter, TimeCountsOnlyOnceItStarted) {
  EventWaiter::PreparedWait started = waiter.waiting_for("time_changed", SHORT);
  // A time of 0 is no progress yet, so this wait runs out, while the 40 below ends the next one.
  manager.dispatch(time_changed(0));
  EXPECT_THROW(started.wait(), WaitTimeoutError);

  EventWaiter::PreparedWait later = waiter.waiting_for("time_changed", SHORT);
  manager.dispatch(time_changed(40));
  EXPECT_NO_THROW(later.wait());
}

TEST_F(Waiter, VideoOutputStaysSeenOnceItAppeared) {
  manager.dispatch(event("vout"));
  manager.dispatch(event("stopped"));
  // Other waits clear every other flag, not this one.
  EXPECT_FALSE(waits_for("paused"));
  EXPECT_FALSE(waits_for("stopped"));
  EXPECT_TRUE(waits_for("vout"));
  // Succeeds again without a new event, so a wait does not use the flag up.
  EXPECT_TRUE(waits_for("vout"));
}

TEST_F(Waiter, RefusesEventsItDoesNotWatch) {
  // The first four are names that EventManager accepts, so being a known event is not enough to be
  // waited for.
  for (const char* name : {"playing", "end_reached", "encountered_error", "media_parsed_changed", "nonsense"}) {
    try {
      waiter.wait_for(name, SHORT);
      FAIL() << name;
    } catch (const UnsupportedEventError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Event type not supported: ") + name);
    }
  }
}

TEST_F(Waiter, TimingOutIsLoggedAndThrown) {
  LogCapture capture;
  try {
    waiter.wait_for("snapshot_taken", 0.25);
    FAIL();
  } catch (const WaitTimeoutError& error) {
    EXPECT_STREQ(error.what(), "Waiting for snapshot_taken timed out after 0.25 seconds");
  }
  EXPECT_TRUE(capture.text().contains("| EventWaiter | DEBUG | Waiting for snapshot_taken\n"));
  EXPECT_TRUE(
      capture.text().contains("| EventWaiter | ERROR | Waiting for snapshot_taken timed out after 0.25 seconds\n"));
}

TEST_F(Waiter, NoTimeoutMeansFiveSeconds) {
  try {
    // Zero selects the default and does not return at once, so this test takes about five seconds.
    waiter.wait_for("stopped", 0);
    FAIL();
  } catch (const WaitTimeoutError& error) {
    EXPECT_STREQ(error.what(), "Waiting for stopped timed out after 5 seconds");
  }
}

TEST_F(Waiter, AsynchronousWaitCallsBackOnce) {
  // A promise takes one value, so a second callback would make set_value() throw. LONG keeps the
  // timeout from competing with the event.
  std::promise<QString> outcome;
  waiter.async_wait_for(
      "stopped", [&] { outcome.set_value("completed"); }, [&] { outcome.set_value("timeout"); }, LONG);
  // Sent without a pause, so async_wait_for() must have prepared the wait before it returned;
  // preparing later in the background could miss this event.
  manager.dispatch(event("stopped"));
  EXPECT_EQ(outcome.get_future().get(), "completed");

  // No event follows, and the one above came before this wait, so only the timeout can end it.
  std::promise<QString> late;
  waiter.async_wait_for(
      "stopped", [&] { late.set_value("completed"); }, [&] { late.set_value("timeout"); }, SHORT);
  EXPECT_EQ(late.get_future().get(), "timeout");
}

TEST_F(Waiter, AsynchronousWaitKeepsWhatItWasPreparedFor) {
  std::promise<void> buffered;
  waiter.async_wait_for(
      "buffering", [&] { buffered.set_value(); }, [] {}, LONG);
  // A later wait prepared meanwhile does not redirect the sleeping one.
  EventWaiter::PreparedWait paused = waiter.waiting_for("paused", SHORT);
  manager.dispatch(buffering(100));
  buffered.get_future().get();
  // The buffering event ended its own wait and must not count for this one.
  EXPECT_THROW(paused.wait(), WaitTimeoutError);
}

TEST_F(Waiter, AbortWakesEveryWaitAndCallsNothingBack) {
  std::atomic<int> callbacks{0};
  waiter.async_wait_for(
      "buffering", [&] { ++callbacks; }, [&] { ++callbacks; }, LONG);
  // std::launch::async forces a separate thread; a deferred call would not begin until get(),
  // after the abort.
  std::future<bool> sleeping = std::async(std::launch::async, [&] { return waits_for("snapshot_taken", LONG); });
  // Whatever the order, the sleeping wait is woken and counts as success.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  waiter.abort();
  EXPECT_TRUE(sleeping.get());
  // The aborted asynchronous wait runs neither callback, although the synchronous one counts as a
  // success.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(waiter.is_aborted());
  // Every later wait returns at once, even one that clears the flags first.
  EXPECT_TRUE(waits_for("paused", LONG));
  std::promise<void> after;
  waiter.async_wait_for(
      "stopped", [&] { after.set_value(); }, [&] { after.set_value(); }, LONG);
  waiter.abort();
  // Zero seconds only polls: timeout here means that neither callback has set the promise.
  EXPECT_EQ(after.get_future().wait_for(std::chrono::seconds(0)), std::future_status::timeout);
}

TEST(AsyncTimer, FiresOnceUnlessCancelled) {
  std::promise<void> fired;
  // async_wait() returns a timer that is already running, whereas an AsyncTimer built directly
  // waits for start().
  const std::unique_ptr<AsyncTimer> timer = async_wait(0.05, [&] { fired.set_value(); });
  fired.get_future().get();
  timer->cancel();

  std::atomic<int> calls{0};
  AsyncTimer never(0.05, [&] { ++calls; });
  never.start();
  never.cancel();
  AsyncTimer not_started(0.01, [&] { ++calls; });
  // 100 ms is longer than both delays, 50 and 10 ms, so a timer still running would have counted
  // by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, 0);
}

TEST(AsyncTimer, MayBeCancelledAndDroppedByItsOwnCallback) {
  std::promise<void> done;
  std::shared_ptr<AsyncTimer> holder;
  holder = std::make_shared<AsyncTimer>(0.01, [&] {
    // Takes the reference out of holder, so the timer is cancelled and let go from inside its own
    // callback. If cancel() waited for the callback to finish, it would wait for itself.
    std::shared_ptr<AsyncTimer> self = std::move(holder);
    self->cancel();
    self.reset();
    done.set_value();
  });
  // A second reference for the duration of start(): after 10 ms the callback may empty holder
  // while this thread is still inside the timer.
  std::shared_ptr<AsyncTimer> starter = holder;
  starter->start();
  starter.reset();
  EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
