#pragma once

#include "vlc_player/instance_vlc.h"
#include "vlc_player/media_input.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_player_threaded.h"

#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <memory>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Loads libVLC once per process.
void load_libvlc_once();
// A generated test file.
QString test_media(const QString& name);
// No window and no sound card here.
QStringList dummy_output_options();
// Handles Qt events until the condition holds; false after `timeout_ms`, which means a hang.
bool process_events_until(const std::function<bool()>& done, int timeout_ms = 15000);

struct LoadRequest {
  QString uri;
  bool paused = false;
  qint64 position = 0;
  bool live = false;
  bool audio_only = false;
  QSize size{320, 180};
};
MediaInput make_input(const LoadRequest& request);

// The player with a few of its insides in reach, a hook run on its loop thread just before the
// initial state is set, and the back-end choices to switch on.
class ProbePlayer : public VlcPlayerThreaded {
 public:
  using VlcPlayerThreaded::VlcPlayerThreaded;
  ~ProbePlayer() override { cmd_loop_join(); }
  using VlcPlayerBase::event_manager;
  using VlcPlayerBase::media_player;
  using VlcPlayerBase::tracks_manager;

  std::function<void(libvlc_media_player_t*)> before_initial_state;
  // The software back-end's choices.
  bool preparse = false;
  bool require_video_size = false;

  bool is_preparse_required() const override { return preparse; }
  bool is_video_size_required() const override { return require_video_size; }

  void load_video_st4_loaded() override {
    if (before_initial_state && media_player()) before_initial_state(media_player());
    VlcPlayerThreaded::load_video_st4_loaded();
  }
};

// A real player on a loop thread of this process with a real driver at the other end of its
// channel, as a worker would place it; the driver's signals are recorded.
class PlayerHarness {
 public:
  explicit PlayerHarness(InstanceVLC& instance, QVariantMap init_data = {});
  // Cleans the player up through the driver, as a frame would, and waits for its release.
  ~PlayerHarness();

  // Starts a load; loaded() or failed() tells how it ended.
  void load(const MediaInput& input);
  // True when the load finished; false on an error or a hang.
  bool wait_loaded();
  // The first error text, after waiting for one (empty on a hang).
  QString wait_error();
  // Handles events until the spy has `count` entries.
  bool wait_count(QSignalSpy& spy, int count);

  Media loaded_media() const;
  QStringList error_texts() const;
  QStringList status_texts() const;
  QList<qint64> reported_times() const;
  QList<int> reported_pauses() const;

  VLCVideoDriverThreaded driver;
  std::unique_ptr<ProbePlayer> player;
  QSignalSpy loaded;
  QSignalSpy errors;
  QSignalSpy statuses;
  QSignalSpy times;
  QSignalSpy pauses;
  QSignalSpy snapshots;
  QSignalSpy crashes;
  std::atomic<int> releases{0};
};

// Tests with real players share one libVLC instance with dummy outputs per suite, and a load
// time-out that ends a hang long before the test's own limits.
class RealPlayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static InstanceVLC& instance() { return *instance_; }

 private:
  static InstanceVLC* instance_;
};
