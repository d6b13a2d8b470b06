/*
 * Drives the settings store with INI files in a temporary folder and compares typed values, error
 * texts and stored forms. Raw text is put in the file before a store opens it, or a store writes
 * values and sync() passes them on; a plain QSettings then shows the stored text without the typed
 * layer. The fixture tests open stores on their own fresh path, so they cannot disturb each other.
 * The default_field test works on the shared instance instead and has to reset what it changed.
 * The last test needs no store and pins the stored texts and labels of the enums.
 */
#include "models/resolver_patterns.h"
#include "params/enums.h"
#include "settings/recent_lists.h"
#include "settings/settings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Must stay declared before path, whose initializer asks it for the folder. The folder is new
  // for each test and is removed with the fixture object.
  QTemporaryDir dir;
  QString path = QDir(dir.path()).filePath("settings.ini");

  // Writes raw INI text, as a user editing the file by hand would.
  void write_file(const QByteArray& text) {
    // The local QFile closes and flushes when the function returns, so a store opened afterwards
    // finds the whole text.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

TEST_F(SettingsTest, EmptyFileGivesEveryDefaultInTableOrder) {
  Settings settings(path);
  const auto all = settings.get_all();
  // An assertion rather than an expectation, because the loop below indexes keys() with positions
  // from get_all().
  ASSERT_EQ(all.size(), Settings::keys().size());
  for (int i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].first, Settings::keys()[i]);
    EXPECT_EQ(all[i].second, Settings::default_value(all[i].first)) << all[i].first.toStdString();
  }
  // The loop compares the store with its own table and would follow a change there. These fixed
  // names and values pin the ends of the table and three defaults, one each for an enum, a number
  // and a text.
  EXPECT_EQ(all.first().first, "player/video_driver");
  EXPECT_EQ(all.last().first, "recent_list_playlists");
  EXPECT_EQ(settings.value<VideoDriver>("player/video_driver"), VideoDriver::VLC_HW);
  EXPECT_EQ(settings.value<int>("logging/log_level_vlc"), 51);
  EXPECT_EQ(settings.value<QString>("video_defaults/stream_quality"), "best");
}

TEST_F(SettingsTest, SetRefusesAnotherTypeWithTheExactErrorAndStoresNothing) {
  Settings settings(path);
  const struct {
    const char* key;
    QVariant value;
    const char* error;
  } cases[] = {
      {"player/video_driver_players", true,
       "Setting player/video_driver_players is of type int but value is of type bool"},
      {"player/one_instance", 1, "Setting player/one_instance is of type bool but value is of type int"},
      {"playlist/grid_mode", QVariant::fromValue(VideoAspect::FIT),
       "Setting playlist/grid_mode is of type GridMode but value is of type VideoAspect"},
      {"misc/vlc_options", QVariant(), "Setting misc/vlc_options is of type QString but value is of type None"},
  };
  // The type has to match exactly: QVariant could turn true into 1 or 1 into true, yet both are
  // refused. An invalid QVariant is reported as type None.
  for (const auto& c : cases) {
    try {
      settings.set(c.key, c.value);
      ADD_FAILURE() << "no error for " << c.key;
    } catch (const SettingsTypeError& error) { EXPECT_STREQ(error.what(), c.error); }
    // The path is fresh, so reading the default back shows that the refused value did not get in
    // before the exception.
    EXPECT_EQ(settings.get(c.key), Settings::default_value(c.key));
  }
}

TEST_F(SettingsTest, DamagedValuesFallBackToDefaults) {
  // Each entry is damaged in its own way: a misspelt enum text, a number where an enum text
  // belongs, words for an int and a bool, a JSON row whose pattern is a number, an enum text in
  // capitals, and the marker QSettings reads as an invalid QVariant.
  write_file(
      "[playlist]\ngrid_mode=auto_rowz\nseek_sync_mode=1\ngrid_size=lots\ngrid_fit=maybe\n"
      "[streaming]\nresolver_priority_patterns=\"[{\\\"pattern\\\": 1}]\"\nresolver_priority=DIRECT\n"
      "[player]\nvideo_driver=@Invalid()\n");
  Settings settings(path);
  EXPECT_EQ(settings.value<GridMode>("playlist/grid_mode"), GridMode::AUTO_ROWS);
  EXPECT_EQ(settings.value<SeekSyncMode>("playlist/seek_sync_mode"), SeekSyncMode::DISABLED);
  EXPECT_EQ(settings.value<int>("playlist/grid_size"), 0);
  EXPECT_TRUE(settings.value<bool>("playlist/grid_fit"));
  EXPECT_EQ(settings.value<ResolverPatterns>("streaming/resolver_priority_patterns"), ResolverPatterns{});
  EXPECT_EQ(settings.value<URLResolver>("streaming/resolver_priority"), URLResolver::LIVE_EXTRACTOR);
  EXPECT_EQ(settings.value<VideoDriver>("player/video_driver"), VideoDriver::VLC_HW);
  // A fallback is never written back.
  settings.sync();
  // Plain QSettings returns the stored text as it is, so the misspelt word must still be there
  // after the store has read it as AUTO_ROWS and synced.
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("playlist/grid_mode").toString(), "auto_rowz");
}

TEST_F(SettingsTest, ValuesRoundTripThroughTheFileInTheirStoredForms) {
  ResolverPatterns patterns;
  // The accented letter in the second pattern is there to exercise the escaping checked further
  // down.
  patterns.rows = {{"*.example.com", ResolverPatternType::WILDCARD_HOST, URLResolver::SITE_EXTRACTOR},
                   {"https://x\u00e9/.*", ResolverPatternType::REGEX, URLResolver::DIRECT}};
  {
    // The inner scope ends this store before the checks, so what they read has gone through sync()
    // and not through this object.
    Settings settings(path);
    settings.set("playlist/grid_mode", QVariant::fromValue(GridMode::AUTO_COLS));
    settings.set("video_defaults/transform", QVariant::fromValue(VideoTransform::ANTITRANSPOSE));
    settings.set("streaming/resolver_priority_patterns", QVariant::fromValue(patterns));
    settings.set("misc/overlay_timeout", 7);
    settings.set("player/stay_on_top", true);
    settings.sync();
  }
  QSettings raw(path, QSettings::IniFormat);
  EXPECT_EQ(raw.value("playlist/grid_mode").toString(), "auto_cols");
  EXPECT_EQ(raw.value("video_defaults/transform").toString(), "antitranspose");
  EXPECT_EQ(raw.value("streaming/resolver_priority_patterns").toString(),
            "[{\"pattern\": \"*.example.com\", \"pattern_type\": \"wildcard_host\", \"resolver\": \"site_extractor\"}, "
            "{\"pattern\": \"https://x\\u00e9/.*\", \"pattern_type\": \"regex\", \"resolver\": \"direct\"}]");

  Settings reread(path);
  EXPECT_EQ(reread.value<GridMode>("playlist/grid_mode"), GridMode::AUTO_COLS);
  EXPECT_EQ(reread.value<ResolverPatterns>("streaming/resolver_priority_patterns"), patterns);
  EXPECT_EQ(reread.value<int>("misc/overlay_timeout"), 7);
  EXPECT_TRUE(reread.value<bool>("player/stay_on_top"));
  // Resetting drops the stored 7, so the default of 3 shows again.
  reread.reset("misc/overlay_timeout");
  EXPECT_EQ(reread.value<int>("misc/overlay_timeout"), 3);
}

TEST_F(SettingsTest, RecentListsKeepNumericOrderDropInvalidItemsAndVanishWhenEmpty) {
  // Video paths must name existing files.
  const QByteArray videos = QFile::encodeName(dir.path());
  QByteArray text = "[recent_list_videos]\n";
  // The items are written from 11 down to 0, so file order is wrong, and text order would put 10
  // and 11 before 2. Only sorting the keys as numbers gives 9.mp4 at index 9 and 10.mp4 at index
  // 10.
  for (int i = 11; i >= 0; --i) {
    // Opening the temporary QFile for writing creates an empty file, which is enough for the
    // existence check.
    QFile(QString("%1/%2.mp4").arg(dir.path()).arg(i)).open(QIODevice::WriteOnly);
    text += QByteArray::number(i) + "=" + videos + "/" + QByteArray::number(i) + ".mp4\n";
  }
  text += "12=relative/path.mp4\n13=https://example.com/v\n";
  write_file(text);
  Settings settings(path);
  const QStringList uris = settings.value<RecentVideos>("recent_list_videos").uris;
  // Twelve existing files and the URL remain. The relative path at 12 is dropped and leaves no
  // gap, so the URL stored as item 13 moves up to index 12.
  ASSERT_EQ(uris.size(), 13);
  EXPECT_EQ(uris[9], dir.path() + "/9.mp4");
  EXPECT_EQ(uris[10], dir.path() + "/10.mp4");
  EXPECT_EQ(uris[12], "https://example.com/v");

  settings.set("recent_list_playlists", QVariant::fromValue(RecentPlaylists{{"/a.tesl", "/b.tesl"}}));
  EXPECT_EQ(settings.value<RecentPlaylists>("recent_list_playlists").paths, QStringList({"/a.tesl", "/b.tesl"}));
  // Storing an empty list has to remove the earlier items as well, so that the group itself is
  // gone from the file.
  settings.set("recent_list_videos", QVariant::fromValue(RecentVideos{}));
  settings.sync();
  EXPECT_FALSE(QSettings(path, QSettings::IniFormat).childGroups().contains("recent_list_videos"));
  EXPECT_TRUE(settings.value<RecentVideos>("recent_list_videos").uris.isEmpty());
}

TEST_F(SettingsTest, SyncGetSeesWritesOfAnotherStoreObject) {
  Settings reader(path);
  // Reading first makes sure the reader has already answered with the default, 120, before the
  // other store writes 5.
  EXPECT_EQ(reader.value<int>("player/video_init_timeout"), 120);
  Settings writer(path);
  writer.set("player/video_init_timeout", 5);
  writer.sync();
  EXPECT_EQ(reader.sync_get("player/video_init_timeout").toInt(), 5);
}

// Player threads read the store while the interface writes it. Reading a list enters its group,
// so an unguarded read can send a concurrent write into that group (or crash the store).
TEST_F(SettingsTest, ReadsOnOtherThreadsWhileWritingKeepEveryKeyInPlace) {
  Settings settings(path);
  // Recent videos are checked again on reading: they must exist.
  QStringList videos;
  for (const char* name : {"a.mp4", "b.mp4"}) {
    videos << QDir(dir.path()).filePath(name);
    QFile(videos.last()).open(QIODevice::WriteOnly);
  }
  settings.set("recent_list_videos", QVariant::fromValue(RecentVideos{videos}));
  constexpr int ROUNDS = 3000;
  std::atomic<bool> wrong_value{false};
  // The threads use settings and wrong_value by reference, so they must be joined before this
  // function returns.
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i)
    readers.emplace_back([&] {
      for (int round = 0; round < ROUNDS; ++round) {
        // Whatever the timing, a reader must find both videos and a timeout of 0 or more: the
        // default is 120 and the writer stores 0 to 2999.
        if (settings.value<RecentVideos>("recent_list_videos").uris.size() != 2) wrong_value = true;
        if (settings.value<int>("player/video_init_timeout") < 0) wrong_value = true;
      }
    });
  for (int round = 0; round < ROUNDS; ++round) settings.set("player/video_init_timeout", round);
  for (std::thread& reader : readers) reader.join();
  settings.sync();

  EXPECT_FALSE(wrong_value);
  QSettings raw(path, QSettings::IniFormat);
  // The last round stores 2999, and it must be found under its full key.
  EXPECT_EQ(raw.value("player/video_init_timeout").toInt(), ROUNDS - 1);
  for (const QString& key : raw.allKeys())
    EXPECT_TRUE(key == "player/video_init_timeout" || key.startsWith("recent_list_videos/")) << key.toStdString();
}

TEST(DefaultField, IsReadFromTheStoreAtEachCall) {
  // This is the store of the whole process, so both values are set explicitly and the key is reset
  // at the end for the tests that follow.
  Settings& settings = Settings::instance();
  settings.set("video_defaults/muted", false);
  EXPECT_FALSE(default_field<bool>("video_defaults/muted"));
  settings.set("video_defaults/muted", true);
  EXPECT_TRUE(default_field<bool>("video_defaults/muted"));
  settings.reset("video_defaults/muted");
}

TEST(Enums, StoredValuesAndLabels) {
  EXPECT_EQ(enum_stored(VideoTransform::ROTATE_270), "rotate_270");
  EXPECT_EQ(enum_from_stored<VideoDriver>("vlc_hw_sp"), VideoDriver::VLC_HW_SP);
  // Matching is case-sensitive: the enumerator's own spelling in capitals is not a stored value
  // and gives nullopt.
  EXPECT_EQ(enum_from_stored<VideoDriver>("VLC_HW"), std::nullopt);
  EXPECT_STREQ(enum_label(AudioChannelMode::DOLBYS), "Dolby Surround");
  EXPECT_STREQ(enum_label(VideoRepeat::DIR_SHUFFLE), "Directory (Shuffle)");
}

}  // namespace
