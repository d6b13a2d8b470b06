#pragma once

#include "models/grid_state.h"
#include "models/video.h"
#include "models/window_state.h"
#include "params/enums.h"
#include "settings/settings.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>
#include <stdexcept>

// Files larger than this are refused: far beyond any real grid, small enough to read at once.
inline constexpr qint64 MAX_PLAYLIST_FILE_SIZE = 32 * 1024 * 1024;

// A saved arrangement of the grid: its layout and the records of all blocks in grid order.
struct Snapshot {
  GridState grid_state;
  QList<Video> videos;

  bool operator==(const Snapshot& other) const { return grid_state == other.grid_state && videos == other.videos; }
  bool operator!=(const Snapshot& other) const { return !(*this == other); }
};

using Snapshots = QMap<int, Snapshot>;

// Playlist defaults that keep the settings as they were when the program started.
struct PlaylistStartupDefaults {
  GridState grid_state;
  bool disable_click_pause = false;
  bool disable_wheel_seek = false;
};
// Read from the settings by the first call; start-up calls it once to pin them.
const PlaylistStartupDefaults& playlist_startup_defaults();

class PlaylistError : public std::runtime_error {
 public:
  enum class Kind {
    FORMAT,     // the text is not a playlist
    NOT_FOUND,  // no file of that name
    READ,       // the file exists but cannot be read (a folder, no permission)
    WRITE,      // saving failed; the previous file is intact
  };

  PlaylistError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), kind_(kind) {}
  Kind kind() const { return kind_; }
  QString text() const { return QString::fromStdString(what()); }

 private:
  Kind kind_;
};

// The text of the format error for a missing or wrong marker line.
inline const char* const PLAYLIST_NOT_VALID = "Playlist format is not valid";

// A whole grid as kept in a ".tesl" file: videos in grid order, layout, window placement,
// snapshots and the playlist-wide switches.
struct Playlist {
  GridState grid_state = playlist_startup_defaults().grid_state;
  std::optional<WindowState> window_state;
  QList<Video> videos;
  // Written as an empty object when there are none.
  Snapshots snapshots;
  SeekSyncMode seek_sync_mode = default_field<SeekSyncMode>("playlist/seek_sync_mode");
  bool shuffle_on_load = default_field<bool>("playlist/shuffle_on_load");
  bool disable_click_pause = playlist_startup_defaults().disable_click_pause;
  bool disable_wheel_seek = playlist_startup_defaults().disable_wheel_seek;

  // Throws PlaylistError: NOT_FOUND, READ, or FORMAT (also for invalid UTF-8 and oversized files).
  static Playlist read(const QString& path);
  // Throws PlaylistError of kind FORMAT. Videos that do not validate are logged and skipped; a
  // snapshot keeps only the records of the videos read, the others dropped with a warning.
  static Playlist parse(const QString& text);
  // The file text; which fields are kept follows the three "playlist/save_*" settings as they are
  // now. Lines end with the platform's line ending.
  QString dumps() const;
  // Writes through a temporary file renamed over the target, so a failure keeps the old file.
  // Throws PlaylistError of kind WRITE.
  void save(const QString& path) const;

  bool operator==(const Playlist& other) const;
  bool operator!=(const Playlist& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(Snapshot)
Q_DECLARE_METATYPE(Playlist)
