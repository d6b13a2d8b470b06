/*
 * Runs a real player and a real driver against each other in one process and records the driver's
 * signals in spies. Operations go through the driver's channel to the player's thread, and the
 * answers need Qt events handled on the test's thread, so every wait here goes through
 * process_events_until. The libVLC instance is made once per suite and must outlive the harnesses
 * that refer to it.
 */
#include "vlc_player/vlc_test_support.h"

#include "settings/settings.h"
#include "vlc_player/vlc_discovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

// The static local makes init_vlc run on the first call only; later suites pass straight through.
void load_libvlc_once() {
  static const QString version = init_vlc();
  Q_UNUSED(version);
}

QString test_media(const QString& name) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(name); }

QStringList dummy_output_options() { return {"--vout=dummy", "--aout=dummy"}; }

// The condition is checked before the time, so one that already holds succeeds without handling
// any event. The short sleep keeps the wait from spinning.
bool process_events_until(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

MediaInput make_input(const LoadRequest& request) {
  Video video;
  video.is_paused = request.paused;
  video.current_position = request.position;
  video.is_start_random = false;
  video.aspect_mode = VideoAspect::FIT;
  video.scale = 1.0;
  return MediaInput(request.uri, request.live, request.audio_only, request.size, video);
}

// The driver is declared first because the player needs its pipe. start() is left to the body,
// when the spies are connected and `releases`, which the callback counts up, is initialised.
PlayerHarness::PlayerHarness(InstanceVLC& instance, QVariantMap init_data)
    : player(std::make_unique<ProbePlayer>(QStringLiteral("0123456789abcdef"), instance, driver.cmd_child_pipe(),
                                           std::move(init_data), [this](const QString&) { ++releases; })),
      loaded(&driver, &VLCVideoDriver::load_finished), errors(&driver, &VLCVideoDriver::error),
      statuses(&driver, &VLCVideoDriver::update_status), times(&driver, &VLCVideoDriver::time_changed),
      pauses(&driver, &VLCVideoDriver::playback_status_changed), snapshots(&driver, &VLCVideoDriver::snapshot_taken),
      crashes(&driver, &VLCVideoDriver::crash) {
  player->start();
}

// The player is destroyed explicitly while `releases` and the spies still exist; by member order
// it would go after them, and its release callback uses the counter.
PlayerHarness::~PlayerHarness() {
  driver.cleanup();
  process_events_until([this] { return releases > 0; });
  player.reset();
}

void PlayerHarness::load(const MediaInput& input) { driver.load_video(input); }

// An error ends the wait too, so a failed load does not use up the whole time-out.
bool PlayerHarness::wait_loaded() {
  process_events_until([this] { return loaded.count() + errors.count() > 0; });
  return loaded.count() > 0;
}

// Gives the first error since construction, even one from before the call; later ones are found
// through error_texts.
QString PlayerHarness::wait_error() {
  process_events_until([this] { return errors.count() > 0; });
  return errors.isEmpty() ? QString() : errors.first().first().toString();
}

// `count` is the total since construction, so to wait for a new entry a caller passes the earlier
// count plus one.
bool PlayerHarness::wait_count(QSignalSpy& spy, int count) {
  return process_events_until([&] { return spy.count() >= count; });
}

Media PlayerHarness::loaded_media() const { return loaded.isEmpty() ? Media() : loaded.first().first().value<Media>(); }

QStringList PlayerHarness::error_texts() const {
  QStringList texts;
  for (const QList<QVariant>& args : errors) texts.append(args.first().toString());
  return texts;
}

QStringList PlayerHarness::status_texts() const {
  QStringList texts;
  for (const QList<QVariant>& args : statuses) texts.append(args.first().toString());
  return texts;
}

QList<qint64> PlayerHarness::reported_times() const {
  QList<qint64> values;
  for (const QList<QVariant>& args : times) values.append(args.first().toLongLong());
  return values;
}

QList<int> PlayerHarness::reported_pauses() const {
  QList<int> values;
  for (const QList<QVariant>& args : pauses) values.append(args.first().toInt());
  return values;
}

InstanceVLC* RealPlayerTest::instance_ = nullptr;

// Runs once for each suite built on this fixture. They share the one static pointer, which works
// because suites run one after another and each deletes its instance at the end.
void RealPlayerTest::SetUpTestSuite() {
  load_libvlc_once();
  instance_ = new InstanceVLC(log_level::DISABLED, dummy_output_options());
  instance_->init_instance();
}

void RealPlayerTest::TearDownTestSuite() {
  delete instance_;
  instance_ = nullptr;
}

// Settings are shared by the whole process, so TearDown resets the value for the tests that
// follow.
void RealPlayerTest::SetUp() { Settings::instance().set("player/video_init_timeout", 10); }

void RealPlayerTest::TearDown() { Settings::instance().reset("player/video_init_timeout"); }
