#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// Enumerations stored in the settings and in playlists. Each member has a stored value (the
// lower-cased member name) and a label for the settings dialog.

enum class GridMode { AUTO_ROWS, AUTO_COLS };
enum class VideoAspect { FIT, STRETCH, NONE };
enum class VideoTransform { ROTATE_90, ROTATE_180, ROTATE_270, HFLIP, VFLIP, TRANSPOSE, ANTITRANSPOSE, NONE };
enum class VideoRepeat { SINGLE_FILE, DIR, DIR_SHUFFLE };
enum class VideoDriver { VLC_SW, VLC_HW, VLC_HW_SP, DUMMY };
enum class SeekSyncMode { DISABLED, PERCENT, TIMECODE, PLAY_IN_STEP };
enum class URLResolver { LIVE_EXTRACTOR, SITE_EXTRACTOR, DIRECT };
enum class AudioChannelMode { UNSET, STEREO, RSTEREO, LEFT, RIGHT, DOLBYS, HEADPHONES, MONO };
// Which cells are heard: all, the one under the pointer, or the single-mode or chosen one.
enum class AudioFocusMode { ALL, POINTER, CHOSEN };

template <class E>
struct EnumEntry {
  E value;
  const char* stored;
  const char* label;
};

// Specialised once per enumeration: its name and its table of members in declaration order.
template <class E>
struct EnumInfo;

#define TESSAMORPH_ENUM_INFO(E, N)                       \
  template <>                                            \
  struct EnumInfo<E> {                                   \
    static constexpr const char* name = #E;              \
    static const std::array<EnumEntry<E>, N>& entries(); \
  };

TESSAMORPH_ENUM_INFO(GridMode, 2)
TESSAMORPH_ENUM_INFO(VideoAspect, 3)
TESSAMORPH_ENUM_INFO(VideoTransform, 8)
TESSAMORPH_ENUM_INFO(VideoRepeat, 3)
TESSAMORPH_ENUM_INFO(VideoDriver, 4)
TESSAMORPH_ENUM_INFO(SeekSyncMode, 4)
TESSAMORPH_ENUM_INFO(URLResolver, 3)
TESSAMORPH_ENUM_INFO(AudioChannelMode, 8)
TESSAMORPH_ENUM_INFO(AudioFocusMode, 3)
#undef TESSAMORPH_ENUM_INFO

template <class E>
QString enum_stored(E value) {
  for (const auto& entry : EnumInfo<E>::entries())
    if (entry.value == value) return QString::fromLatin1(entry.stored);
  return {};
}

template <class E>
std::optional<E> enum_from_stored(const QString& stored) {
  for (const auto& entry : EnumInfo<E>::entries())
    if (stored == QLatin1String(entry.stored)) return entry.value;
  return std::nullopt;
}

// Untranslated label; the settings dialog translates it.
template <class E>
const char* enum_label(E value) {
  for (const auto& entry : EnumInfo<E>::entries())
    if (entry.value == value) return entry.label;
  return "";
}

Q_DECLARE_METATYPE(GridMode)
Q_DECLARE_METATYPE(VideoAspect)
Q_DECLARE_METATYPE(VideoTransform)
Q_DECLARE_METATYPE(VideoRepeat)
Q_DECLARE_METATYPE(VideoDriver)
Q_DECLARE_METATYPE(SeekSyncMode)
Q_DECLARE_METATYPE(URLResolver)
Q_DECLARE_METATYPE(AudioChannelMode)
Q_DECLARE_METATYPE(AudioFocusMode)
