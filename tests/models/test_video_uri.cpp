/*
 * Checks which texts count as the address of a video: a URL with an accepted scheme and host, or
 * the absolute path of an existing media file. Parsing returns an optional and, if a list is
 * passed, appends a coded issue for what failed; the tests compare these codes. The combined type
 * tries the URL first and the path second, and on failure reports both reasons.
 * filter_video_uris() builds on this, joins relative paths to the working directory and leaves out
 * what remains invalid.
 */
#include "model_fixtures.h"
#include "models/media_extensions.h"
#include "models/video.h"
#include "models/video_uri.h"
#include "utils/log_capture.h"

#include <QFileInfo>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Reduces issues to their codes in order, so that tests do not depend on the wording of messages.
QStringList codes(const ValidationIssues& issues) {
  QStringList out;
  for (const ValidationIssue& issue : issues) out.append(issue.code);
  return out;
}

TEST(VideoURLTest, AcceptsStreamingSchemesWithAHost) {
  const struct {
    const char* text;
    const char* stored;
    const char* scheme;
    const char* host;
  } cases[] = {
      {"http://example.com/v.mp4", "http://example.com/v.mp4", "http", "example.com"},
      {"  https://example.com/watch?v=1#t  ", "https://example.com/watch?v=1#t", "https", "example.com"},
      {"HTTPS://Example.com", "HTTPS://Example.com", "HTTPS", "Example.com"},
      {"rtsp://user:pw@10.0.0.1:554/live", "rtsp://user:pw@10.0.0.1:554/live", "rtsp", "10.0.0.1"},
      {"udp://@239.0.0.1:1234", "udp://@239.0.0.1:1234", "udp", "239.0.0.1"},
      {"rtp://[ff02::1]:5004", "rtp://[ff02::1]:5004", "rtp", "[ff02::1]"},
      {"mms://media.example.org", "mms://media.example.org", "mms", "media.example.org"},
      {"mmsh://localhost:8080", "mmsh://localhost:8080", "mmsh", "localhost"},
      {"http://bücher.example/video", "http://bücher.example/video", "http", "bücher.example"},
  };
  for (const auto& c : cases) {
    // The table holds UTF-8 bytes, and the host with ü must be decoded before it is parsed and
    // again before it is compared.
    const auto url = VideoURL::parse(QString::fromUtf8(c.text));
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->text(), QString::fromUtf8(c.stored));
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), QString::fromUtf8(c.host));
  }
}

// The installed live-stream extractor is asked which forms its plug-ins take; those URLs are
// valid and resolved by it, and the host checked is that of the URL they wrap.
TEST(VideoURLTest, TheLiveStreamExtractorsOwnFormsAreAcceptedAsItAdvertisesThem) {
  // The exact list is expected, so an extractor with a changed set of forms fails here first and
  // explains the failures below.
  EXPECT_EQ(live_extractor_url_schemes(), (QStringList{"dash", "hls", "hlsvariant", "httpstream"}));
  const struct {
    const char* text;
    const char* host;  // nullptr: refused
  } cases[] = {
      {"hls://http://127.0.0.1:8080/live/master.m3u8", "127.0.0.1"},
      {"hlsvariant://https://cdn.example/v.m3u8", "cdn.example"},
      {"httpstream://http://cdn.example/v.mp4", "cdn.example"},
      {"dash://http://[::1]:8000/manifest.mpd", "[::1]"},
      {"DASH://cdn.example/manifest.mpd", "cdn.example"},
      {"hls://", nullptr},
      {"hls://http://", nullptr},
      {"rtmp://cdn.example/live", nullptr},
      {"ftp://cdn.example/a.m3u8", nullptr},
  };
  for (const auto& c : cases) {
    const auto url = VideoURL::parse(c.text);
    ASSERT_EQ(url.has_value(), c.host != nullptr) << c.text;
    if (!url) continue;
    EXPECT_EQ(url->host(), c.host) << c.text;
    // A scheme keeps its case when stored, so this lookup has to accept "DASH" as well as "dash".
    EXPECT_TRUE(is_live_extractor_url_scheme(url->scheme())) << c.text;
  }
  // The player's own schemes stay the player's.
  for (const char* scheme : {"http", "https", "rtsp", "udp"}) EXPECT_FALSE(is_live_extractor_url_scheme(scheme));
}

// Each text must fail with exactly one code, so parsing stops at the first kind of problem. A
// blank inside the host is an error of syntax, while a "$" there is one of the host. 99999 lies
// above 65535, the highest port.
TEST(VideoURLTest, RejectsWithTheFailedCheck) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"ftp://example.com/a.mp4", "url.scheme"},
      {"file:///tmp/a.mp4", "url.scheme"},
      {"example.com/video", "url.scheme"},
      {"://example.com", "url.scheme"},
      {"udp://:1234", "url.host"},
      {"udp://@:1234", "url.host"},
      {"http://", "url.host"},
      {"http://exa$mple.com", "url.host"},
      {"http://a..b", "url.host"},
      {"http://[zz::1]/", "url.host"},
      {"http://exa mple.com", "url.syntax"},
      {"http://example.com/a\tb", "url.syntax"},
      {"http://example.com:99999", "url.port"},
      {"http://example.com:port", "url.port"},
  };
  for (const auto& c : cases) {
    // A new list for each case, since parse() adds to what it is given and earlier codes would
    // spoil the comparison.
    ValidationIssues issues;
    EXPECT_FALSE(VideoURL::parse(c.text, &issues)) << c.text;
    EXPECT_EQ(codes(issues), QStringList{c.code}) << c.text;
  }
}

TEST(VideoURLTest, LengthLimitIs2083Characters) {
  const QString head = QStringLiteral("http://example.com/");
  // The head has 19 characters and the filling makes up the rest, so the text has exactly the
  // permitted length. One more letter, tried below, must be refused.
  const QString longest = head + QString(MAX_URL_LENGTH - head.size(), 'a');
  EXPECT_TRUE(VideoURL::parse(longest));
  // Surrounding white space does not count.
  EXPECT_TRUE(VideoURL::parse("  " + longest + "\n"));
  ValidationIssues issues;
  EXPECT_FALSE(VideoURL::parse(longest + "a", &issues));
  EXPECT_EQ(codes(issues), QStringList{"url.too_long"});
}

// The extension is matched without regard to case, and a hyphen inside it, as in "dvr-ms", belongs
// to it.
TEST(AbsoluteFilePathTest, AcceptsExistingMediaFilesOnly) {
  MediaDir media;
  const QString clip = media.file("clip.mp4");
  const QString upper = media.file("movie.MKV");
  const auto path = AbsoluteFilePath::parse(clip);
  ASSERT_TRUE(path);
  // Paths are stored with the separators of the platform, so the expected text is converted the
  // same way.
  EXPECT_EQ(path->path(), QDir::toNativeSeparators(clip));
  EXPECT_EQ(path->file_name(), "clip.mp4");
  EXPECT_TRUE(AbsoluteFilePath::parse(upper));
  EXPECT_TRUE(AbsoluteFilePath::parse(media.file("sound.dvr-ms")));
}

TEST(AbsoluteFilePathTest, EachFailureHasItsCodeAndTheTwoCodedMessagesAreExact) {
  MediaDir media;
  const QString no_ext = media.file("movie");
  // A file called just "mp4" has no dot and therefore no extension, even though its name is a
  // supported one.
  const QString bare_ext_name = media.file("mp4");
  const QString text = media.file("clip.txt");
  const QString folder = media.folder("x.mp4");
  // Exists in the working directory set below, so the relative case can fail for one reason alone:
  // it is not absolute.
  media.file("relative.mp4");
  const ScopedWorkingDir cwd(media.dir.path());

  const struct {
    QString text;
    const char* code;
    // Left empty where the wording is not fixed by this test. The row with QChar(0) puts a null
    // character behind the path of an existing file: a C function would stop there and find the
    // file, so the text must be refused as a whole.
    QString message;
  } cases[] = {
      {no_ext, "path.ext_not_supported", QStringLiteral("path extension \"%1\" is not supported").arg(no_ext)},
      {bare_ext_name, "path.ext_not_supported", {}},
      {text, "path.ext_not_supported", QStringLiteral("path extension \"%1\" is not supported").arg(text)},
      {"relative.mp4", "path.not_absolute", QStringLiteral("path \"relative.mp4\" is not absolute")},
      {folder, "path.not_a_file", {}},
      {media.path("missing.mp4"), "path.not_exists", {}},
      {media.path("relative.mp4") + QChar(0) + "x", "path.not_exists", {}},
      {"", "path.not_exists", {}},
  };
  for (const auto& c : cases) {
    ValidationIssues issues;
    EXPECT_FALSE(AbsoluteFilePath::parse(c.text, &issues)) << c.text.toStdString();
    // One issue per text means that the checks end at the first failure. The folder "x.mp4" has a
    // supported extension and so gets as far as the check for a regular file.
    ASSERT_EQ(issues.size(), 1) << c.text.toStdString();
    EXPECT_EQ(issues[0].code, c.code) << c.text.toStdString();
    if (!c.message.isEmpty()) { EXPECT_EQ(issues[0].message, c.message); }
  }
}

// The URL's reason comes first and the path's second, because a text that is neither gives no hint
// which of the two was meant. parse() reports failure through an absent value, from_text() by
// throwing.
TEST(VideoURITest, TriesURLThenPathAndListsBothReasonsOnFailure) {
  MediaDir media;
  const QString clip = media.file("clip.webm");

  const auto url = VideoURI::parse("http://example.com/clip.webm");
  ASSERT_TRUE(url);
  EXPECT_TRUE(url->is_url());
  EXPECT_EQ(url->name(), "http://example.com/clip.webm");

  const auto path = VideoURI::parse(clip);
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->is_path());
  EXPECT_EQ(path->text(), QDir::toNativeSeparators(clip));
  EXPECT_EQ(path->name(), "clip.webm");

  ValidationIssues issues;
  EXPECT_FALSE(VideoURI::parse("ftp://example.com/clip.webm", &issues));
  EXPECT_EQ(codes(issues), (QStringList{"url.scheme", "path.not_exists"}));

  EXPECT_TRUE(is_valid_video_uri(clip));
  EXPECT_TRUE(is_valid_video_uri("rtsp://cam.local/stream"));
  EXPECT_FALSE(is_valid_video_uri(media.path("gone.mp4")));
  EXPECT_THROW(VideoURI::from_text("nothing"), ValidationError);
  EXPECT_TRUE(VideoURI().is_empty());
}

// 56 audio and 64 video extensions make 120, less the two found in both sets, which gives 118.
// Adding an extension means changing these numbers as well.
TEST(MediaExtensionsTest, SetsAreLowerCaseWithTheirUnion) {
  EXPECT_EQ(SUPPORTED_AUDIO_EXT.size(), 56);
  EXPECT_EQ(SUPPORTED_VIDEO_EXT.size(), 64);
  EXPECT_EQ(SUPPORTED_MEDIA_EXT.size(), 118);
  EXPECT_EQ(SUPPORTED_AUDIO_EXT & SUPPORTED_VIDEO_EXT, (QSet<QString>{"mp2", "ogg"}));
  EXPECT_EQ(SUPPORTED_MEDIA_EXT, SUPPORTED_AUDIO_EXT + SUPPORTED_VIDEO_EXT);
  for (const QString& ext : SUPPORTED_MEDIA_EXT) {
    // The sets hold lower case without a dot, so a caller must bring an extension into this form
    // before looking it up.
    EXPECT_EQ(ext, ext.toLower());
    EXPECT_FALSE(ext.startsWith('.'));
  }
  for (const char* ext : {"opus", "flac", "3ga", "xm"}) EXPECT_TRUE(SUPPORTED_AUDIO_EXT.contains(ext)) << ext;
  for (const char* ext : {"mkv", "dvr-ms", "xesc", "m2ts"}) EXPECT_TRUE(SUPPORTED_VIDEO_EXT.contains(ext)) << ext;
}

TEST(FilterVideoUrisTest, KeepsValidTextsInOrderAndRetriesRelativePaths) {
  MediaDir media;
  const QString absolute = media.file("abs.mp3");
  media.file("clip.mp4");
  media.file("clip.txt");
  media.folder("x.mp4");
  // The folder must exist for "./sub/../clip.mp4" to lead to a file. The file inside it is not
  // passed in and must not turn up in the result.
  media.folder("sub");
  media.file("sub/inner.ogg");
  const ScopedWorkingDir cwd(media.dir.path());
  // Read after the change of directory. The system may spell this path differently from the test
  // folder's own, for instance through a symbolic link, and relative names are joined to this one.
  const QString here = QDir::currentPath();

  // Four of the nine texts remain. The text file, the folder named like a video, the ftp URL, the
  // missing file and the last entry are dropped without an exception.
  const QList<Video> videos = filter_video_uris({
      "clip.mp4",
      "clip.txt",
      "x.mp4",
      "ftp://example.com/clip.mp4",
      "https://example.com/v",
      absolute,
      "./sub/../clip.mp4",
      "missing.mp4",
      "",
  });
  QStringList uris;
  for (const Video& video : videos) uris.append(video.uri.text());
  EXPECT_EQ(uris, (QStringList{QDir::toNativeSeparators(here + "/clip.mp4"), "https://example.com/v",
                               QDir::toNativeSeparators(absolute),
                               // Joined, not resolved.
                               QDir::toNativeSeparators(here + "/./sub/../clip.mp4")}));
  ASSERT_EQ(videos.size(), 4);
  // The first and the last result are the same file written in two ways. Both are kept, each as a
  // record with its own id, so duplicates are not merged.
  EXPECT_NE(videos[0].id, videos[3].id);
  EXPECT_TRUE(videos[0].is_local_file());
}

TEST(FilterVideoUrisTest, AMediaFileWhoseNameHoldsALineBreakIsRefusedAndLogged) {
  MediaDir media;
  const QString first = media.file("first.mp4");
  const QString broken = media.file("two\nlines.mp4");
  const QString last = media.file("last.mp4");
  // Not all file systems allow a line break in a name. Without this stop the file would be refused
  // merely for not existing, and the test would pass for the wrong reason.
  ASSERT_TRUE(QFileInfo(broken).isFile()) << "the file system refused the name";

  // Has to exist before the call whose message it is to catch.
  const LogCapture log;
  const QList<Video> videos = filter_video_uris({first, broken, last});
  // The files on either side of the refused one are still added, in order.
  ASSERT_EQ(videos.size(), 2);
  EXPECT_EQ(videos[0].uri.text(), first);
  EXPECT_EQ(videos[1].uri.text(), last);
  EXPECT_TRUE(log.text().contains(" | Video | ERROR | Failed to add video '" + broken + "'\n"))
      << log.text().toStdString();

  // Every other way in refuses it too: a record from JSON (drag data) and a relative name.
  EXPECT_THROW(Video::from_json(QJsonObject{{"uri", broken}}), ValidationError);
  const ScopedWorkingDir cwd(media.dir.path());
  EXPECT_TRUE(filter_video_uris({"two\nlines.mp4"}).isEmpty());
  // The other line breaks of the playlist format as well.
  for (const QString& name : {QString("cr\rname.mp4"), QString("sep") + QChar(0x2028) + "name.mp4"}) {
    ValidationIssues issues;
    // The file is created right here, so its existence and extension are in order and the line
    // break is what remains to object to.
    EXPECT_FALSE(AbsoluteFilePath::parse(media.file(name), &issues));
    // Stops before last() is called, which must not happen on an empty list.
    ASSERT_FALSE(issues.isEmpty());
    EXPECT_EQ(issues.last().code, "path.line_break");
  }
}

}  // namespace
