/*
 * Checks the lists of recently opened videos and playlists: their order, their limit, their stored
 * form and the menus built from them. Items go in through the manager or through a menu entry, and
 * results are mostly read back from the settings, so what is kept is tested and not just what is
 * shown. A menu is a snapshot of its list, so the tests generate it anew after a change and run
 * its entries by position.
 */
#include "common/qt_printers.h"
#include "player/action_template.h"
#include "player/managers/dialogs_manager.h"
#include "player/managers/recent_list_manager.h"
#include "player_fixture.h"
#include "settings/recent_lists.h"

#include <QSignalSpy>

namespace {

struct RecentListTest : PlayerFixture {
  RecentListManager* recent() const { return player->manager<RecentListManager>(); }
  QStringList stored_videos() const { return Settings::instance().value<RecentVideos>("recent_list_videos").uris; }
  QStringList stored_playlists() const {
    return Settings::instance().value<RecentPlaylists>("recent_list_playlists").paths;
  }
  // The group of the settings file as written, up to the blank line that ends it.
  QString stored_group(const QString& group) const {
    // The file is read directly, so pending values have to be written out first.
    Settings::instance().sync();
    QFile file(Settings::instance().filename());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    const int start = text.indexOf("[" + group + "]\n");
    if (start < 0) return {};
    const int end = text.indexOf("\n\n", start);
    // The last group of the file has no blank line after it, and a length of -1 then takes the
    // rest. Otherwise the + 1 keeps the newline of the last entry, so both cases end alike.
    return text.mid(start, end < 0 ? -1 : end - start + 1);
  }
  QStringList titles(const QVariantList& entries) const {
    QStringList result;
    // Entries that do something are ActionTemplates; a separator is a plain string and is listed
    // as its own text.
    for (const QVariant& entry : entries)
      result << (entry.canConvert<ActionTemplate>() ? entry.value<ActionTemplate>().title : entry.toString());
    return result;
  }
  // The entry must hold an ActionTemplate, so callers skip the position of the "---" separator.
  void run(const QVariant& entry) const { (*entry.value<ActionTemplate>().func)(player->context().commands()); }
};

// Each batch is added in turn; items are file names of existing clips.
TEST_F(RecentListTest, AddMovesToTheFrontTruncatesAndStaysEmptyWhileDisabled) {
  const struct {
    const char* name;
    int max_size;
    bool enabled;
    QList<QStringList> batches;
    QStringList expected;
  } cases[] = {
      {"new items go first in their order", 10, true, {{"a", "b"}, {"c", "d"}}, {"c", "d", "a", "b"}},
      {"an item added again moves to the front", 10, true, {{"a", "b"}, {"b", "c"}}, {"b", "c", "a"}},
      {"a duplicate within a batch is kept once", 10, true, {{"a", "b", "a"}}, {"a", "b"}},
      {"the list keeps the first max items", 2, true, {{"a", "b", "c"}}, {"a", "b"}},
      {"the newest push out the oldest", 2, true, {{"a"}, {"b"}, {"c"}}, {"c", "b"}},
      {"nothing is added while disabled", 10, false, {{"a"}, {"b"}}, {}},
  };
  for (const auto& c : cases) {
    // Settings are shared by all cases, so each starts with an empty list and sets its own limit
    // and switch.
    Settings::instance().reset("recent_list_videos");
    Settings::instance().set("player/recent_list_max_size", c.max_size);
    Settings::instance().set("player/recent_list_enabled", c.enabled);
    for (const QStringList& batch : c.batches) {
      QList<Video> list;
      for (const QString& name : batch) list.append(Video::from_uri(file(name + ".mp4")));
      // The whole batch goes in with one call, and its first item ends up first. With a limit of
      // 2, the single batches a, b, c leave [a], then [b, a], then [c, b].
      recent()->add_recent_videos(list);
    }
    QStringList expected;
    for (const QString& name : c.expected) expected << file(name + ".mp4");
    EXPECT_EQ(stored_videos(), expected) << c.name;
  }
}

TEST_F(RecentListTest, ListsAreStoredAsNumberedGroupsMostRecentFirst) {
  recent()->add_recent_videos({Video::from_uri(file("a.mp4")), Video::from_uri("https://example.com/watch?v=1")});
  recent()->add_recent_playlist("/lists/one.tesl");
  recent()->add_recent_playlist("/lists/two.tesl");
  // Adding the first playlist again moves it back to the front without a second entry, so two
  // numbered keys remain. None of these paths needs to exist to be stored.
  recent()->add_recent_playlist("/lists/one.tesl");
  // Qt's INI form quotes a text that holds "=".
  EXPECT_EQ(stored_group("recent_list_videos").toStdString(),
            ("[recent_list_videos]\n0=" + file("a.mp4") + "\n1=\"https://example.com/watch?v=1\"\n").toStdString());
  EXPECT_EQ(stored_group("recent_list_playlists").toStdString(),
            "[recent_list_playlists]\n0=/lists/one.tesl\n1=/lists/two.tesl\n");

  // Turning the feature off empties both; turning it on brings nothing back.
  recent()->set_recent_list_state(false);
  recent()->set_recent_list_state(true);
  EXPECT_EQ(stored_group("recent_list_videos"), "");
  EXPECT_EQ(stored_group("recent_list_playlists"), "");
  EXPECT_FALSE(command("is_any_recent_videos").toBool());
  EXPECT_FALSE(command("is_any_recent_playlists").toBool());
}

TEST_F(RecentListTest, MenusOfferTheItemsAndDropFilesThatAreGone) {
  // An empty list gives an empty menu, without even the entry that clears it.
  EXPECT_TRUE(command("menu_generator_recent_videos").toList().isEmpty());
  const QString kept = file("kept.mp4"), gone = file("gone.mp4");
  recent()->add_recent_videos({Video::from_uri(gone), Video::from_uri(kept)});
  QVariantList menu = command("menu_generator_recent_videos").toList();
  EXPECT_EQ(titles(menu), QStringList({gone, kept, "---", "Clear List"}));

  // The file disappears after the menu was built: choosing it adds nothing and stops nothing.
  ASSERT_TRUE(QFile::remove(gone));
  QSignalSpy added(recent(), &RecentListManager::videos_added);
  run(menu.at(0));
  // The entry still belongs to the old menu, so the missing file has to be noticed when it runs,
  // not only when a menu is built.
  EXPECT_TRUE(added.isEmpty());
  EXPECT_TRUE(blocks().isEmpty());

  menu = command("menu_generator_recent_videos").toList();
  EXPECT_EQ(titles(menu), QStringList({kept, "---", "Clear List"}));
  run(menu.at(0));
  ASSERT_EQ(blocks().size(), 1);
  EXPECT_EQ(blocks().at(0)->video_params()->uri.text(), kept);
  // The choice was written back, and the missing file with it left the stored list.
  EXPECT_EQ(stored_group("recent_list_videos").toStdString(), ("[recent_list_videos]\n0=" + kept + "\n").toStdString());

  // Position 2 is "Clear List", after the one video and the separator.
  run(menu.at(2));
  EXPECT_FALSE(command("is_any_recent_videos").toBool());
}

TEST_F(RecentListTest, PlaylistMenuOpensThePlaylistAndALoweredMaximumShortensTheStoredList) {
  Playlist list;
  list.videos = videos(2);
  const QString path = QDir(media.path()).filePath("recent.tesl");
  list.save(path);
  for (const char* other : {"/lists/a.tesl", "/lists/b.tesl"}) recent()->add_recent_playlist(other);
  // Added last, so the stored order is now this playlist, b, a.
  recent()->add_recent_playlist(path);

  Settings::instance().set("player/recent_list_max_size", 2);
  const QVariantList menu = command("menu_generator_recent_playlists").toList();
  // The limit of 2 cuts off a. Unlike the video menu, this one keeps b although no such file
  // exists; only choosing it reports the error.
  EXPECT_EQ(titles(menu), QStringList({path, "/lists/b.tesl", "---", "Clear List"}));
  EXPECT_EQ(stored_playlists(), QStringList({path, "/lists/b.tesl"}));

  // With tracking off, the loads below are not held up by a question about unsaved changes.
  Settings::instance().set("playlist/track_changes", false);
  QSignalSpy errors(playlist(), &PlaylistManager::error);
  QObject::disconnect(playlist(), &PlaylistManager::error, player->manager<DialogsManager>(), nullptr);
  run(menu.at(1));  // a playlist that is gone reports and changes nothing
  EXPECT_EQ(errors.count(), 1);
  run(menu.at(0));
  EXPECT_EQ(blocks().size(), 2);
  // The opened playlist was already first, and the failed one neither moved nor left the list.
  EXPECT_EQ(stored_playlists(), QStringList({path, "/lists/b.tesl"}));
  EXPECT_TRUE(command("is_recent_list_enabled").toBool());
}

}  // namespace
