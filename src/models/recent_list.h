#pragma once

#include "models/video_uri.h"

#include <QList>
#include <QString>
#include <QStringList>

// Items most recent first. Built through add, it holds no item twice.
template <class Item>
class RecentList {
 public:
  using const_iterator = typename QList<Item>::const_iterator;

  RecentList() = default;
  explicit RecentList(QList<Item> items) : items_(std::move(items)) {}

  // The given items end up at the front in their order; earlier copies of them go.
  void add(const QList<Item>& items) {
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
      items_.removeAll(*it);
      items_.prepend(*it);
    }
  }
  void truncate(int limit) {
    if (limit >= 0 && items_.size() > limit) items_.erase(items_.begin() + limit, items_.end());
  }

  const QList<Item>& items() const { return items_; }
  const_iterator begin() const { return items_.cbegin(); }
  const_iterator end() const { return items_.cend(); }
  int size() const { return items_.size(); }
  bool isEmpty() const { return items_.isEmpty(); }

 private:
  QList<Item> items_;
};

// A playlist file path as the platform compares paths (without case on Windows).
class PlaylistPath {
 public:
  explicit PlaylistPath(QString path) : path_(std::move(path)) {}
  const QString& text() const { return path_; }
  QString file_name() const;
  bool operator==(const PlaylistPath& other) const;

 private:
  QString path_;
};

// Recent videos; stored texts that are no longer valid URIs (a file deleted or moved since) are
// left out when the list is built.
class RecentListVideos : public RecentList<VideoURI> {
 public:
  using RecentList::RecentList;
  static RecentListVideos from_stored(const QStringList& texts);
  QStringList to_stored() const;
};

// Recent playlists; stored texts are taken as paths without any check.
class RecentListPlaylists : public RecentList<PlaylistPath> {
 public:
  using RecentList::RecentList;
  static RecentListPlaylists from_stored(const QStringList& texts);
  QStringList to_stored() const;
};

// The text of a recent item for a menu title: whole when short, else the file name of a path,
// else the text cut in the middle to the limit's halves around "...".
QString elided_menu_title(const VideoURI& uri, int limit = 100);
QString elided_menu_title(const PlaylistPath& path, int limit = 100);
