/*
 * Checks the two liveness decisions on ready-made values, without a server or session. One judges
 * an HTTP answer by its content type and length and uses the URL in its error text; the other
 * judges a playlist by its text alone.
 */
#include "utils/url_resolve/liveness.h"
#include "utils/url_resolve/resolver_errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Liveness, AnHttpAnswerIsLiveWithoutALengthAndNoMediaWhenItIsAPage) {
  EXPECT_FALSE(is_http_head_live("http://h/v.mp4", "video/mp4", 1000));
  EXPECT_TRUE(is_http_head_live("http://h/v.mp4", "video/mp4", std::nullopt));
  // A length of 0 counts as live just like a missing one, and an empty content type is not taken
  // for a page.
  EXPECT_TRUE(is_http_head_live("http://h/v.mp4", "", 0));
  try {
    is_http_head_live("http://h/page", "text/html; charset=utf-8", 500);
    ADD_FAILURE() << "a page passed";
  } catch (const BadURLException& error) { EXPECT_STREQ(error.what(), "URL returned html page http://h/page"); }
}

// Live unless the playlist ends or says it is VOD: a live stream that has just started (or never
// counts) numbers its first segment 0.
TEST(Liveness, AnHlsPlaylistIsLiveUnlessItEndsOrIsVodWhateverItsSequenceNumber) {
  const QByteArray segments = "#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg0.ts\n#EXTINF:2.0,\nseg1.ts\n";
  // The first row holds both a VOD type and an end tag, yet the Twitch tag outranks them.
  // Otherwise either of the two is enough to make a playlist not live, with spaces around VOD
  // ignored and CRLF line ends accepted.
  const struct {
    QByteArray playlist;
    bool live;
  } cases[] = {
      {"#EXTM3U\n#EXT-X-TWITCH-LIVE-SEQUENCE:5\n#EXT-X-PLAYLIST-TYPE:VOD\n" + segments + "#EXT-X-ENDLIST\n", true},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:0\n" + segments, true},
      {"#EXTM3U\r\n#EXT-X-MEDIA-SEQUENCE:0\r\n#EXTINF:2.0,\r\nseg0.ts\r\n", true},
      {"#EXTM3U\n" + segments, true},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:1234\n" + segments, true},
      {"#EXTM3U\n#EXT-X-PLAYLIST-TYPE:EVENT\n#EXT-X-MEDIA-SEQUENCE:0\n" + segments, true},
      {"#EXTM3U\n#EXT-X-PLAYLIST-TYPE:EVENT\n" + segments + "#EXT-X-ENDLIST\n", false},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:0\n" + segments + "#EXT-X-ENDLIST\n", false},
      {"#EXTM3U\r\n#EXT-X-MEDIA-SEQUENCE:1234\r\n#EXTINF:2.0,\r\nseg0.ts\r\n#EXT-X-ENDLIST\r\n", false},
      {"#EXTM3U\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-MEDIA-SEQUENCE:1234\n" + segments, false},
      {"#EXTM3U\n#EXT-X-PLAYLIST-TYPE: VOD \n" + segments, false},
      // Text that is no playlist is nothing to follow live.
      {"<html><body>#EXTM3U</body></html>", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_hls_playlist_live(c.playlist), c.live) << c.playlist.toStdString();
}

}  // namespace
