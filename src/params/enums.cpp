/*
 * Ties the members of each enum to a text name and a label for display, in one fixed table per
 * enum. A table is a static local: it is built on the first call, safely even with several
 * threads, and the returned reference stays valid while the program runs. The labels are only
 * marked for translation, so the code that shows one must translate it in the context given beside
 * it.
 */
#include "params/enums.h"

#include <QtGlobal>

// Writes the signature of entries() for one enum. It has no template<> in front because it defines
// a member of an explicit specialisation of EnumInfo. N is part of the return type, so adding a
// row means raising it here, in the table's type and in the declaration.
#define ENTRIES(E, N) const std::array<EnumEntry<E>, N>& EnumInfo<E>::entries()

// The labels equal the titles of the grid actions, but those use the context Actions, so the two
// are translated separately.
ENTRIES(GridMode, 2) {
  static const std::array<EnumEntry<GridMode>, 2> table{{
      {GridMode::AUTO_ROWS, "auto_rows", QT_TRANSLATE_NOOP("SettingsDialog", "Rows First")},
      {GridMode::AUTO_COLS, "auto_cols", QT_TRANSLATE_NOOP("SettingsDialog", "Columns First")},
  }};
  return table;
}

ENTRIES(VideoAspect, 3) {
  static const std::array<EnumEntry<VideoAspect>, 3> table{{
      {VideoAspect::FIT, "fit", QT_TRANSLATE_NOOP("SettingsDialog", "Fit")},
      {VideoAspect::STRETCH, "stretch", QT_TRANSLATE_NOOP("SettingsDialog", "Stretch")},
      {VideoAspect::NONE, "none", QT_TRANSLATE_NOOP("SettingsDialog", "None")},
  }};
  return table;
}

// The text "none" also occurs for VideoAspect: a text name is unique within its own enum, not
// across the tables.
ENTRIES(VideoTransform, 8) {
  static const std::array<EnumEntry<VideoTransform>, 8> table{{
      {VideoTransform::ROTATE_90, "rotate_90", QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 90")},
      {VideoTransform::ROTATE_180, "rotate_180", QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 180")},
      {VideoTransform::ROTATE_270, "rotate_270", QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 270")},
      {VideoTransform::HFLIP, "hflip", QT_TRANSLATE_NOOP("SettingsDialog", "Flip Horizontally")},
      {VideoTransform::VFLIP, "vflip", QT_TRANSLATE_NOOP("SettingsDialog", "Flip Vertically")},
      {VideoTransform::TRANSPOSE, "transpose", QT_TRANSLATE_NOOP("SettingsDialog", "Transpose")},
      {VideoTransform::ANTITRANSPOSE, "antitranspose", QT_TRANSLATE_NOOP("SettingsDialog", "Anti-transpose")},
      {VideoTransform::NONE, "none", QT_TRANSLATE_NOOP("SettingsDialog", "No Transform")},
  }};
  return table;
}

ENTRIES(VideoRepeat, 3) {
  static const std::array<EnumEntry<VideoRepeat>, 3> table{{
      {VideoRepeat::SINGLE_FILE, "single_file", QT_TRANSLATE_NOOP("SettingsDialog", "Single File")},
      {VideoRepeat::DIR, "dir", QT_TRANSLATE_NOOP("SettingsDialog", "Directory")},
      {VideoRepeat::DIR_SHUFFLE, "dir_shuffle", QT_TRANSLATE_NOOP("SettingsDialog", "Directory (Shuffle)")},
  }};
  return table;
}

ENTRIES(VideoDriver, 4) {
  static const std::array<EnumEntry<VideoDriver>, 4> table{{
      {VideoDriver::VLC_SW, "vlc_sw", QT_TRANSLATE_NOOP("SettingsDialog", "Software")},
      {VideoDriver::VLC_HW, "vlc_hw", QT_TRANSLATE_NOOP("SettingsDialog", "Hardware")},
      {VideoDriver::VLC_HW_SP, "vlc_hw_sp", QT_TRANSLATE_NOOP("SettingsDialog", "Hardware SP")},
      {VideoDriver::DUMMY, "dummy", QT_TRANSLATE_NOOP("SettingsDialog", "Dummy")},
  }};
  return table;
}

ENTRIES(SeekSyncMode, 4) {
  static const std::array<EnumEntry<SeekSyncMode>, 4> table{{
      {SeekSyncMode::DISABLED, "disabled", QT_TRANSLATE_NOOP("SettingsDialog", "Disabled")},
      {SeekSyncMode::PERCENT, "percent", QT_TRANSLATE_NOOP("SettingsDialog", "Percent")},
      {SeekSyncMode::TIMECODE, "timecode", QT_TRANSLATE_NOOP("SettingsDialog", "Timecode")},
      {SeekSyncMode::PLAY_IN_STEP, "play_in_step", QT_TRANSLATE_NOOP("SettingsDialog", "Play In Step")},
  }};
  return table;
}

// Two labels are bare strings without the marking macro, so they are not collected for translation
// and read the same as their text names.
ENTRIES(URLResolver, 3) {
  static const std::array<EnumEntry<URLResolver>, 3> table{{
      {URLResolver::LIVE_EXTRACTOR, "live_extractor", "live_extractor"},
      {URLResolver::SITE_EXTRACTOR, "site_extractor", "site_extractor"},
      {URLResolver::DIRECT, "direct", QT_TRANSLATE_NOOP("SettingsDialog", "Direct")},
  }};
  return table;
}

// Uses the context "Audio Mode" with the same source texts as the audio mode actions, so one
// translation serves both; changing a label in one place alone would separate them.
ENTRIES(AudioChannelMode, 8) {
  static const std::array<EnumEntry<AudioChannelMode>, 8> table{{
      {AudioChannelMode::UNSET, "unset", QT_TRANSLATE_NOOP("Audio Mode", "Original")},
      {AudioChannelMode::STEREO, "stereo", QT_TRANSLATE_NOOP("Audio Mode", "Stereo")},
      {AudioChannelMode::RSTEREO, "rstereo", QT_TRANSLATE_NOOP("Audio Mode", "Reverse Stereo")},
      {AudioChannelMode::LEFT, "left", QT_TRANSLATE_NOOP("Audio Mode", "Left")},
      {AudioChannelMode::RIGHT, "right", QT_TRANSLATE_NOOP("Audio Mode", "Right")},
      {AudioChannelMode::DOLBYS, "dolbys", QT_TRANSLATE_NOOP("Audio Mode", "Dolby Surround")},
      {AudioChannelMode::HEADPHONES, "headphones", QT_TRANSLATE_NOOP("Audio Mode", "Headphones")},
      {AudioChannelMode::MONO, "mono", QT_TRANSLATE_NOOP("Audio Mode", "Mono")},
  }};
  return table;
}

// The labels match the titles of the Audio Follows actions, again under a different context.
ENTRIES(AudioFocusMode, 3) {
  static const std::array<EnumEntry<AudioFocusMode>, 3> table{{
      {AudioFocusMode::ALL, "all", QT_TRANSLATE_NOOP("SettingsDialog", "All Cells")},
      {AudioFocusMode::POINTER, "pointer", QT_TRANSLATE_NOOP("SettingsDialog", "Cell Under Pointer")},
      {AudioFocusMode::CHOSEN, "chosen", QT_TRANSLATE_NOOP("SettingsDialog", "Single Or Chosen Cell")},
  }};
  return table;
}
