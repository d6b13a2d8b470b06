#pragma once

#include <QMetaType>
#include <QStringList>

// Recent lists as stored in the settings: most recent first.
struct RecentVideos {
  QStringList uris;
  bool operator==(const RecentVideos& other) const { return uris == other.uris; }
};

struct RecentPlaylists {
  QStringList paths;
  bool operator==(const RecentPlaylists& other) const { return paths == other.paths; }
};

Q_DECLARE_METATYPE(RecentVideos)
Q_DECLARE_METATYPE(RecentPlaylists)
