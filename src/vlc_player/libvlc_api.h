/*
 * Declares the run-time binding to libVLC. One macro list names the functions to bind; it is
 * expanded here to declare a pointer for each and again in load_libvlc to look each one up, so the
 * two cannot drift apart. After a successful load, code calls through the table, as in
 * vlc().libvlc_release(instance). Before that the pointers are null and must not be called. Adding
 * a name to the list is all it takes to bind another function, but it also makes that function
 * required: a library without it is refused as a whole.
 */
#pragma once

#include <vlc/libvlc_version.h>
#include <vlc/vlc.h>

#include <QString>

// libVLC is loaded at run time: one table of function pointers typed from the official headers.
// Nothing links against libVLC, so a missing library is an error message instead of a failed start.
#define TESSAMORPH_LIBVLC_FUNCTIONS(X)           \
  X(libvlc_get_version)                          \
  X(libvlc_errmsg)                               \
  X(libvlc_new)                                  \
  X(libvlc_release)                              \
  X(libvlc_set_user_agent)                       \
  X(libvlc_log_set)                              \
  X(libvlc_log_unset)                            \
  X(libvlc_log_get_context)                      \
  X(libvlc_event_attach)                         \
  X(libvlc_event_detach)                         \
  X(libvlc_media_new_location)                   \
  X(libvlc_media_new_path)                       \
  X(libvlc_media_add_option)                     \
  X(libvlc_media_release)                        \
  X(libvlc_media_retain)                         \
  X(libvlc_media_event_manager)                  \
  X(libvlc_media_parse_with_options)             \
  X(libvlc_media_parse_stop)                     \
  X(libvlc_media_get_parsed_status)              \
  X(libvlc_media_get_duration)                   \
  X(libvlc_media_tracks_get)                     \
  X(libvlc_media_tracks_release)                 \
  X(libvlc_media_player_new)                     \
  X(libvlc_media_player_release)                 \
  X(libvlc_media_player_set_media)               \
  X(libvlc_media_player_event_manager)           \
  X(libvlc_media_player_play)                    \
  X(libvlc_media_player_set_pause)               \
  X(libvlc_media_player_stop)                    \
  X(libvlc_media_player_get_state)               \
  X(libvlc_media_player_get_length)              \
  X(libvlc_media_player_get_time)                \
  X(libvlc_media_player_set_time)                \
  X(libvlc_media_player_get_position)            \
  X(libvlc_media_player_set_position)            \
  X(libvlc_media_player_is_seekable)             \
  X(libvlc_media_player_set_rate)                \
  X(libvlc_media_player_next_frame)              \
  X(libvlc_media_player_set_xwindow)             \
  X(libvlc_media_player_set_hwnd)                \
  X(libvlc_media_player_set_nsobject)            \
  X(libvlc_audio_set_volume)                     \
  X(libvlc_audio_set_mute)                       \
  X(libvlc_audio_get_track)                      \
  X(libvlc_audio_set_track)                      \
  X(libvlc_audio_set_channel)                    \
  X(libvlc_video_get_track)                      \
  X(libvlc_video_set_track)                      \
  X(libvlc_video_get_spu)                        \
  X(libvlc_video_set_spu)                        \
  X(libvlc_video_get_spu_description)            \
  X(libvlc_video_get_size)                       \
  X(libvlc_video_set_callbacks)                  \
  X(libvlc_video_set_format)                     \
  X(libvlc_video_set_format_callbacks)           \
  X(libvlc_video_set_scale)                      \
  X(libvlc_video_set_crop_geometry)              \
  X(libvlc_video_set_aspect_ratio)               \
  X(libvlc_video_take_snapshot)                  \
  X(libvlc_free)                                 \
  X(libvlc_media_list_new)                       \
  X(libvlc_media_list_add_media)                 \
  X(libvlc_media_list_release)                   \
  X(libvlc_media_list_player_new)                \
  X(libvlc_media_list_player_release)            \
  X(libvlc_media_list_player_set_playback_mode)  \
  X(libvlc_media_list_player_get_media_player)   \
  X(libvlc_media_list_player_set_media_list)     \
  X(libvlc_media_list_player_play_item_at_index) \
  X(libvlc_media_get_codec_description)          \
  X(libvlc_media_player_get_xwindow)             \
  X(libvlc_media_player_get_rate)                \
  X(libvlc_video_set_mouse_input)                \
  X(libvlc_video_set_key_input)                  \
  X(libvlc_video_get_track_description)          \
  X(libvlc_audio_get_track_description)          \
  X(libvlc_track_description_list_release)       \
  X(libvlc_video_get_scale)                      \
  X(libvlc_video_get_aspect_ratio)               \
  X(libvlc_video_get_crop_geometry)              \
  X(libvlc_audio_get_volume)                     \
  X(libvlc_audio_get_mute)                       \
  X(libvlc_audio_get_channel)

// Holds one pointer for each name in the list. A member has exactly the name of its function,
// because load_libvlc turns that same name into the symbol it searches for. Copying the struct
// copies plain addresses; they stay valid because the library is not closed after a successful
// load.
struct LibVLC {
// decltype only reads the type from the header's declaration and never uses the function itself,
// so the linker needs no symbol for it. The leading :: names the global function rather than the
// member being declared. For libvlc_release the line becomes decltype(&::libvlc_release)
// libvlc_release = nullptr, a pointer to a function that takes a libvlc_instance_t* and returns
// nothing.
#define TESSAMORPH_LIBVLC_MEMBER(fn) decltype(&::fn) fn = nullptr;
  // The list needs no separators, since each expansion is a full declaration with its own
  // semicolon. The helper macro is undefined right after, so it does not reach the files that
  // include this header.
  TESSAMORPH_LIBVLC_FUNCTIONS(TESSAMORPH_LIBVLC_MEMBER)
#undef TESSAMORPH_LIBVLC_MEMBER
};

// The table of the loaded library; valid after a successful init_vlc() or load_libvlc().
const LibVLC& vlc();

// Version of the headers the table was declared from.
QString libvlc_binding_version();

// Opens the library file (a path, or a bare name searched the usual way) and resolves every
// function of the table; false with a reason when the file or any function is missing.
bool load_libvlc(const QString& file, QString* error);
