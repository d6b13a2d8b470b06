// The libVLC instance: its option list, its failure, and libVLC's log routed into the program's.
#include "settings/settings.h"
#include "utils/log_capture.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_test_support.h"
#include "vlc_player/vlc_user_options.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Options that every instance starts with, in the order init_options gives them. The order test
// compares whole lists, so a new fixed option has to be added here at the same place.
const QStringList FIXED = {"--quiet",
                           "--no-disable-screensaver",
                           "--no-sub-autodetect-file",
                           "--no-lua",
                           "--no-osd",
                           "--no-snapshot-preview",
                           "--no-spu",
                           "--no-interact",
                           "--no-stats",
                           "--no-keyboard-events",
                           "--no-mouse-events"};

// Quoted parts join the text they touch, so x"y z"w is one word, and an empty pair of quotes still
// makes an empty word. A quote left open or a backslash at the very end clears the flag, yet the
// words read so far are returned, the unfinished one included.
TEST(ShellWords, SplitLikeAPosixShell) {
  const struct {
    const char* text;
    QStringList words;
    bool complete;
  } cases[] = {
      {"", {}, true},
      {"  a \t b\nc  ", {"a", "b", "c"}, true},
      {"'a b' \"c d\" e\\ f", {"a b", "c d", "e f"}, true},
      {"'it''s' \"\" ''", {"its", "", ""}, true},
      {"'a\\b' \"a\\b\" \"q\\\"q\" \"\\$x\"", {"a\\b", "a\\b", "q\"q", "$x"}, true},
      {"x\"y z\"w", {"xy zw"}, true},
      {"--sout '#std{access=file}'", {"--sout", "#std{access=file}"}, true},
      {"a 'b c", {"a", "b c"}, false},
      {"a \"b", {"a", "b"}, false},
      {"a\\", {"a"}, false},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a split that does not write the flag fails
    // the test.
    bool complete = !c.complete;
    EXPECT_EQ(split_shell_words(c.text, &complete), c.words) << c.text;
    EXPECT_EQ(complete, c.complete) << c.text;
  }
}

// An option takes the next word as its value unless that word starts with a dash:
// "--network-caching 3000" becomes "--network-caching=3000". Words with no option to belong to are
// dropped: "bar" because --foo already has its value, "stray" because no option precedes it, and
// "tail" because --x has taken 'two words'.
TEST(VlcUserOptions, WordsBecomeOptions) {
  const struct {
    const char* text;
    QStringList options;
  } cases[] = {
      {"", {}},
      {"-vvv", {"-vvv"}},
      {"--foo=1 bar", {"--foo=1"}},
      {"--network-caching 3000 --no-video-title-show", {"--network-caching=3000", "--no-video-title-show"}},
      {"--a --b", {"--a", "--b"}},
      {"stray --x 'two words' tail", {"--x=two words"}},
      {"--last", {"--last"}},
  };
  for (const auto& c : cases) EXPECT_EQ(vlc_user_options(c.text), c.options) << c.text;
}

// The plugin path and the settings belong to the whole process, so the fixture puts both back
// after each test, and the order in which tests run does not matter.
class InstanceVLCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    load_libvlc_once();
    plugin_path_ = qgetenv("VLC_PLUGIN_PATH");
  }
  void TearDown() override {
    qputenv("VLC_PLUGIN_PATH", plugin_path_);
    Settings::instance().reset("misc/vlc_options");
  }

  // Written the way another process would, behind the store's back.
  static void write_setting_directly(const QString& key, const QString& value) {
    // A QSettings of its own on the store's file, so no setter of the store runs. The sync puts
    // the value on disk before an InstanceVLC is made that has to find it.
    QSettings file(Settings::instance().filename(), QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
  }

  // Plays a file that does not exist, so that libVLC's input logs its errors; returns once
  // libVLC has given up on it.
  static void play_missing_file(InstanceVLC& instance, const QString& path) {
    // The player and the media created here belong to this function, which gives up both
    // references at its end.
    libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance.vlc_instance());
    libvlc_media_t* media = vlc().libvlc_media_new_path(instance.vlc_instance(), QFile::encodeName(path).constData());
    vlc().libvlc_media_player_set_media(player, media);
    vlc().libvlc_media_player_play(player);
    // libVLC opens the input on its own threads, so the result is polled for while events are
    // processed. Both final states are accepted: a failed input may be reported as an error or
    // simply as ended.
    process_events_until([&] {
      const libvlc_state_t state = vlc().libvlc_media_player_get_state(player);
      return state == libvlc_Error || state == libvlc_Ended;
    });
    // Stopping comes before the releases, so the input is finished with before the references are
    // given up and the caller reads the log.
    vlc().libvlc_media_player_stop(player);
    vlc().libvlc_media_release(media);
    vlc().libvlc_media_player_release(player);
  }

  // Keeps only the lines whose source field is VLC, since the capture also holds what the program
  // itself logs.
  static QStringList vlc_lines(const QString& log) {
    QStringList lines;
    for (const QString& line : log.split('\n'))
      if (line.contains(" | VLC | ")) lines.append(line);
    return lines;
  }

 private:
  QByteArray plugin_path_;
};

// The order is: fixed options, those given to the constructor, those appended through
// vlc_options(), and last the user's from the settings.
TEST_F(InstanceVLCTest, OptionsComeInTheirFixedOrder) {
  write_setting_directly("misc/vlc_options", "--network-caching 3000 --no-video-title-show");
  // No plugins.dat can be found under this path, so "--no-plugins-scan" does not turn up at the
  // end of the list.
  qputenv("VLC_PLUGIN_PATH", "/nonexistent");
  InstanceVLC instance(log_level::DISABLED, {"--video-filter=transform{type='90'}"});
  instance.vlc_options().append("--vout=vdummy");
  const QStringList expected = FIXED + QStringList{"--video-filter=transform{type='90'}", "--vout=vdummy",
                                                   "--network-caching=3000", "--no-video-title-show"};
  EXPECT_EQ(instance.init_options(), expected);
}

// One instance is asked twice and answers differently, so the cache file is looked for on each
// call to init_options and not once in the constructor.
TEST_F(InstanceVLCTest, PluginCacheSkipsTheScan) {
  QTemporaryDir plugins;
  qputenv("VLC_PLUGIN_PATH", plugins.path().toUtf8());
  InstanceVLC instance(log_level::DISABLED, {});
  EXPECT_FALSE(instance.init_options().contains("--no-plugins-scan"));
  QFile cache(QDir(plugins.path()).filePath("plugins.dat"));
  ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
  // Nothing was written: the mere presence of plugins.dat decides, not its content.
  cache.close();
  EXPECT_EQ(instance.init_options().last(), "--no-plugins-scan");
}

// The failure must arrive as an exception with this exact text, and the instance pointer must
// still be null afterwards.
TEST_F(InstanceVLCTest, LibVlcRefusingToStartIsReported) {
  InstanceVLC instance(log_level::DISABLED, {"--no-such-option-anywhere"});
  try {
    instance.init_instance();
    FAIL() << "libVLC accepted an unknown option";
  } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), "VLC failed to initialize"); }
  EXPECT_EQ(instance.vlc_instance(), nullptr);
}

TEST_F(InstanceVLCTest, MapsLibVlcLevels) {
  EXPECT_EQ(InstanceVLC::map_log_level(LIBVLC_DEBUG), log_level::DEBUG);
  EXPECT_EQ(InstanceVLC::map_log_level(LIBVLC_NOTICE), log_level::INFO);
  EXPECT_EQ(InstanceVLC::map_log_level(LIBVLC_WARNING), log_level::WARNING);
  EXPECT_EQ(InstanceVLC::map_log_level(LIBVLC_ERROR), log_level::ERROR);
}

// The same running instance is used for both halves: silent while disabled, then logging once the
// level is lowered. The new threshold must therefore take effect without another init_instance.
TEST_F(InstanceVLCTest, LibVlcLogReachesTheProgramLogAboveTheThreshold) {
  // The capture lets everything from DEBUG up through, so an empty result in the first half can
  // only come from the instance's own threshold.
  LogCapture capture(log_level::DEBUG);
  InstanceVLC instance(log_level::DISABLED, dummy_output_options());
  instance.init_instance();
  ASSERT_NE(instance.vlc_instance(), nullptr);

  play_missing_file(instance, "/nonexistent/first.mp4");
  EXPECT_TRUE(vlc_lines(capture.text()).isEmpty()) << capture.text().toStdString();

  instance.set_log_level_vlc(log_level::DEBUG);
  play_missing_file(instance, "/nonexistent/second.mp4");
  const QStringList lines = vlc_lines(capture.text());
  ASSERT_FALSE(lines.isEmpty());
  // "<time> (<pid>) | VLC | <level> | <module>: <text>", each libVLC level under its own name.
  const QString error_line = lines.filter(" | VLC | ERROR | filesystem: ").join('\n');
  EXPECT_TRUE(error_line.contains("second.mp4")) << lines.join('\n').toStdString();
  EXPECT_FALSE(lines.filter(" | VLC | DEBUG | main: ").isEmpty());
  // The section from the fourth field to the end keeps any " | " inside the message itself. It
  // must hold ": ", the mark between module and text.
  for (const QString& line : lines) EXPECT_TRUE(line.section(" | ", 3).contains(": ")) << line.toStdString();
  instance.cleanup_instance();
  EXPECT_EQ(instance.vlc_instance(), nullptr);
}

TEST_F(InstanceVLCTest, LongMessagesAreCutToTheBuffer) {
  LogCapture capture(log_level::DEBUG);
  InstanceVLC instance(log_level::ERROR, dummy_output_options());
  instance.init_instance();
  // Starting at 12 characters, each turn adds 101, so the loop ends after twelve turns at 1224, or
  // 1228 with the extension. The path is split into short names because file systems limit a
  // single name. The test needs the total to exceed LOG_BUFFER_SIZE.
  QString path = "/nonexistent";
  while (path.size() < 1200) path += "/" + QString(100, 'x');
  play_missing_file(instance, path + ".mp4");
  int longest = 0;
  // Dropping everything up to the first ": " leaves the message without time, level and module. It
  // is measured in UTF-8 bytes because the buffer is counted in bytes, not in characters.
  for (const QString& line : vlc_lines(capture.text()))
    if (line.contains("xxxx")) longest = std::max(longest, int(line.section(": ", 1).toUtf8().size()));
  // One byte of the buffer goes to the terminating zero. Only the longest message is compared, as
  // others that quote the path may be shorter.
  EXPECT_EQ(longest, InstanceVLC::LOG_BUFFER_SIZE - 1);
}

}  // namespace
