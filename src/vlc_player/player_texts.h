/*
 * Holds the English source texts of the errors and statuses that players report. QT_TRANSLATE_NOOP
 * leaves a literal unchanged and only marks it for Qt's translation tools, so each text is also
 * the key of its translation: after a rewording, existing translations no longer match until they
 * are updated.
 */
#pragma once

#include <QtGlobal>

// What a player reports travels as these untranslated texts; the video block translates them
// under the context named here.
namespace player_error {
// The software back-end also reports this when it expects video but finds no picture size to
// allocate frames for.
inline constexpr const char* FAILED_TO_LOAD_MEDIA = QT_TRANSLATE_NOOP("Video Error", "Failed to load media");
inline constexpr const char* BUFFERING_TIMEOUT = QT_TRANSLATE_NOOP("Video Error", "Buffering timeout");
inline constexpr const char* EXTRACT_TRACK_TIMEOUT =
    QT_TRANSLATE_NOOP("Video Error", "Timed out to extract media track");
inline constexpr const char* INITIAL_STATE_TIMEOUT =
    QT_TRANSLATE_NOOP("Video Error", "Timed out setting initial state");
inline constexpr const char* NOT_PAUSED = QT_TRANSLATE_NOOP("Video Error", "Video failed to initialize paused");
inline constexpr const char* STOPPED_BEFORE_INIT =
    QT_TRANSLATE_NOOP("Video Error", "Video stopped before initialization");
inline constexpr const char* LIVE_STREAM_ENDED = QT_TRANSLATE_NOOP("Video Error", "Live stream ended");
inline constexpr const char* STOPPED_UNEXPECTEDLY = QT_TRANSLATE_NOOP("Video Error", "Video stopped unexpectedly");
inline constexpr const char* PLAYER_ERROR = QT_TRANSLATE_NOOP("Video Error", "Player error");
inline constexpr const char* PARSE_TIMEOUT = QT_TRANSLATE_NOOP("Video Error", "Media parse timeout");
inline constexpr const char* PARSE_FAILED = QT_TRANSLATE_NOOP("Video Error", "Media parse failed");
inline constexpr const char* PROCESS_ENDED = QT_TRANSLATE_NOOP("Video Error", "Player process ended unexpectedly");
// Reported when the frame memory cannot be allocated; only that load fails.
inline constexpr const char* MEMORY_NOT_ALLOCATED = QT_TRANSLATE_NOOP("Video Error", "Memory not allocated");
}  // namespace player_error

namespace player_status {
// Statuses have a translation context of their own, so looking one up under "Video Error" would
// not find its translation.
inline constexpr const char* PARSING_MEDIA = QT_TRANSLATE_NOOP("Video Status", "Parsing media");
inline constexpr const char* BUFFERING = QT_TRANSLATE_NOOP("Video Status", "Buffering");
inline constexpr const char* PREPARING_VIDEO_OUTPUT = QT_TRANSLATE_NOOP("Video Status", "Preparing video output");
}  // namespace player_status
