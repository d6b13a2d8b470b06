/*
 * Converts the recent lists to and from their stored texts and makes menu titles for their items.
 * Both conversions keep the order, so the most recent item stays first. A title over the limit
 * falls back from the full path to the file name, and that is cut in the middle if it is still too
 * long.
 */
#include "models/recent_list.h"

#include <QFileInfo>

namespace {

// The dots come on top of the limit: with limit 100, a text of 150 characters keeps 50 at each end
// and becomes 103 long.
QString elided(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  const int half = limit / 2;
  return text.left(half) + QStringLiteral("...") + text.right(half);
}

QString elided_path(const QString& path, const QString& file_name, int limit) {
  if (path.size() <= limit) return path;
  return elided(file_name, limit);
}

}  // namespace

QString PlaylistPath::file_name() const { return QFileInfo(path_).fileName(); }

bool PlaylistPath::operator==(const PlaylistPath& other) const {
#ifdef Q_OS_WIN
  return path_.compare(other.path_, Qt::CaseInsensitive) == 0;
#else
  return path_ == other.path_;
#endif
}

RecentListVideos RecentListVideos::from_stored(const QStringList& texts) {
  QList<VideoURI> uris;
  for (const QString& text : texts)
    if (auto uri = VideoURI::parse(text)) uris.append(std::move(*uri));
  return RecentListVideos(uris);
}

QStringList RecentListVideos::to_stored() const {
  QStringList texts;
  for (const VideoURI& uri : *this) texts.append(uri.text());
  return texts;
}

RecentListPlaylists RecentListPlaylists::from_stored(const QStringList& texts) {
  QList<PlaylistPath> paths;
  for (const QString& text : texts) paths.append(PlaylistPath(text));
  // Goes through the constructor, not add(), so repeated texts stay repeated.
  return RecentListPlaylists(paths);
}

QStringList RecentListPlaylists::to_stored() const {
  QStringList texts;
  for (const PlaylistPath& path : *this) texts.append(path.text());
  return texts;
}

QString elided_menu_title(const VideoURI& uri, int limit) {
  if (const AbsoluteFilePath* path = uri.path()) return elided_path(path->path(), path->file_name(), limit);
  return elided(uri.text(), limit);
}

QString elided_menu_title(const PlaylistPath& path, int limit) {
  return elided_path(path.text(), path.file_name(), limit);
}
