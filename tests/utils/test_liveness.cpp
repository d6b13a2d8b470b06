/*
 * Tests the liveness rules as plain functions of a content type and length, or of a playlist's
 * first lines, with no server or session involved.
 */
#include "utils/url_resolve/liveness.h"
#include "utils/url_resolve/resolver_errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Liveness, AnHttpAnswerIsLiveWithoutALengthAndNoMediaWhenItIsAPage) {
  EXPECT_FALSE(is_http_head_live("http://h/v.mp4", "video/mp4", 1000));
  EXPECT_TRUE(is_http_head_live("http://h/v.mp4", "video/mp4", std::nullopt));
  // An empty type is not taken for a page, and with a length of 0 the answer counts as live.
  EXPECT_TRUE(is_http_head_live("http://h/v.mp4", "", 0));
  try {
    is_http_head_live("http://h/page", "text/html; charset=utf-8", 500);
    ADD_FAILURE() << "a page passed";
  } catch (const BadURLException& error) {
    EXPECT_STREQ(error.what(), "URL returned html page http://h/page");
  }
}

TEST(Liveness, AnHlsPlaylistHeadDecidesByItsFirstRuleThatApplies) {
  const struct {
    const char* head;
    bool live;
  } cases[] = {
      {"#EXTM3U\n#EXT-X-TWITCH-LIVE-SEQUENCE:5\n#EXT-X-PLAYLIST-TYPE:VOD\n", true},
      {"#EXTM3U\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-MEDIA-SEQUENCE:1234\n", false},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:0\n", false},
      {"#EXTM3U\r\n#EXT-X-MEDIA-SEQUENCE:0\r\n", false},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:1234\n", true},
      {"#EXTM3U\r\n#EXT-X-MEDIA-SEQUENCE:1234\r\n#EXTINF:2.0,\r\n", true},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:1234", true},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:12a\n", false},
      {"#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg0.ts\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_hls_head_live(c.head), c.live) << c.head;
}

}  // namespace
