#pragma once

#include "models/playlist.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QString>

// The JSON of a playlist's own line: every field but the videos, the window state only when
// asked for, absent fields left out at every depth.
QString playlist_record_json(const Playlist& playlist, bool with_window_state);

// Per snapshot id, why videos were left out of it.
using SnapshotDrops = QMap<int, QStringList>;

// Missing keys take the defaults; a "videos" key is checked, then dropped (the videos come from
// their own lines). A snapshot's video that does not validate (its file deleted since) is left
// out of the snapshot and noted in dropped. Throws ValidationError listing every failed check.
Playlist playlist_from_record_json(const QJsonObject& object, SnapshotDrops& dropped);
