/*
 * Checks how a libVLC library is found and loaded, and how a video's transform becomes a libVLC
 * option. The library's folder is read from the text of a memory map, and the plugin folder is
 * derived from it. init_vlc loads the system's library, after which vlc() gives access to its
 * functions and environment variables hold the paths. That test needs an installed libVLC 3, while
 * the map and option tests work on made-up values.
 */
#include "models/video.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/vlc_discovery.h"
#include "vlc_player/vlc_options.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

TEST(VlcDiscovery, FindsTheLibVlcRootInAMemoryMap) {
  const QString maps =
      "7f00-7f01 r--p 00000000 08:01 1 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
      "7f02-7f03 r-xp 00000000 08:01 2 /usr/lib/x86_64-linux-gnu/libvlc.so.5.6.1\n"
      "7f04-7f05 r-xp 00000000 08:01 3 /opt/other/libvlc.so.5\n"
      "7ffd-7ffe rw-p 00000000 00:00 0 [stack]\n";
  // The first matching line wins, so the copy under /opt/other is passed over. The next check
  // shows that libvlccore alone does not count as libVLC.
  EXPECT_EQ(libvlc_root_from_maps(maps), QString("/usr/lib/x86_64-linux-gnu"));
  EXPECT_EQ(libvlc_root_from_maps("7f00-7f01 r--p 0 08:01 1 /usr/lib/libvlccore.so.9\n"), std::nullopt);
  EXPECT_EQ(plugin_dir_for_root("/usr/lib/x86_64-linux-gnu"), "/usr/lib/x86_64-linux-gnu/vlc/plugins");
}

TEST(VlcDiscovery, UnpackagedBuildHasNoEmbeddedLibVlc) { EXPECT_FALSE(find_embedded_vlc().library.has_value()); }

TEST(VlcDiscovery, LoadsTheSystemLibVlcAndPointsWorkersAtIt) {
  const QString version = init_vlc();
  EXPECT_TRUE(version.startsWith("3.")) << version.toStdString();
  EXPECT_FALSE(version.contains(' '));
  EXPECT_NE(vlc().libvlc_new, nullptr);
  EXPECT_TRUE(qEnvironmentVariable("TESSAMORPH_LIBVLC_PATH").endsWith("/libvlc.so.5"));
  EXPECT_TRUE(qEnvironmentVariable("VLC_PLUGIN_PATH").endsWith("/vlc/plugins"));
  EXPECT_TRUE(libvlc_binding_version().startsWith("3.0."));
}

TEST(VlcDiscovery, UnloadableFilesAreReportedNotFatal) {
  QString error;
  EXPECT_FALSE(load_libvlc("/nonexistent/libvlc.so.5", &error));
  EXPECT_FALSE(error.isEmpty());
  // A real library without the libVLC functions is refused too.
  EXPECT_FALSE(load_libvlc("libz.so.1", &error));
  // The same string was filled by the failed load above, so this also shows that a new failure
  // replaces the old text.
  EXPECT_TRUE(error.startsWith("Missing libVLC function")) << error.toStdString();
}

TEST(VlcOptions, TransformBecomesTheFilterOption) {
  // Without a video there is nothing to transform, and a null pointer is accepted.
  EXPECT_TRUE(get_vlc_options(nullptr).isEmpty());
  Video video;
  const struct {
    VideoTransform transform;
    const char* option;
  } cases[] = {{VideoTransform::NONE, nullptr},
               {VideoTransform::ROTATE_270, "--video-filter=transform{type='270'}"},
               {VideoTransform::HFLIP, "--video-filter=transform{type='hflip'}"},
               {VideoTransform::ANTITRANSPOSE, "--video-filter=transform{type='antitranspose'}"}};
  for (const auto& c : cases) {
    video.transform = c.transform;
    // A null option in the table stands for an empty list: NONE adds no filter at all.
    EXPECT_EQ(get_vlc_options(&video), c.option ? QStringList{c.option} : QStringList{});
  }
}

}  // namespace
