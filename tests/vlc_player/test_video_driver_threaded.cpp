// The driver of a player in another loop: each operation is one message for the player, and each
// message the player sends back becomes a signal on the interface thread, in order.
#include "multiprocess/loop_test_helpers.h"
#include "multiprocess/test_messages.h"
#include "utils/log_capture.h"
#include "vlc_player/video_driver_threaded.h"

#include <QThread>
#include <gtest/gtest.h>

#include <sys/socket.h>

namespace {

// A player on the driver's child pipe, with the parameter types a player has. It notes every
// operation and answers some of them with the emitters' messages.
class FakePlayer : public CommandLoopThreaded {
 public:
  // All handlers are registered before the loop thread starts, so the thread never looks up a name
  // while the table is still being filled.
  explicit FakePlayer(const ChannelPair& pipe) : CommandLoopThreaded("FakePlayer", {}, pipe) {
    cmd_register("cleanup", this, &FakePlayer::cleanup);
    cmd_register("load_video", this, &FakePlayer::load_video);
    cmd_register("snapshot", this, &FakePlayer::snapshot);
    cmd_register("play", this, &FakePlayer::play);
    cmd_register("set_pause", this, &FakePlayer::set_pause);
    cmd_register("set_time", this, &FakePlayer::set_time);
    cmd_register("set_playback_rate", this, &FakePlayer::set_playback_rate);
    cmd_register("audio_set_mute", this, &FakePlayer::audio_set_mute);
    cmd_register("audio_set_volume", this, &FakePlayer::audio_set_volume);
    cmd_register("set_audio_track", this, &FakePlayer::set_audio_track);
    cmd_register("set_video_track", this, &FakePlayer::set_video_track);
    cmd_register("set_audio_channel_mode", this, &FakePlayer::set_audio_channel_mode);
    cmd_loop_start_thread();
  }
  // The loop thread runs handlers that write to `log`, so it is joined here, before the members
  // are destroyed.
  ~FakePlayer() override { cmd_loop_join(); }

  void cleanup() { log.add("cleanup"); }
  // Sends two replies for one operation. Their order matters: the test expects the status at 30
  // percent before the finished load.
  void load_video(const MediaInput& input) {
    log.add("load_video", {QVariant::fromValue(input)});
    cmd_send("update_status_emit", "Opening media", 30);
    cmd_send("load_video_done", test_messages::media_with_tracks());
  }
  void snapshot() {
    log.add("snapshot");
    cmd_send("snapshot_taken_emit", "/tmp/frame.png");
  }
  // Replies false for "not paused", which the driver's int signal carries as 0; set_pause(true)
  // gives 1 in the same way.
  void play() {
    log.add("play");
    cmd_send("playback_status_changed_emit", false);
  }
  void set_pause(bool is_paused) {
    log.add("set_pause", {is_paused});
    cmd_send("playback_status_changed_emit", is_paused);
  }
  // The parameter is an int although the driver's set_time takes a qint64, so test values must
  // stay within the int range; 90061001 does. The reply comes out of the driver's signal as a
  // qint64 again.
  void set_time(int seek_ms) {
    log.add("set_time", {seek_ms});
    cmd_send("time_changed_emit", seek_ms);
  }
  void set_playback_rate(double rate) { log.add("set_playback_rate", {rate}); }
  void audio_set_mute(bool is_muted) { log.add("audio_set_mute", {is_muted}); }
  void audio_set_volume(double volume) { log.add("audio_set_volume", {volume}); }
  void set_audio_track(int track_id) { log.add("set_audio_track", {track_id}); }
  void set_video_track(int track_id) { log.add("set_video_track", {track_id}); }
  // Replies with an error, so the last operation of the first test also yields the last expected
  // signal.
  void set_audio_channel_mode(AudioChannelMode mode) {
    log.add("set_audio_channel_mode", {QVariant::fromValue(mode)});
    cmd_send("error_state", "Audio output failed");
  }

  // Filled on the loop thread and read by the test's thread, which calls wait_for with the number
  // of operations it expects before looking at the content.
  MessageLog log;
};

// One received signal; the thread is noted on arrival because it cannot be found out afterwards.
struct Emitted {
  QString name;
  QVariantList args;
  bool on_interface_thread;
};

// The driver's signals as the interface thread receives them.
class SignalLog : public QObject {
 public:
  // Passing `this` as the context object makes Qt run each lambda in this object's thread, queued
  // when the signal is emitted on another one. It also ends the connections when the log is
  // destroyed, which happens before the driver goes because the log is declared later.
  explicit SignalLog(VLCVideoDriver& driver) {
    connect(&driver, &VLCVideoDriver::time_changed, this, [this](qint64 time) { add("time_changed", {time}); });
    connect(&driver, &VLCVideoDriver::playback_status_changed, this,
            [this](int status) { add("playback_status_changed", {status}); });
    connect(&driver, &VLCVideoDriver::load_finished, this,
            [this](const Media& media) { add("load_finished", {QVariant::fromValue(media)}); });
    connect(&driver, &VLCVideoDriver::snapshot_taken, this,
            [this](const QString& path) { add("snapshot_taken", {path}); });
    connect(&driver, &VLCVideoDriver::error, this, [this](const QString& text) { add("error", {text}); });
    connect(&driver, &VLCVideoDriver::crash, this, [this](const QString& report) { add("crash", {report}); });
    connect(&driver, &VLCVideoDriver::update_status, this, [this](const QString& status, int percent) {
      add("update_status", {status, percent});
    });
  }

  std::vector<Emitted> emitted;

 private:
  // thread() is the thread that created this log, in these tests the one running the test body.
  void add(const QString& name, const QVariantList& args) {
    emitted.push_back({name, args, QThread::currentThread() == thread()});
  }
};

// A size mismatch returns from this helper before the loop could index past the shorter list; the
// calling test itself goes on.
void expect_messages(const std::vector<Message>& read, const std::vector<Message>& expected) {
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read[i].name, expected[i].name);
    EXPECT_EQ(read[i].args, expected[i].args) << expected[i].name.toStdString();
  }
}

// Eleven operations go out and seven signals come back: two for the load, one each for snapshot,
// play, pause, seek and channel mode. Rate, mute, volume and the two track choices get no reply,
// so they leave no gap in the expected order.
TEST(VLCVideoDriverThreaded, EachOperationIsOneMessageAndRepliesBecomeSignalsInOrder) {
  VLCVideoDriverThreaded driver;
  // Declared after the driver, so it is destroyed first: its loop thread is joined while the
  // driver still exists.
  FakePlayer player(driver.cmd_child_pipe());
  SignalLog signal_log(driver);
  const MediaInput input = test_messages::full_input();

  driver.load_video(input);
  driver.snapshot();
  driver.play();
  driver.set_pause(true);
  driver.set_time(90061001);
  driver.set_playback_rate(1.25);
  driver.audio_set_mute(true);
  driver.audio_set_volume(0.35);
  driver.set_audio_track(2);
  driver.set_video_track(DISABLED_TRACK);
  driver.set_audio_channel_mode(AudioChannelMode::HEADPHONES);

  // The operations only send messages, so the player's thread may still be working through them
  // here.
  ASSERT_TRUE(player.log.wait_for(11));
  expect_messages(player.log.messages(),
                  {{"load_video", {QVariant::fromValue(input)}},
                   {"snapshot", {}},
                   {"play", {}},
                   {"set_pause", {true}},
                   {"set_time", {90061001}},
                   {"set_playback_rate", {1.25}},
                   {"audio_set_mute", {true}},
                   {"audio_set_volume", {0.35}},
                   {"set_audio_track", {2}},
                   {"set_video_track", {-1}},
                   {"set_audio_channel_mode", {QVariant::fromValue(AudioChannelMode::HEADPHONES)}}});

  const std::vector<Message> expected{{"update_status", {"Opening media", 30}},
                                      {"load_finished", {QVariant::fromValue(test_messages::media_with_tracks())}},
                                      {"snapshot_taken", {"/tmp/frame.png"}},
                                      {"playback_status_changed", {0}},
                                      {"playback_status_changed", {1}},
                                      {"time_changed", {qint64(90061001)}},
                                      {"error", {"Audio output failed"}}};
  // Waiting for "at least" lets a surplus signal end the wait as well; the size check in
  // expect_messages then reports it.
  ASSERT_TRUE(wait_until([&] { return signal_log.emitted.size() >= expected.size(); }));
  std::vector<Message> received;
  for (const Emitted& signal : signal_log.emitted) {
    received.push_back({signal.name, signal.args});
    EXPECT_TRUE(signal.on_interface_thread) << signal.name.toStdString();
  }
  expect_messages(received, expected);
  driver.cleanup();
}

// The unknown message and the seek use the same channel in order, so a handled seek proves that
// the loop survived the unknown name. The seek makes a round trip: player to driver, the driver's
// set_time back to the player, and the player's time reply to the driver's signal.
TEST(VLCVideoDriverThreaded, AnUnknownMessageIsIgnoredSilentlyAndAnOperationGoesBackToThePlayer) {
  // Captures from DEBUG upwards, so even a quiet note about the unknown name would make the last
  // check fail.
  LogCapture capture(log_level::DEBUG);
  VLCVideoDriverThreaded driver;
  FakePlayer player(driver.cmd_child_pipe());
  SignalLog signal_log(driver);

  player.cmd_send("no_such_method", 1);
  // The software back-end restarts a load this way.
  player.cmd_send("set_time", 5);
  ASSERT_TRUE(player.log.wait_for(1));
  expect_messages(player.log.messages(), {{"set_time", {5}}});
  ASSERT_TRUE(wait_until([&] { return !signal_log.emitted.empty(); }));
  EXPECT_EQ(signal_log.emitted[0].name, "time_changed");
  driver.cleanup();
  EXPECT_FALSE(capture.text().contains("VLCVideoDriverThreaded")) << capture.text().toStdString();
}

TEST(VLCVideoDriverThreaded, CleanupHandlesWhatCameBeforeThenStopsReadingButOperationsStillWrite) {
  VLCVideoDriverThreaded driver;
  FakePlayer player(driver.cmd_child_pipe());
  SignalLog signal_log(driver);

  // Sent before cleanup, so it must still become a signal although the driver stops reading
  // afterwards.
  player.cmd_send("time_changed_emit", 3);
  driver.cleanup();
  ASSERT_TRUE(player.log.wait_for(1));
  EXPECT_EQ(player.log.names(), QStringList{"cleanup"});
  ASSERT_TRUE(wait_until([&] { return !signal_log.emitted.empty(); }));
  EXPECT_EQ(signal_log.emitted[0].args, QVariantList{qint64(3)});

  player.cmd_send("time_changed_emit", 4);
  char byte = 0;
  const int driver_inbox = driver.cmd_child_pipe().self.fd();
  // MSG_PEEK leaves the byte in the socket and MSG_DONTWAIT returns -1 instead of blocking when
  // there is none. A positive result therefore means that the message sent after cleanup still
  // lies unread in the driver's inbox.
  EXPECT_GT(::recv(driver_inbox, &byte, 1, MSG_PEEK | MSG_DONTWAIT), 0) << "the reply was read";

  // Only the reading side has stopped: this message still reaches the player as its second entry.
  driver.play();
  ASSERT_TRUE(player.log.wait_for(2));
  EXPECT_EQ(player.log.names(), QStringList({"cleanup", "play"}));
}

// Seeking fails on the loop thread when the player asks for it.
class FailingDriver : public VLCVideoDriverThreaded {
 public:
  // The player's "set_time" message ends in this override, so the exception is thrown inside the
  // driver's message handling and not in the test body.
  void set_time(qint64) override { throw std::runtime_error("seek failed"); }
};

TEST(VLCVideoDriverThreaded, AFailureOnTheLoopThreadBecomesTheCrashSignal) {
  LogCapture capture;
  FailingDriver driver;
  SignalLog signal_log(driver);
  // A plain loop is enough as the other end: it only sends, and nothing here starts it reading.
  CommandLoop player("Player", driver.cmd_child_pipe());

  player.cmd_send("set_time", 5);
  ASSERT_TRUE(wait_until([&] { return !signal_log.emitted.empty(); }));
  ASSERT_EQ(signal_log.emitted[0].name, "crash");
  EXPECT_TRUE(signal_log.emitted[0].on_interface_thread);
  const QString report = signal_log.emitted[0].args[0].toString();
  // The report opens with a fixed line and then the name of the failed thread; the exception's own
  // text follows somewhere after them.
  EXPECT_TRUE(report.startsWith("Exception in thread\n" + driver.cmd_thread_name() + "\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("seek failed"));
  // The log entry carries the base driver's name, although the object is a FailingDriver.
  EXPECT_TRUE(capture.text().contains("| VLCVideoDriverThreaded | CRITICAL | Exception in thread"));
}

}  // namespace
