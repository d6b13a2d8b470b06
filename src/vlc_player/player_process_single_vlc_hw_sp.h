#pragma once

#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_player_base.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// The player of the single-process hardware back-end: it lives in the interface process with a
// libVLC instance of its own, made and released on the player's own thread, and draws into the
// frame's native window. Its Qt affinity is the interface thread: commands and stages run there,
// and what libVLC's, the waits' and the timers' threads report or schedule reaches it queued.
class PlayerProcessSingleVLCHWSP : public QThread, public VlcPlayerBase {
  Q_OBJECT
 public:
  // `win_id`: the native window to draw into; without one libVLC opens a window of its own.
  PlayerProcessSingleVLCHWSP(std::optional<quint64> win_id, QStringList vlc_options);
  // Releases what is left; the thread must have finished (cleanup, then wait()).
  ~PlayerProcessSingleVLCHWSP() override;

  // The base's, then the media player is bound to the native window.
  void init_player() override;
  // The base's, then lets the thread release the instance and end.
  void cleanup() override;
  void set_log_level_vlc(int level);
  int log_level_vlc();
  // Blocks until the thread has made the instance and the player, or found that it cannot.
  void wait_for_init();

 Q_SIGNALS:
  // Each report (player_notifications.h) as the signal named like the worker player's message,
  // emitted on the thread the player reports from; the driver connects it to its method of
  // that name.
#define TESSAMORPH_DECLARE_NOTIFICATION_SIGNAL(signal, message, params, args) void message params;
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_DECLARE_NOTIFICATION_SIGNAL)
#undef TESSAMORPH_DECLARE_NOTIFICATION_SIGNAL
  // A failure on one of the player's threads, as "Exception in thread\n<name>\n<trace>".
  void crash_signal(const QString& report);
  // Each stage's scheduling, connected to the stage (queued from other threads).
#define TESSAMORPH_DECLARE_LOOP_SIGNAL(stage) void loop_##stage();
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_DECLARE_LOOP_SIGNAL)
#undef TESSAMORPH_DECLARE_LOOP_SIGNAL

 protected:
  void run() override;

#define TESSAMORPH_EMIT_NOTIFICATION(signal, message, params, args) \
  void notify_##signal params override { Q_EMIT message args; }
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_EMIT_NOTIFICATION)
#undef TESSAMORPH_EMIT_NOTIFICATION
#define TESSAMORPH_EMIT_LOOPBACK(stage) \
  void loopback_##stage() override { Q_EMIT loop_##stage(); }
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_EMIT_LOOPBACK)
#undef TESSAMORPH_EMIT_LOOPBACK
  void on_thread_failure(const QString& report) override;
  // Without waiting: a player that has not played yet is polled on the interface thread until the
  // picture has moved there.
  void seek_paused(qint64 seek_ms) override;
  void end_pending_paused_seek() override;

 private:
  // Makes the instance and the player on the thread; false when libVLC makes no instance.
  bool init_instance();
  void release_instance();

  // Polls a paused seek in progress, on the interface thread.
  QTimer paused_seek_poll_;
  QElapsedTimer paused_seek_started_;

  const std::optional<quint64> win_id_;
  const QStringList vlc_options_;

  // Guards the instance wrapper, its log level and the two events.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<InstanceVLC> instance_vlc_;
  int log_level_vlc_;
  bool is_instance_ready_ = false;
  bool is_cleanup_requested_ = false;
};
