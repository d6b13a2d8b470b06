#pragma once

#include "models/playlist.h"

#include <QJsonObject>
#include <QString>

// The JSON of a playlist's own line: every field but the videos, the window state only when
// asked for, absent fields left out at every depth.
QString playlist_record_json(const Playlist& playlist, bool with_window_state);

// Missing keys take the defaults; a "videos" key is checked, then dropped (the videos come from
// their own lines). Throws ValidationError listing every failed check.
Playlist playlist_from_record_json(const QJsonObject& object);
