#pragma once

#include "params/enums.h"
#include "vlc_player/media_input.h"

#include <QtGlobal>

// The player's command set, written once: X(name, (parameters), (arguments)). From it come the
// driver interface (VLCVideoDriver), the dummy driver, the worker driver's messages (each command
// travels as the message of its name), the worker player's handlers, the single-process driver's
// calls of its player, the player's own operations (VlcPlayerBase) and the frame's pass-through.
// Every command does nothing on a player whose media player does not exist yet or any more.

// Commands the frame passes on unchanged.
#define TESSAMORPH_PLAYER_PASS_THROUGH_COMMANDS(X)        \
  X(set_playback_rate, (double rate), (rate))             \
  X(audio_set_mute, (bool is_muted), (is_muted))          \
  /* A fraction 0..1, truncated to a whole percentage. */ \
  X(audio_set_volume, (double volume), (volume))          \
  X(set_audio_channel_mode, (AudioChannelMode mode), (mode))

#define TESSAMORPH_PLAYER_COMMANDS(X)                                                \
  /* The first stage of a load; the player schedules the later ones itself. */       \
  X(load_video, (const MediaInput& input), (input))                                  \
  /* Reported by snapshot_taken, with an empty path when none could be taken. */     \
  X(snapshot, (), ())                                                                \
  X(play, (), ())                                                                    \
  X(set_pause, (bool is_paused), (is_paused))                                        \
  /* Ignored for live media and within VIDEO_END_LOOP_MARGIN_MS of the end. */       \
  X(set_time, (qint64 seek_ms), (seek_ms))                                           \
  /* Media track ids (Media.video_tracks / audio_tracks keys), or DISABLED_TRACK. */ \
  X(set_audio_track, (int track_id), (track_id))                                     \
  X(set_subtitle_track, (int track_id), (track_id))                                  \
  X(set_video_track, (int track_id), (track_id))                                     \
  TESSAMORPH_PLAYER_PASS_THROUGH_COMMANDS(X)

namespace player_commands {
// For the commands a receiver ignores: keeps their parameters from counting as unused.
template <class... Args>
constexpr void ignore(const Args&...) {}
}  // namespace player_commands
