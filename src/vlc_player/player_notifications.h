#pragma once

#include "vlc_player/media.h"

#include <QString>
#include <QtGlobal>

// What a player reports to its driver, written once: X(signal, message, (parameters), (arguments)).
// The player reports through notify_<signal> (VlcPlayerBase). The worker player sends it as the
// message <message> (vlc_player_threaded.cpp), which runs the driver's method <message> on the
// driver's loop thread (video_driver_threaded.cpp); the single-process player emits its signal
// <message>, connected to that method of its driver, which runs on the interface thread
// (video_driver_vlc_hw_sp.cpp). The method emits the driver's signal <signal> (VLCVideoDriver),
// which the frame receives on the interface thread.
//
// The player calls notify_* on the thread named in each row; "its thread" is the one that owns the
// player and runs its commands and stages.
#define TESSAMORPH_PLAYER_NOTIFICATIONS(X)                                                                \
  /* Untranslated source text of the "Video Status" context, and a percentage (0 when none applies). */   \
  /* From its thread (load stages) or libVLC's event thread (buffering). */                               \
  X(update_status, update_status_emit, (const QString& status, int percent), (status, percent))           \
  /* Untranslated source text of the "Video Error" context. From its thread, libVLC's event thread, or */ \
  /* a wait's or a timer's thread (time-outs). */                                                         \
  X(error, error_state, (const QString& error_text), (error_text))                                        \
  /* From libVLC's event thread, and from its thread at the end of a load. */                             \
  X(time_changed, time_changed_emit, (qint64 time_ms), (time_ms))                                         \
  /* True when paused or stopped. From libVLC's event thread, a timer's thread (a live stream that */     \
  /* plays again), or its thread (the end of a load, a pause between two throttled passes). */            \
  X(playback_status_changed, playback_status_changed_emit, (bool is_paused), (is_paused))                 \
  /* From its thread, at the end of a load. */                                                            \
  X(load_finished, load_video_done, (const Media& media), (media))                                        \
  /* The picture's path, empty when no snapshot could be taken. From its thread. */                       \
  X(snapshot_taken, snapshot_taken_emit, (const QString& path), (path))

// The stages a player schedules for itself, written once: X(stage). loopback_<stage>
// (VlcPlayerBase) makes <stage> run on the player's thread after what is queued there: the worker
// player sends itself the message <stage>, the single-process player emits its signal loop_<stage>,
// connected to <stage> on the interface thread. Called from any thread.
#define TESSAMORPH_PLAYER_STAGES(X)     \
  X(load_video_st2_set_media)           \
  X(load_video_st3_extract_media_track) \
  X(load_video_st4_loaded)              \
  X(apply_view)                         \
  X(throttle_loop)
