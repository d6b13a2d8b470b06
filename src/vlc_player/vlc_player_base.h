#pragma once

#include "params/enums.h"
#include "utils/logging.h"
#include "vlc_player/async_timer.h"
#include "vlc_player/event_manager.h"
#include "vlc_player/event_waiter.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"
#include "vlc_player/muted_audio.h"
#include "vlc_player/player_commands.h"
#include "vlc_player/player_notifications.h"
#include "vlc_player/tracks_manager.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

// One libVLC player, written once for every back-end. It loads a MediaInput in stages that each
// wait for libVLC to report a milestone, brings the player into the state the video record asks
// for, reports the loaded Media, then carries out playback commands and reports position and
// pause changes. How it reports and how it schedules its next stage is the variant's business.
//
// Threads: commands and stages run on the thread that owns the player; libVLC's events, the
// asynchronous waits and the timers on threads of their own. Those only report, schedule stages,
// and change the paused flag, the input's initial time and the media record.
class VlcPlayerBase {
 public:
  static constexpr double SNAPSHOT_TIMEOUT_S = 15;
  static constexpr double MEDIA_EXTRACT_RETRY_TIME_S = 0.1;
  // The duration is asked for once plus this many retries before the media counts as live.
  static constexpr int MAX_TIME_RETRIES = 10;
  // A media that ends sooner than this after it started is restarted no sooner than this after
  // its previous start.
  static constexpr qint64 MIN_LOOP_PERIOD_MS = 1000;
  // Seconds a seek of a paused player waits for each of libVLC's steps to show the picture.
  static constexpr double PAUSED_SEEK_TIMEOUT_S = 2.0;
  // Such a media, ending at once, holds its picture instead of restarting: it shows a picture or
  // two.
  static constexpr qint64 STILL_MEDIA_MAX_MS = 100;

  // `class_name` names the player's logger. The instance may come later (set_instance).
  explicit VlcPlayerBase(QString class_name, libvlc_instance_t* instance = nullptr);
  // A variant releases everything in its own destructor (release_player_objects), while its
  // overrides still exist; this one only catches what is left.
  virtual ~VlcPlayerBase();
  VlcPlayerBase(const VlcPlayerBase&) = delete;
  VlcPlayerBase& operator=(const VlcPlayerBase&) = delete;

  // Back-end choices: parse the media before playing it; count media as loaded only once the
  // video size is known.
  virtual bool is_preparse_required() const { return false; }
  virtual bool is_video_size_required() const { return false; }

  void set_instance(libvlc_instance_t* instance) { instance_ = instance; }

  // Makes the media list player (repeat mode) and its media player, muted, with libVLC's own
  // mouse and key handling off, and attaches the event manager. A back-end that needs more of
  // the media player (a native window, video callbacks) overrides this and calls it first.
  virtual void init_player();

  // The commands (player_commands.h); the later stages of the load are scheduled through the
  // loopback operations.
#define TESSAMORPH_DECLARE_COMMAND(name, params, args) virtual void name params;
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_DECLARE_COMMAND)
#undef TESSAMORPH_DECLARE_COMMAND
  virtual void load_video_st2_set_media();
  virtual void load_video_st3_extract_media_track();
  virtual void load_video_st4_loaded();

  // Like the commands, nothing until init_player made the media player.
  virtual void stop();
  // Switches a muted player's audio track off again once libVLC selected one by itself (a new
  // pass of the media).
  void silence_muted_audio();
  // Keeps the view as the latest wish and shows it once the media and its picture exist.
  virtual void adjust_view(QSize size, VideoAspect aspect, double scale);
  // Shows the latest wished view, when a picture exists to show it on.
  virtual void apply_view();
  // Stops the repeat mode of a media that ends at once, and starts its next pass when it is due
  // (vlc_player_loop.cpp).
  virtual void throttle_loop();
  // Ends any load, wakes every wait and releases libVLC's objects. Safe to call twice.
  virtual void cleanup();

  bool is_video_initialized() const { return is_video_initialized_; }
  bool is_paused() const;
  std::optional<Media> media() const;
  std::optional<MediaInput> media_input() const;
  // (0, 0) without media player or media.
  QSize video_dimensions() const;
  // Whole seconds left of the load's time-out; 0 when none is set.
  int init_time_left() const;

 protected:
  // Shows the picture at the new position and pauses there (vlc_player_paused_seek.cpp). A player
  // that has played since its media was set only steps there, without waiting. One that has not
  // first plays until the picture moves: this one waits on the calling thread; a player on the
  // interface thread must not, and polls instead: begin_paused_seek, then poll_paused_seek until
  // it is over.
  virtual void seek_paused(qint64 seek_ms);
  bool has_played() const { return has_played_; }
  // Seeks and takes a frame step: the frame at the new position shows, still paused.
  void step_to(qint64 seek_ms);
  void begin_paused_seek(qint64 seek_ms);
  // True once the picture showed or the time ran out; the player is then paused again.
  bool poll_paused_seek(qint64 waited_ms);
  // Gives the sound back and reports the player's events again; a pause or play request that ends
  // a polled seek early calls it alone.
  void end_paused_seek();
  // Gives up a polled paused seek before a pause or play request; nothing for a waiting one.
  virtual void end_pending_paused_seek() {}
  // The reports (player_notifications.h), and the scheduling of the stages on the thread that owns
  // the player, after what is queued there.
#define TESSAMORPH_DECLARE_NOTIFICATION(signal, message, params, args) virtual void notify_##signal params = 0;
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_DECLARE_NOTIFICATION)
#undef TESSAMORPH_DECLARE_NOTIFICATION
#define TESSAMORPH_DECLARE_LOOPBACK(stage) virtual void loopback_##stage() = 0;
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_DECLARE_LOOPBACK)
#undef TESSAMORPH_DECLARE_LOOPBACK
  // An exception escaped a callback on one of libVLC's, a wait's or a timer's threads; the
  // report reads "Exception in thread\n<name>\n<trace>". Logged at critical level here.
  virtual void on_thread_failure(const QString& report);

  // The cleanup steps without the state change; idempotent. Variants call it in their
  // destructor, before their overrides are gone.
  void release_player_objects();

  const Logger& log() const { return log_; }
  libvlc_instance_t* instance() const { return instance_; }
  // Made and released by the player's thread; valid from init_player to cleanup.
  libvlc_media_player_t* media_player() const { return media_player_; }
  // libVLC media options added to every load; back-ends add theirs at construction.
  QStringList& media_options() { return media_options_; }
  EventManager& event_manager() { return event_manager_; }
  EventWaiter& event_waiter() { return event_waiter_; }
  std::shared_ptr<TracksManager> tracks_manager() const;
  // The current libVLC media, retained for the caller, or null.
  std::shared_ptr<libvlc_media_t> current_vlc_media() const;

 private:
  // Stage helpers (vlc_player_load.cpp).
  // Reads the media into the record once its tracks and length are known. Reading calls libVLC,
  // so libVLC's event thread, which holds libVLC's event lock, must not wait for another reader
  // (a lock-order cycle): with `wait_if_busy` false a read already under way elsewhere makes this
  // one return, and the load's own stage reads again.
  void read_media(bool wait_if_busy = true);
  void ensure_initial_state();
  void set_initial_pause(const MediaInput& input);
  void set_initial_view(const MediaInput& input, const Media& media);
  void set_initial_position(const Media& media);
  void replace_vlc_media(libvlc_media_t* media);

  // libVLC event reactions (vlc_player_events.cpp; the end of the media in vlc_player_loop.cpp).
  void subscribe_events();
  void on_media_parsed_changed(const PlayerEvent& event);
  void on_buffering(const PlayerEvent& event);
  void on_playing(const PlayerEvent& event);
  void on_paused(const PlayerEvent& event);
  void on_stopped(const PlayerEvent& event);
  void on_end_reached(const PlayerEvent& event);
  void on_encountered_error(const PlayerEvent& event);
  void on_time_changed(const PlayerEvent& event);
  void on_vout(const PlayerEvent& event);
  void unpause();
  // Loop throttling (vlc_player_loop.cpp).
  void schedule_loop_restart(qint64 delay_ms);
  // True when the pause request was taken between two throttled passes.
  bool pause_between_passes(bool is_paused);
  void reset_loop_throttle();
  // Wraps a callback for another thread: an escaping exception becomes on_thread_failure.
  std::function<void()> guarded(std::function<void()> callback);
  std::function<void(const PlayerEvent&)> guarded(void (VlcPlayerBase::*handler)(const PlayerEvent&));

  // Logs the text at error level and reports it.
  void error(const char* text);
  static qint64 monotonic_ms();
  bool is_live() const;

  Logger log_;
  libvlc_instance_t* instance_;
  std::atomic<bool> is_video_initialized_{false};
  // Between the end of the media and its start again by the repeat mode.
  std::atomic<bool> restarting_after_end_{false};
  // A paused player plays for a moment to show a new position: its events are not reported.
  std::atomic<bool> is_peeking_{false};
  // Whether the sound was off before the seek muted it; the seeking thread's only.
  bool was_muted_before_peek_ = false;
  // The player's thread, but for its wish read by libVLC's event thread.
  MutedAudio muted_audio_;
  // libVLC reported a time while the paused seek played: the picture there is shown.
  std::atomic<bool> has_peek_moved_{false};
  // Where the polled paused seek under way goes; the seeking thread's only.
  qint64 peek_target_ms_ = 0;
  // libVLC reported a time since the media was set: a frame step after a paused seek shows its
  // picture.
  std::atomic<bool> has_played_{false};
  // Monotonic milliseconds of the latest playing event.
  std::atomic<qint64> pass_start_ms_{0};
  // The media ended at once: the repeat mode is off and a timer starts each pass.
  std::atomic<bool> loop_throttled_{false};
  // The timer fired; the player's thread starts the next pass.
  std::atomic<bool> loop_restart_due_{false};
  // Seconds; 0 when unset.
  std::atomic<int> init_timeout_{0};
  // Milliseconds on the monotonic clock; 0 when unset.
  std::atomic<qint64> init_start_ms_{0};
  QStringList media_options_;

  libvlc_media_list_player_t* list_player_ = nullptr;
  // Written by the player's thread only; others may read it (libVLC's own calls are thread-safe).
  std::atomic<libvlc_media_player_t*> media_player_{nullptr};
  libvlc_media_list_t* media_list_ = nullptr;

  // Guards the current libVLC media pointer only: nothing calls libVLC while holding it but to
  // retain the media, since libVLC's event threads take it while holding libVLC's own locks.
  mutable std::mutex media_mutex_;
  libvlc_media_t* vlc_media_ = nullptr;
  // Serialises reading the media: stage 3 and the parse event may try at the same time.
  std::mutex read_media_mutex_;

  // Guards what the loop thread shares with libVLC's, the waits' and the timers' threads.
  // Held only briefly: never across a libVLC call or a timer's cancellation.
  mutable std::mutex state_mutex_;
  bool paused_ = false;
  int time_retries_ = 0;
  std::optional<MediaInput> media_input_;
  std::optional<Media> media_;
  std::shared_ptr<TracksManager> tracks_manager_;
  std::shared_ptr<AsyncTimer> unpause_timer_;
  std::shared_ptr<AsyncTimer> extract_retry_timer_;
  std::shared_ptr<AsyncTimer> loop_restart_timer_;
  // Paused between two throttled passes: the resume starts the next pass.
  bool restart_on_resume_ = false;

  // The manager goes first, so that no event reaches the waiter while it is destroyed.
  EventWaiter event_waiter_;
  EventManager event_manager_;
};

// libVLC's value for libvlc_audio_set_channel.
int audio_channel_value(AudioChannelMode mode);
// A volume fraction as libVLC's whole percentage, truncated: 0.57 gives 56, like 0.57 * 100.
int volume_percent(double volume);
