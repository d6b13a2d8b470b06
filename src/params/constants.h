#pragma once

#include <QEvent>
#include <QSize>

// Program-wide constants shared by the settings, the grid, the overlay and the players.
namespace constants {

inline constexpr int PLAYER_ID_LENGTH = 8;
inline const QSize PLAYER_INITIAL_SIZE{640, 360};
inline const QSize PLAYER_MIN_VIDEO_SIZE{100, 90};
inline constexpr QEvent::Type OVERLAY_ACTIVITY_EVENT = static_cast<QEvent::Type>(2000);
#ifdef Q_OS_MACOS
inline constexpr int FONT_SIZE_MAIN = 12;
inline constexpr int FONT_SIZE_BIG_INFO = 22;
#else
inline constexpr int FONT_SIZE_MAIN = 9;
inline constexpr int FONT_SIZE_BIG_INFO = 16;
#endif
inline constexpr int VIDEO_END_LOOP_MARGIN_MS = 500;

}  // namespace constants
