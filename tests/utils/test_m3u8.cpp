/*
 * Checks how HLS playlist text is read, written back, rewritten for a local proxy and refused.
 * Text goes through parse_media_playlist or parse_master_playlist into structs, which are compared
 * field by field or, once written out again, character by character. The small builders at the top
 * produce live playlists and the text expected from them, so both have to name segments alike. Bad
 * input is met at two levels: text that is no playlist must throw M3U8Error, while one unreadable
 * tag or line merely drops out. A seeded random test at the end damages a valid playlist and
 * checks that written text is stable.
 */
#include "common/qt_printers.h"
#include "utils/stream_proxy/m3u8.h"
#include "utils/stream_proxy/m3u8_keys.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

// The closing slash matters: relative names resolve inside /live/, and uris() cuts off exactly
// this many characters.
const QString BASE = QStringLiteral("http://cdn.example/live/");

// The two helpers differ only in url= and key=, so an expected text shows which of the two
// callbacks a URI went through. The URI is appended unencoded to keep those texts readable.
QString local(const QString& uri) { return "http://127.0.0.1:9/?url=" + uri; }
QString local_key(const QString& uri) { return "http://127.0.0.1:9/?key=" + uri; }

// Segments are named s0.ts upwards whatever the sequence is, so a name tells the position in the
// source: live_text(100, 30) gives s0.ts to s29.ts, where s14.ts has sequence number 114. The lack
// of #EXT-X-ENDLIST is what makes it a live playlist.
QByteArray live_text(qint64 sequence, int count) {
  QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(sequence) + "\n";
  for (int i = 0; i < count; ++i) text += "#EXTINF:2.0,\ns" + QByteArray::number(i) + ".ts\n";
  return text;
}

QString live_written(std::optional<qint64> sequence_line, int first, int count) {
  QStringList lines{"#EXTM3U"};
  if (sequence_line) lines << "#EXT-X-MEDIA-SEQUENCE:" + QString::number(*sequence_line);
  lines << "#EXT-X-TARGETDURATION:2";
  for (int i = first; i < count; ++i) lines << "#EXTINF:2.0," << BASE + "s" + QString::number(i) + ".ts";
  return lines.join('\n');
}

// One row of the table below: the text to read and the exact text that must come back. They differ
// on purpose, since the writer normalizes what it was given.
struct RoundTrip {
  const char* name;
  QByteArray source;
  QString written;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTrip. Without it a failing row would be reported as a dump of the struct's bytes instead of
// its name.
void PrintTo(const RoundTrip& round_trip, std::ostream* os) { *os << round_trip.name; }

class MediaRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Comparing the whole text also pins tag order, line ends and the missing final newline, so a
// change to the writer's layout shows up in many rows at once.
TEST_P(MediaRoundTrip, WritesTheParsedPlaylistExactly) {
  EXPECT_EQ(write_media_playlist(parse_media_playlist(GetParam().source, BASE)), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Playlists, MediaRoundTrip,
    ::testing::Values(
        RoundTrip{"vod: unknown tags dropped, titles kept, relative and absolute URIs, CRLF lines",
                  "\xEF\xBB\xBF#EXTM3U\r\n#EXT-X-VERSION:3\r\n#EXT-X-PLAYLIST-TYPE:VOD\r\n#EXT-X-TARGETDURATION:6\r\n"
                  "#EXT-X-INDEPENDENT-SEGMENTS\r\n\r\n#EXTINF:6,Intro, part 1\r\nfirst.ts\r\n"
                  "#EXTINF:5.005,\r\n../other/second.ts?x=1\r\n#EXTINF:0.1\r\nhttps://elsewhere.example/third.ts\r\n"
                  "#EXT-X-ENDLIST\r\n",
                  "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:6\n"
                  "#EXTINF:6.0,Intro, part 1\nhttp://cdn.example/live/first.ts\n"
                  "#EXTINF:5.005,\nhttp://cdn.example/other/second.ts?x=1\n"
                  "#EXTINF:0.1,\nhttps://elsewhere.example/third.ts\n#EXT-X-ENDLIST"},
        RoundTrip{"live window: the last 16 and the sequence of the first kept", live_text(100, 30),
                  live_written(114, 14, 30)},
        RoundTrip{"sequence 0: every segment and no sequence line", live_text(0, 30),
                  live_written(std::nullopt, 0, 30)},
        RoundTrip{"short live playlist keeps its sequence", live_text(7, 3), live_written(7, 0, 3)},
        RoundTrip{"byte ranges: without offset, with offset, offset 0",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-BYTERANGE:500\n#EXTINF:4,\nall.ts\n"
                  "#EXT-X-BYTERANGE:700@1500\n#EXTINF:4,\nall.ts\n#EXTINF:4,\n#EXT-X-BYTERANGE:1000@0\nall.ts\n",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-BYTERANGE:500\n#EXTINF:4.0,\n" + BASE +
                      "all.ts\n"
                      "#EXT-X-BYTERANGE:700@1500\n#EXTINF:4.0,\n" +
                      BASE +
                      "all.ts\n"
                      "#EXT-X-BYTERANGE:1000\n#EXTINF:4.0,\n" +
                      BASE + "all.ts"},
        RoundTrip{"maps: written before the first segment of each change only",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MAP:URI=\"init-a.mp4\"\n#EXTINF:4,\na1.m4s\n"
                  "#EXTINF:4,\na2.m4s\n#EXT-X-MAP:URI=\"init-b.mp4\",BYTERANGE=\"720@0\"\n#EXTINF:4,\nb1.m4s\n"
                  "#EXT-X-MAP:URI=\"init-b.mp4\",BYTERANGE=\"720\"\n#EXTINF:4,\nb2.m4s\n"
                  "#EXT-X-MAP:URI=\"init-a.mp4\"\n#EXTINF:4,\na3.m4s\n",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MAP:URI=\"" + BASE + "init-a.mp4\"\n#EXTINF:4.0,\n" + BASE +
                      "a1.m4s\n#EXTINF:4.0,\n" + BASE + "a2.m4s\n#EXT-X-MAP:URI=\"" + BASE +
                      "init-b.mp4\",BYTERANGE=\"720\"\n#EXTINF:4.0,\n" + BASE + "b1.m4s\n#EXTINF:4.0,\n" + BASE +
                      "b2.m4s\n#EXT-X-MAP:URI=\"" + BASE + "init-a.mp4\"\n#EXTINF:4.0,\n" + BASE + "a3.m4s"},
        RoundTrip{"dates to whole seconds with their offsets; discontinuities",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T12:00:00.500Z\n#EXTINF:2,\n"
                  "a.ts\n#EXT-X-DISCONTINUITY\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T14:00:02.999+02:00\n"
                  "#EXTINF:2,\nb.ts\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T06:30:04-05:30\n#EXTINF:2,\nc.ts\n"
                  "#EXT-X-DISCONTINUITY\n#EXTINF:2,\nd.ts\n",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T12:00:00Z\n#EXTINF:2.0,\n" +
                      BASE +
                      "a.ts\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T14:00:02+02:00\n#EXT-X-DISCONTINUITY\n"
                      "#EXTINF:2.0,\n" +
                      BASE +
                      "b.ts\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T06:30:04-05:30\n"
                      "#EXTINF:2.0,\n" +
                      BASE + "c.ts\n#EXT-X-DISCONTINUITY\n#EXTINF:2.0,\n" + BASE + "d.ts"},
        RoundTrip{"keys: kept with their IV and formats, written when they change, NONE when encryption stops",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:1\n"
                  "#EXT-X-KEY:METHOD=AES-128,URI=\"k1.bin?t=1\",IV=0x0000000000000000000000000000000A\n"
                  "#EXTINF:1,\na.ts\n#EXTINF:1,\nb.ts\n#EXT-X-KEY:METHOD=NONE\n#EXTINF:1,\nc.ts\n"
                  "#EXT-X-KEY:METHOD=AES-128,URI=\"https://keys.example/k2\"\n"
                  "#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://x\",KEYFORMAT=\"com.apple.streamingkeydelivery\","
                  "KEYFORMATVERSIONS=\"1\"\n#EXTINF:1,\nd.ts\n#EXT-X-KEY:METHOD=AES-128,URI=\"k3.bin\"\n"
                  "#EXTINF:1,\ne.ts\n",
                  "#EXTM3U\n#EXT-X-TARGETDURATION:1\n"
                  "#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                      BASE +
                      "k1.bin?t=1\",IV=0x0000000000000000000000000000000A\n"
                      "#EXTINF:1.0,\n" +
                      BASE + "a.ts\n#EXTINF:1.0,\n" + BASE +
                      "b.ts\n#EXT-X-KEY:METHOD=NONE\n"
                      "#EXTINF:1.0,\n" +
                      BASE +
                      "c.ts\n#EXT-X-KEY:METHOD=AES-128,URI=\"https://keys.example/k2\"\n"
                      "#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://x\",KEYFORMAT=\"com.apple.streamingkeydelivery\","
                      "KEYFORMATVERSIONS=\"1\"\n#EXTINF:1.0,\n" +
                      BASE +
                      "d.ts\n"
                      "#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://x\",KEYFORMAT=\"com.apple.streamingkeydelivery\","
                      "KEYFORMATVERSIONS=\"1\"\n#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                      BASE +
                      "k3.bin\"\n"
                      "#EXTINF:1.0,\n" +
                      BASE + "e.ts"}));

// Separates what belongs to one segment from what carries over. Date, byte range and discontinuity
// apply to the next segment alone, while the map holds until another one replaces it.
TEST(M3U8, ParsedSegmentsKeepTheirFields) {
  const MediaPlaylist playlist = parse_media_playlist(
      "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:9\n#EXT-X-TARGETDURATION:4\n#EXT-X-MAP:URI=\"init.mp4\",BYTERANGE=\"64@8\"\n"
      "#EXT-X-PROGRAM-DATE-TIME:2024-05-01T14:00:00+02:00\n#EXT-X-BYTERANGE:10@20\n#EXTINF:3.5,A, B\nmedia.mp4\n"
      "#EXT-X-DISCONTINUITY\n#EXT-X-BYTERANGE:30\n#EXTINF:4,\nmedia.mp4\n",
      BASE);
  EXPECT_EQ(playlist.media_sequence, 9);
  EXPECT_FALSE(playlist.version);
  EXPECT_FALSE(playlist.is_endlist);
  // An ASSERT, because the lines below index the vector and must not run on a shorter one.
  ASSERT_EQ(playlist.segments.size(), 2u);
  const MediaSegment& first = playlist.segments[0];
  EXPECT_EQ(first.uri, BASE + "media.mp4");
  EXPECT_EQ(first.duration, 3.5);
  // The title is everything after the first comma, further commas included.
  EXPECT_EQ(first.title, "A, B");
  // The offset of the source is kept, +02:00 being 7200 seconds, so that the date can be written
  // back as it was. The next line checks the instant itself: 14:00 at +02:00 is 12:00 UTC.
  EXPECT_EQ(first.date->offsetFromUtc(), 7200);
  EXPECT_EQ(first.date->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
  // ByteRange holds length first and offset second, in the order of the tag: 10@20 is ten bytes
  // starting at byte 20.
  EXPECT_EQ(first.byte_range, (ByteRange{10, 20}));
  EXPECT_EQ(first.map, (InitMap{BASE + "init.mp4", ByteRange{64, 8}}));
  EXPECT_FALSE(first.discontinuity);
  const MediaSegment& second = playlist.segments[1];
  EXPECT_FALSE(second.date);
  EXPECT_TRUE(second.discontinuity);
  // A range without offset continues after the previous one, here at 20 + 10 = 30, but the parser
  // leaves the offset unset instead of working it out.
  EXPECT_EQ(second.byte_range, (ByteRange{30, std::nullopt}));
  EXPECT_EQ(second.map, first.map);
}

// Durations must survive reading and writing without loss, in plain decimals with a point and
// never an exponent: 6 becomes 6.0 and 1e-7 becomes 0.0000001. The value 10.0 / 3 needs 17 digits,
// so a fixed smaller precision would fail here.
TEST(M3U8, DurationsAreTheShortestTextThatReadsBackWithAPoint) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{6, "6.0"},
               {5.005, "5.005"},
               {0.1, "0.1"},
               {10.0 / 3, "3.3333333333333335"},
               {1e-7, "0.0000001"},
               {0, "0.0"},
               {1e20, "100000000000000000000.0"}};
  for (const auto& c : cases) {
    MediaPlaylist playlist;
    playlist.segments.push_back(MediaSegment{"s.ts", c.seconds, {}, {}, false, {}, {}});
    // Index 2 is the first #EXTINF only because the playlist sets no version, sequence, key or
    // map: just #EXTM3U and the target duration come before it.
    const QString line = write_media_playlist(playlist).split('\n').at(2);
    EXPECT_EQ(line, QStringLiteral("#EXTINF:%1,").arg(c.text));
    // Exact comparison of doubles is intended, since shortest round-trip text has to give back the
    // very same value.
    EXPECT_EQ(parse_media_playlist(write_media_playlist(playlist).toUtf8(), BASE).segments.at(0).duration, c.seconds);
  }
}

// Map and segment URIs are made absolute first and handed to the callback afterwards, so the proxy
// receives full upstream URLs, including those on another host.
TEST(M3U8, RewritingSendsSegmentAndMapUrisThroughTheLocalUrl) {
  const QByteArray source =
      "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MAP:URI=\"init.mp4\"\n#EXTINF:4,\nseg1.m4s\n"
      "#EXTINF:4,\nhttps://other.example/seg2.m4s\n";
  // The base is the playlist's own URL, with a slash inside its query. Resolving has to ignore the
  // query: cutting at the last slash of the whole text would yield a folder ending in token=a/
  // instead of /live/.
  const QString written = rewrite_media_playlist(
      source, "http://cdn.example/live/index.m3u8?token=a/b",
      [](const QString& uri) { return "http://127.0.0.1:9/?url=" + uri; }, local_key);
  EXPECT_EQ(written,
            "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MAP:URI=\"http://127.0.0.1:9/?url=http://cdn.example/live/"
            "init.mp4\"\n#EXTINF:4.0,\nhttp://127.0.0.1:9/?url=http://cdn.example/live/seg1.m4s\n#EXTINF:4.0,\n"
            "http://127.0.0.1:9/?url=https://other.example/seg2.m4s");
}

// Key URIs take the fourth argument and everything else the third, which shows as key= and url= in
// the result. Before c.ts two keys apply at once; only the one without KEYFORMAT is written, as
// the other format is left out. The IV is copied as text, so 0x1F is not padded to 16 bytes, and
// METHOD=NONE still has to appear before d.ts or a player would go on decrypting.
TEST(M3U8, RewritingSendsTheIdentityKeyThroughTheProxyAndLeavesOutKeysOfOtherFormats) {
  const QByteArray source =
      "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:3\n"
      "#EXT-X-KEY:METHOD=AES-128,URI=\"key?token=secret\",IV=0x1F\n#EXTINF:1,\na.ts\n#EXTINF:1,\nb.ts\n"
      "#EXT-X-KEY:METHOD=AES-128,URI=\"next-key\"\n"
      "#EXT-X-KEY:METHOD=AES-128,URI=\"https://drm.example/x\",KEYFORMAT=\"com.example.drm\"\n#EXTINF:1,\nc.ts\n"
      "#EXT-X-KEY:METHOD=NONE\n#EXTINF:1,\nd.ts\n";
  const QString written = rewrite_media_playlist(source, BASE + "index.m3u8", local, local_key);
  EXPECT_EQ(written,
            "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:3\n#EXT-X-TARGETDURATION:1\n"
            "#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                local_key(BASE + "key?token=secret") +
                "\",IV=0x1F\n"
                "#EXTINF:1.0,\n" +
                local(BASE + "a.ts") + "\n#EXTINF:1.0,\n" + local(BASE + "b.ts") +
                "\n"
                "#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                local_key(BASE + "next-key") +
                "\"\n"
                "#EXTINF:1.0,\n" +
                local(BASE + "c.ts") +
                "\n#EXT-X-KEY:METHOD=NONE\n"
                "#EXTINF:1.0,\n" +
                local(BASE + "d.ts"));
}

TEST(M3U8, EncryptionNoPlayerHereDecryptsIsRefusedNamingTheMethodButNeverTheKey) {
  // Each row gives the key lines put between two segments and the method the refusal has to name.
  // AES-128 alone does not decide it: with a foreign KEYFORMAT it is refused too, and the format
  // then becomes part of the name.
  const struct {
    const char* key_lines;
    const char* method;  // empty when playable
  } cases[] = {
      {"", ""},
      {"#EXT-X-KEY:METHOD=AES-128,URI=\"k?token=secret\"\n", ""},
      {"#EXT-X-KEY:METHOD=NONE\n", ""},
      {"#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"k?token=secret\"\n", "SAMPLE-AES"},
      {"#EXT-X-KEY:METHOD=SAMPLE-AES-CTR,URI=\"k?token=secret\",KEYFORMAT=\"urn:uuid:edef8ba9\"\n", "SAMPLE-AES-CTR"},
      {"#EXT-X-KEY:METHOD=AES-128,URI=\"skd://k?token=secret\",KEYFORMAT=\"com.apple.streamingkeydelivery\"\n",
       "AES-128 with a key of format com.apple.streamingkeydelivery"},
      // The DRM key beside an identity key leaves the segments playable.
      {"#EXT-X-KEY:METHOD=AES-128,URI=\"k?token=secret\"\n"
       "#EXT-X-KEY:METHOD=AES-128,URI=\"skd://k\",KEYFORMAT=\"com.apple.streamingkeydelivery\"\n",
       ""},
  };
  for (const auto& c : cases) {
    // A clear segment comes before the key lines, so looking at the first segment alone would not
    // find the encryption.
    const QByteArray text = QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nclear.ts\n") + c.key_lines +
                            "#EXTINF:1,\nlater.ts\n#EXT-X-ENDLIST\n";
    try {
      rewrite_media_playlist(text, BASE + "index.m3u8", local, local_key);
      require_playable(parse_media_playlist(text, BASE));
      // Reached only if neither call threw, so a row that names a method fails here.
      EXPECT_STREQ(c.method, "") << c.key_lines;
    } catch (const UnplayableEncryption& refused) {
      // Also catches a playable row that was refused, because its expected method is empty.
      EXPECT_EQ(refused.method(), c.method) << c.key_lines;
      // The complete message is compared, which proves that no part of the key URI gets into it.
      EXPECT_EQ(std::string(refused.what()), std::string("Cannot play HLS encrypted with ") + c.method);
    }
  }
}

// Session keys announce in the master what the segments will use, so unplayable encryption can be
// refused before a media playlist is read.
TEST(M3U8, MasterPlaylistSessionKeysAreReadAndJudgedLikeSegmentKeys) {
  const QByteArray variants = "#EXT-X-STREAM-INF:BANDWIDTH=1\nv1.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=2\nv2.m3u8\n";
  const MasterPlaylist master = parse_master_playlist(
      "#EXTM3U\n#EXT-X-SESSION-KEY:METHOD=AES-128,URI=\"keys/1?token=secret\",IV=0x01\n"
      "#EXT-X-SESSION-KEY:METHOD=AES-128,URI=\"keys/2\",KEYFORMAT=\"identity\",KEYFORMATVERSIONS=\"1\"\n"
      "#EXT-X-SESSION-KEY:METHOD=NONE\n" +
          variants,
      BASE);
  // Three tags but two keys: METHOD=NONE adds no entry.
  ASSERT_EQ(master.session_keys.size(), 2u);
  // The fields are method, URI, IV, key format and format versions. Missing attributes are empty
  // strings, the URI is made absolute and the IV remains text.
  EXPECT_EQ(master.session_keys[0], (HlsKey{"AES-128", BASE + "keys/1?token=secret", "0x01", "", ""}));
  EXPECT_EQ(master.session_keys[1], (HlsKey{"AES-128", BASE + "keys/2", "", "identity", "1"}));
  EXPECT_EQ(master.variants.size(), 2u);
  // A KEYFORMAT of identity counts the same as none at all, so both keys are playable.
  EXPECT_NO_THROW(require_playable(master));
  EXPECT_THROW(require_playable(parse_master_playlist(
                   "#EXTM3U\n#EXT-X-SESSION-KEY:METHOD=SAMPLE-AES,URI=\"skd://k\"\n" + variants, BASE)),
               UnplayableEncryption);
}

// Attribute lists may not simply be split at commas: the name "English, main" and the two codecs
// each hold a comma inside quotes. A variant's URI is the line following its tag and is resolved
// against the base like that of a rendition.
TEST(M3U8, MasterPlaylistReadsVariantsAndQuotedAttributes) {
  const QByteArray text =
      "#EXTM3U\n#EXT-X-INDEPENDENT-SEGMENTS\n"
      "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aac\",NAME=\"English, main\",DEFAULT=YES,URI=\"audio/en.m3u8\"\n"
      "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aac\",NAME=\"Deutsch\",DEFAULT=NO,URI=\"https://b.example/de.m3u8\"\n"
      "#EXT-X-STREAM-INF:BANDWIDTH=1280000,CODECS=\"avc1.4d401f,mp4a.40.2\",RESOLUTION=1280x720,AUDIO=\"aac\"\n"
      "video/720.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=640000,AUDIO=\"aac\"\nvideo/360.m3u8\n";
  const MasterPlaylist master = parse_master_playlist(text, BASE);
  ASSERT_EQ(master.renditions.size(), 2u);
  EXPECT_EQ(master.renditions[0].name, "English, main");
  EXPECT_EQ(master.renditions[0].uri, BASE + "audio/en.m3u8");
  EXPECT_EQ(master.renditions[0].type, "AUDIO");
  EXPECT_EQ(master.renditions[0].group_id, "aac");
  EXPECT_TRUE(master.renditions[0].is_default);
  EXPECT_EQ(master.renditions[1].uri, "https://b.example/de.m3u8");
  EXPECT_FALSE(master.renditions[1].is_default);
  ASSERT_EQ(master.variants.size(), 2u);
  EXPECT_EQ(master.variants[0].uri, BASE + "video/720.m3u8");
  EXPECT_EQ(master.variants[0].bandwidth, 1280000);
  EXPECT_EQ(master.variants[0].codecs, "avc1.4d401f,mp4a.40.2");
  EXPECT_EQ(master.variants[0].resolution, "1280x720");
  EXPECT_EQ(master.variants[0].audio_group, "aac");
  EXPECT_EQ(master.variants[1].uri, BASE + "video/360.m3u8");

  // The check answers false for a media playlist and also for text that is no playlist, where the
  // parsers would throw.
  EXPECT_TRUE(is_master_playlist(text));
  EXPECT_FALSE(is_master_playlist(live_text(1, 2)));
  EXPECT_FALSE(is_master_playlist("<html>"));
}

// The variant finds its audio through the shared group id "audio". No bandwidth is passed in, and
// the attribute is written as 0; both URLs are used as given.
TEST(M3U8, MuxedMasterText) {
  EXPECT_EQ(write_muxed_master("Audio 1", "http://127.0.0.1:5/?stream_id=a", "http://127.0.0.1:5/?url=v"),
            "#EXTM3U\n#EXT-X-INDEPENDENT-SEGMENTS\n"
            "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"audio\",NAME=\"Audio 1\",DEFAULT=YES,URI=\"http://127.0.0.1:5/"
            "?stream_id=a\"\n#EXT-X-STREAM-INF:BANDWIDTH=0,AUDIO=\"audio\"\nhttp://127.0.0.1:5/?url=v");
}

// The header must be the first thing in the text and a line of its own, so #EXTM3U within HTML,
// after a long line or with a suffix does not count. The last row starts as a valid playlist, so
// only its size, over 17 MiB, can get it rejected.
TEST(M3U8, TextThatIsNoPlaylistIsRejected) {
  const QByteArray huge_line(10 * 1000 * 1000, 'x');
  const QByteArray cases[] = {"",
                              " \n\r\n\n",
                              "#EXTINF:2,\na.ts\n",
                              "<html><body>#EXTM3U</body></html>",
                              "#EXTM3U-NOT\n",
                              huge_line + "\n#EXTM3U\n",
                              live_text(1, 2) + QByteArray(17 * 1024 * 1024, '\n')};
  for (const QByteArray& text : cases) {
    // Only 40 characters go into the failure message, since some rows are megabytes long.
    EXPECT_THROW(parse_media_playlist(text, BASE), M3U8Error) << text.left(40).toStdString();
    EXPECT_THROW(parse_master_playlist(text, BASE), M3U8Error) << text.left(40).toStdString();
  }
}

// Strips BASE by length and without comparing, so it fits only playlists whose segments all lie
// below BASE.
QStringList uris(const MediaPlaylist& playlist) {
  QStringList list;
  for (const MediaSegment& segment : playlist.segments) list << segment.uri.mid(BASE.size());
  return list;
}

// Damage costs as little as possible. A bad URI, title or duration drops that segment, and its
// #EXTINF does not pass on to a later URI. A bad range, date or map is ignored while its segment
// stays, as kept-4.ts shows. The input is about 12 MB, so it also shows that a text of that size
// is still accepted.
TEST(M3U8, UnreadableTagsAndLinesAreSkipped) {
  const QByteArray huge_line(10 * 1000 * 1000, 'x');
  const MediaPlaylist playlist = parse_media_playlist(
      "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:99999999999999999999\n#EXT-X-TARGETDURATION:-4\n#EXT-X-VERSION:4294967296\n"
      "#EXTINF:2,\nkept-1.ts\n#" +
          huge_line +
          "\n#EXTINF:2,\nkept-2.ts\n"
          "#EXTINF:2,\n" +
          QByteArray(2 * 1024 * 1024, 'y') +
          "\n#EXTINF:2,\nkept-3.ts\n"
          "#EXTINF:2,\nbad-\xff\xfe.ts\n#EXTINF:2,title \xc3\x28\nbad-title.ts\n"
          "#EXTINF:1e400,\ninfinite.ts\n#EXTINF:nan,\nnan.ts\n#EXTINF:-1,\nnegative.ts\n"
          "#EXT-X-BYTERANGE:99999999999999999999@1\n#EXT-X-PROGRAM-DATE-TIME:2024-13-45T99:00:00Z\n"
          "#EXT-X-MAP:URI=\"init.mp4\",BYTERANGE=\"1@-2\"\n#EXTINF:2,t\xc3\xa9l\xc3\xa9\nkept-4.ts\nno-extinf.ts\n"
          "#EXT-X-BYTERANGE:9223372036854775807@9223372036854775807\n#EXTINF:2,\nkept-5.ts\n",
      BASE);
  EXPECT_EQ(uris(playlist), QStringList({"kept-1.ts", "kept-2.ts", "kept-3.ts", "kept-4.ts", "kept-5.ts"}));
  // The number has 20 digits and does not fit 64 bits. It is left unset instead of being clamped,
  // just as the version 4294967296, which is 2^32, is below.
  EXPECT_FALSE(playlist.media_sequence);
  EXPECT_FALSE(playlist.version);
  // A negative target duration reads as 0.
  EXPECT_EQ(playlist.target_duration, 0);
  const MediaSegment& fourth = playlist.segments[3];
  EXPECT_EQ(fourth.title, QString::fromUtf8("t\xc3\xa9l\xc3\xa9"));
  EXPECT_FALSE(fourth.byte_range);
  EXPECT_FALSE(fourth.date);
  EXPECT_FALSE(fourth.map);
}

// With four segments more than LIVESTREAM_EDGE the window drops the first four, and adding 4 to
// the largest 64-bit number would overflow. The sequence must stay at that maximum.
TEST(M3U8, TheLargestSequenceNumberIsWrittenWithoutOverflow) {
  const QString written =
      write_media_playlist(parse_media_playlist(live_text(9223372036854775807, LIVESTREAM_EDGE + 4), BASE));
  EXPECT_TRUE(written.contains("\n#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n")) << written.toStdString();
}

// Random damage to a valid playlist: every outcome is a playlist or M3U8Error, and what is written
// reads back to the same text.
TEST(M3U8, MutatedPlaylistsNeitherCrashNorChangeWhenWrittenTwice) {
  // Holds many kinds of tag, including one from master playlists, so that random edits reach many
  // branches of both parsers.
  const QByteArray valid =
      "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-MEDIA-SEQUENCE:41\n#EXT-X-TARGETDURATION:4\n"
      "#EXT-X-MAP:URI=\"init.mp4\",BYTERANGE=\"720@0\"\n#EXT-X-PROGRAM-DATE-TIME:2024-05-01T12:00:00.250+01:00\n"
      "#EXT-X-BYTERANGE:1000@720\n#EXTINF:4.004,first\nmedia.mp4\n#EXT-X-DISCONTINUITY\n#EXT-X-BYTERANGE:800\n"
      "#EXTINF:3.2,\nmedia.mp4\n#EXT-X-KEY:METHOD=AES-128,URI=\"k?t=1\",IV=0x0A,KEYFORMAT=\"identity\"\n"
      "#EXTINF:2,\nnext.ts\n#EXT-X-KEY:METHOD=NONE\n#EXTINF:2,\nlast.ts\n"
      "#EXT-X-STREAM-INF:BANDWIDTH=5,CODECS=\"a,b\"\nv.m3u8\n#EXT-X-ENDLIST\n";
  // Fragments picked to hit edges: separators and open quotes, bytes that break UTF-8, a number
  // beyond 64 bits and 1e309, which is beyond a double.
  const QByteArray pieces[] = {"\n",
                               "#",
                               ":",
                               ",",
                               "@",
                               "\"",
                               "=",
                               "\xff",
                               "\xc3",
                               "#EXTINF:",
                               "#EXT-X-MAP:URI=\"",
                               "#EXT-X-BYTERANGE:",
                               "99999999999999999999",
                               "-1",
                               "1e309",
                               "#EXTM3U\n",
                               "http://",
                               "../",
                               "%",
                               " ",
                               "#EXT-X-KEY:METHOD=",
                               "URI=\""};
  // The fixed seed makes every run try the same texts, so a reported round can be repeated.
  std::mt19937 random(20240501);
  // Gives 0 to n - 1. n must be above 0 because of the division, which is why callers pass size()
  // + 1 for a text that may have become empty.
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 5000; ++round) {
    QByteArray text = valid;
    for (int edits = 1 + below(4); edits > 0; --edits) {
      // May equal the size, which means the very end: inserting there appends and removing does
      // nothing.
      const int at = below(text.size() + 1);
      switch (below(4)) {
        case 0: text.insert(at, pieces[below(static_cast<int>(std::size(pieces)))]); break;
        case 1: text.remove(at, 1 + below(8)); break;
        case 2:
          // The position at the end has no byte to overwrite.
          if (at < text.size()) text[at] = static_cast<char>(below(256));
          break;
        // Copies up to 39 bytes of the text to another place, which yields repeated and
        // half-finished tags.
        default: text.insert(at, text.mid(below(text.size() + 1), below(40))); break;
      }
    }
    try {
      const QString written = write_media_playlist(parse_media_playlist(text, BASE));
      // The first writing may normalize a lot, but its result has to be a fixed point: reading and
      // writing it again changes nothing.
      ASSERT_EQ(write_media_playlist(parse_media_playlist(written.toUtf8(), BASE)), written)
          << "round " << round << ":\n"
          << text.toStdString();
      // The results are not looked at; the calls only have to return or throw M3U8Error.
      parse_master_playlist(text, BASE);
      is_master_playlist(text);
    } catch (const M3U8Error&) {}
  }
}

}  // namespace
