/*
 * Measures how long a clip takes to start, either through the program's driver and player or
 * through bare libVLC calls. Both ways borrow one lazily made libVLC instance, so `ready` has to
 * succeed before either is called. Callbacks record moments in a `Milestones` local to the call
 * while the calling thread waits for them. Each function then tears its player down before
 * returning, because those callbacks point into its stack frame.
 */
#include "playback_timing.h"

#include "models/video.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_discovery.h"
#include "vlc_player/vlc_player_threaded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Moments set from other threads, waited for on the benchmark's.
class Milestones {
 public:
  // Only the first arrival is kept, so a repeated event cannot move a moment already recorded.
  void reach(int index) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!at_[index]) at_[index] = Clock::now();
    }
    changed_.notify_all();
  }
  // False when `failure` is reached first, or after ten seconds.
  bool wait(int index, int failure = -1) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is checked before sleeping, so a moment reached before the call is not missed.
    // A failure or the timeout merely ends the wait; the result depends on `index` alone.
    changed_.wait_for(lock, std::chrono::seconds(10),
                      [&] { return at_[index].has_value() || (failure >= 0 && at_[failure].has_value()); });
    return at_[index].has_value();
  }
  // Call only after `wait` returned true for `index`: the moment is dereferenced unchecked.
  double seconds_since(Clock::time_point start, int index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::chrono::duration<double>(*at_[index] - start).count();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> at_[3];
};

// These share slots 0 and 1 with PLAYING and BUFFERED, so one `Milestones` must serve only one of
// the two sets.
enum { DONE = 0, FAILED = 1 };

// The literal slots match PLAYING, BUFFERED and VOUT. Buffering is reported repeatedly with a
// percentage, and only the full 100 counts.
void on_vlc_event(const libvlc_event_t* event, void* data) {
  auto* milestones = static_cast<Milestones*>(data);
  if (event->type == libvlc_MediaPlayerPlaying) milestones->reach(0);
  else if (event->type == libvlc_MediaPlayerBuffering && event->u.media_player_buffering.new_cache == 100.0f)
    milestones->reach(1);
  else if (event->type == libvlc_MediaPlayerVout) milestones->reach(2);
}

}  // namespace

QString clip_path() { return QDir(QCoreApplication::applicationDirPath()).filePath("test-media/clip.mp4"); }

InstanceVLC* shared_instance() {
  // The static initialiser runs once even with concurrent callers. A failure is kept as null too,
  // so later calls do not try again.
  static std::unique_ptr<InstanceVLC> instance = [] {
    std::unique_ptr<InstanceVLC> made;
    try {
      init_vlc();
      made = std::make_unique<InstanceVLC>(51, QStringList{"--vout=dummy", "--aout=dummy"});
      made->init_instance();
    } catch (const std::exception&) { made.reset(); }
    return made;
  }();
  return instance.get();
}

bool ready(benchmark::State& state) {
  if (!shared_instance()) {
    state.SkipWithError("libVLC is not available");
    return false;
  }
  if (!QFileInfo::exists(clip_path())) {
    state.SkipWithError("test-media/clip.mp4 is missing: build the test_media target");
    return false;
  }
  return true;
}

std::optional<double> player_load_seconds(const QString& uri) {
  Video video;
  video.is_start_random = false;
  video.is_paused = false;
  const MediaInput input(uri, false, false, QSize(320, 180), video);
  // Declared before the driver and player, so it is still alive while they are being destroyed.
  Milestones milestones;
  VLCVideoDriverThreaded driver;
  // With no receiver object given, the lambda runs directly in the emitting thread and needs no
  // event loop here.
  QObject::connect(&driver, &VLCVideoDriver::load_finished, [&](const Media&) { milestones.reach(DONE); });
  QObject::connect(&driver, &VLCVideoDriver::error, [&](const QString&) { milestones.reach(FAILED); });
  std::atomic<bool> released{false};
  VlcPlayerThreaded player("0123456789abcdef", *shared_instance(), driver.cmd_child_pipe(), {},
                           [&](const QString&) { released = true; });
  player.start();

  // The player is already built and started, so the figure leaves out its setup.
  const Clock::time_point start = Clock::now();
  driver.load_video(input);
  std::optional<double> seconds;
  if (milestones.wait(DONE, FAILED)) seconds = milestones.seconds_since(start, DONE);
  // Cleanup also follows a failed load, and the wait after it keeps `player` and `released` alive
  // until the release callback has run.
  driver.cleanup();
  while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return seconds;
}

std::optional<std::array<double, 3>> libvlc_alone_seconds(const QString& uri, bool is_url) {
  libvlc_instance_t* instance = shared_instance()->vlc_instance();
  Milestones milestones;
  libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance);
  libvlc_event_manager_t* events = vlc().libvlc_media_player_event_manager(player);
  // Attached before playback starts, so that no early event is lost.
  for (libvlc_event_type_t type : {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerBuffering, libvlc_MediaPlayerVout})
    vlc().libvlc_event_attach(events, type, &on_vlc_event, &milestones);

  // The time includes creating the media but not the media player.
  const Clock::time_point start = Clock::now();
  libvlc_media_t* media = is_url ? vlc().libvlc_media_new_location(instance, uri.toUtf8().constData())
                                 : vlc().libvlc_media_new_path(instance, QFile::encodeName(uri).constData());
  vlc().libvlc_media_player_set_media(player, media);
  vlc().libvlc_media_player_play(player);
  std::optional<std::array<double, 3>> seconds;
  // The events may come in another order than the waits: a video output reported before full
  // buffering already has its moment stored. Each wait has its own ten seconds, so success can
  // take up to thirty.
  if (milestones.wait(PLAYING) && milestones.wait(BUFFERED) && milestones.wait(VOUT))
    seconds = std::array<double, 3>{milestones.seconds_since(start, PLAYING), milestones.seconds_since(start, BUFFERED),
                                    milestones.seconds_since(start, VOUT)};
  // Released on failure as well, and before `milestones` goes out of scope, since the event
  // handler holds its address.
  vlc().libvlc_media_player_release(player);
  vlc().libvlc_media_release(media);
  return seconds;
}
