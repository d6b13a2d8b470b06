/*
 * Checks the menu titles built for recent playlists and videos, and the filtering of stored video
 * texts. A title is the whole text up to 100 characters, the file name when a path is longer, and
 * the first and last 50 characters around three dots when even that is too long. The files the
 * checks need are created empty in temporary folders.
 */
#include "models/recent_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RecentList, MenuTitlesKeepShortTextsAndCutLongOnesInTheMiddle) {
  const QString folder = "/" + QString(90, 'd') + "/";
  // 125 characters; the expected right half is 45 z and .tesl.
  const QString long_name = QString(60, 'a') + QString(60, 'z') + ".tesl";
  const struct {
    const char* name;
    QString path;
    QString expected;
  } cases[] = {
      {"a short path whole", "/lists/short.tesl", "/lists/short.tesl"},
      {"a path of exactly 100 whole", "/" + QString(94, 'p') + ".tesl", "/" + QString(94, 'p') + ".tesl"},
      {"a long path by its file name", folder + QString(25, 'n') + ".tesl", QString(25, 'n') + ".tesl"},
      {"a long file name cut", folder + long_name, long_name.left(50) + "..." + long_name.right(50)},
  };
  for (const auto& c : cases) EXPECT_EQ(elided_menu_title(PlaylistPath(c.path)), c.expected) << c.name;

  const QString url = "https://example.com/" + QString(130, 'u');
  ASSERT_EQ(url.size(), 150);
  EXPECT_EQ(elided_menu_title(VideoURI::from_text(url)), url.left(50) + "..." + url.right(50));

  // A video path is titled the same way; it must name an existing file.
  QTemporaryDir dir;
  const QString deep = dir.filePath(QString(100, 'f'));
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString clip = QDir(deep).filePath("clip.mp4");
  // The temporary closes the new file at the end of the statement; its existence is what counts.
  QFile(clip).open(QIODevice::WriteOnly);
  EXPECT_EQ(elided_menu_title(VideoURI::from_text(clip)), "clip.mp4");
}

TEST(RecentList, StoredVideoTextsThatNoLongerValidateAreLeftOut) {
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.mp4"), gone = dir.filePath("gone.mp4");
  // notes.txt is created as well, so it is not a missing file that keeps it out of the list.
  for (const QString& path : {kept, dir.filePath("notes.txt")}) QFile(path).open(QIODevice::WriteOnly);
  const RecentListVideos list =
      RecentListVideos::from_stored({gone, kept, "relative.mp4", dir.filePath("notes.txt"), "https://example.com/v"});
  EXPECT_EQ(list.to_stored(), QStringList({kept, "https://example.com/v"}));
}

}  // namespace
