// The master playlist written for one variant with the audio and subtitle renditions of its groups.
#include "common/qt_printers.h"
#include "utils/stream_proxy/m3u8.h"

#include <gtest/gtest.h>

namespace {

const QString BASE = QStringLiteral("http://cdn.example/show/");

// Two variants with audio groups of their own, one subtitle group, and a closed-caption rendition
// (in the video itself) that is no playlist to fetch.
const QByteArray MASTER =
    "#EXTM3U\n"
    "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"hi\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,AUTOSELECT=YES,"
    "URI=\"audio/en.m3u8\"\n"
    "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"hi\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,AUTOSELECT=YES,"
    "URI=\"audio/de.m3u8\"\n"
    "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"lo\",NAME=\"English "
    "low\",LANGUAGE=\"en\",DEFAULT=YES,URI=\"audio/en-lo.m3u8\"\n"
    "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"Français\",LANGUAGE=\"fr\",DEFAULT=NO,AUTOSELECT=NO,"
    "FORCED=YES,URI=\"subs/fr.m3u8\"\n"
    "#EXT-X-MEDIA:TYPE=CLOSED-CAPTIONS,GROUP-ID=\"cc\",NAME=\"CC\",INSTREAM-ID=\"CC1\"\n"
    "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\",AUDIO=\"hi\","
    "SUBTITLES=\"subs\",CLOSED-CAPTIONS=\"cc\"\n"
    "video/720.m3u8\n"
    "#EXT-X-STREAM-INF:BANDWIDTH=200000,AUDIO=\"lo\"\n"
    "video/360.m3u8\n";

QString local(const QString& uri) { return QStringLiteral("http://127.0.0.1:9/?url=") + uri; }

// The variant is chosen by its absolute URI, and its AUDIO and SUBTITLES groups decide which
// renditions are written. The "lo" audio is therefore missing from the first result, and so are
// the closed captions together with the variant's reference to them.
TEST(RenditionMaster, OffersEveryRenditionOfTheVariantsGroupsThroughLocalUrls) {
  const MasterPlaylist master = parse_master_playlist(MASTER, BASE);
  // Parsing keeps all renditions, even the caption one without a URI; the selection happens on
  // writing. They stay in source order, which the indexes below rely on.
  ASSERT_EQ(master.renditions.size(), 5u);
  EXPECT_EQ(master.renditions[1].language, "de");
  EXPECT_TRUE(master.renditions[1].is_autoselect);
  EXPECT_TRUE(master.renditions[3].is_forced);
  EXPECT_EQ(master.variants[0].subtitles_group, "subs");

  // The callback gets the whole rendition, whose uri is already absolute. The variant's own URL is
  // passed ready-made as the last argument.
  const auto through_proxy = [](const Rendition& rendition) { return local(rendition.uri); };
  EXPECT_EQ(
      write_rendition_master(master, BASE + "video/720.m3u8", through_proxy, local("v720")),
      QString("#EXTM3U\n#EXT-X-INDEPENDENT-SEGMENTS\n"
              "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"hi\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,AUTOSELECT=YES,"
              "URI=\"" +
              local(BASE + "audio/en.m3u8") +
              "\"\n"
              "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"hi\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,AUTOSELECT=YES,"
              "URI=\"" +
              local(BASE + "audio/de.m3u8") +
              "\"\n"
              "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"Français\",LANGUAGE=\"fr\",DEFAULT=NO,"
              "AUTOSELECT=NO,FORCED=YES,URI=\"" +
              local(BASE + "subs/fr.m3u8") +
              "\"\n"
              "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\","
              "AUDIO=\"hi\",SUBTITLES=\"subs\"\n" +
              local("v720")));

  // The other variant brings only its own group.
  const std::optional<QString> low =
      write_rendition_master(master, BASE + "video/360.m3u8", through_proxy, local("v360"));
  // The optional is dereferenced below, so an empty one has to end the test here.
  ASSERT_TRUE(low);
  EXPECT_TRUE(low->contains("NAME=\"English low\""));
  EXPECT_FALSE(low->contains("Deutsch"));
  EXPECT_FALSE(low->contains("SUBTITLES"));
  // Attributes that the variant lacks, such as RESOLUTION and CODECS, are left out and not written
  // empty.
  EXPECT_TRUE(low->endsWith("#EXT-X-STREAM-INF:BANDWIDTH=200000,AUDIO=\"lo\"\n" + local("v360")));

  // A URI that matches no variant gives an empty optional, not a master without renditions.
  EXPECT_FALSE(write_rendition_master(master, BASE + "video/1080.m3u8", through_proxy, local("x")))
      << "a variant the master does not name";
}

// A carriage return counts as a line end for some readers, so inside a name it becomes a space:
// "x\ry" is written as "x y". The resolution is written without quotes, so one that contains a
// quote must not reach the output as it came.
TEST(RenditionMaster, ValuesFromUpstreamCannotAddLinesOrAttributes) {
  // A name with a carriage return, an unquoted resolution carrying a quote, a group id alone.
  const QByteArray hostile =
      "#EXTM3U\n"
      "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"x\ry\",URI=\"a.m3u8\"\n"
      "#EXT-X-STREAM-INF:BANDWIDTH=1,AUDIO=\"a\",RESOLUTION=1x1\"evil\nv.m3u8\n";
  const MasterPlaylist master = parse_master_playlist(hostile, BASE);
  const std::optional<QString> text = write_rendition_master(
      master, BASE + "v.m3u8", [](const Rendition& r) { return local(r.uri); }, local("v"));
  ASSERT_TRUE(text);
  // The five are the header, the independent-segments tag, one rendition, the variant tag and its
  // URL. Any more would mean that a value had broken out of its line.
  EXPECT_EQ(text->split('\n').size(), 5) << text->toStdString();
  EXPECT_FALSE(text->contains('\r'));
  EXPECT_FALSE(text->contains("evil"));
  EXPECT_TRUE(text->contains("NAME=\"x y\""));
}

}  // namespace
