/*
 * Checks how dropped or pasted data turns into a list of URIs, and how a playlist file is picked
 * out of such a list. Both tests run tables of cases over real files in a temporary folder, since
 * whether a path exists decides if it is kept.
 */
#include "model_fixtures.h"
#include "models/mime_uris.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct MimeUrisTest : ::testing::Test {
  QTemporaryDir dir;
  QString file(const QString& name) const {
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("x");
    return path;
  }
  // Builds the path without creating anything; the tests also use it to name a folder before
  // making it.
  QString missing(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

TEST_F(MimeUrisTest, KeepsUrlsAndExistingFilesFromUrlsOrTextLines) {
  const QString clip = file("clip.mp4");
  const QString folder = missing("folder");
  QDir().mkpath(folder);
  const struct {
    const char* what;
    QList<QUrl> urls;
    QString text;
    QStringList expected;
  } cases[] = {
      {"local URLs become paths, others keep their text",
       {QUrl::fromLocalFile(clip), QUrl("https://example.com/v?a=1"), QUrl::fromLocalFile(missing("gone.mp4"))},
       {},
       {clip, "https://example.com/v?a=1"}},
      {"URLs win over text", {QUrl("http://a.example/x")}, "http://b.example/y", {"http://a.example/x"}},
      {"text lines trimmed, empty ones skipped",
       {},
       "  http://a.example/1 \n\n" + clip + "\r\nrtsp://b.example/2\n",
       {"http://a.example/1", clip, "rtsp://b.example/2"}},
      {"a scheme in capitals is no URL, a missing file no file; a folder is kept for its files",
       {},
       "HTTP://a.example/1\n" + folder + "\n" + missing("gone.mp4") + "\nnot a uri\nfoo://x",
       {folder, "foo://x"}},
      {"a dropped folder becomes its path", {QUrl::fromLocalFile(folder)}, {}, {folder}},
      {"nothing", {}, {}, {}},
  };
  for (const auto& c : cases) {
    QMimeData data;
    // Each part is set only when the case has it, so the "nothing" case hands over data with no
    // format at all. The `{}` texts are null strings and are skipped here.
    if (!c.urls.isEmpty()) data.setUrls(c.urls);
    if (!c.text.isNull()) data.setText(c.text);
    EXPECT_EQ(extract_mime_uris(data), c.expected) << c.what;
  }
}

// The extension is matched in any case, so "A.TESL" counts and wins over "b.tesl" by coming first.
// A missing file, a folder named like a playlist and a remote URL are passed over without ending
// the search.
TEST_F(MimeUrisTest, PlaylistIsTheFirstExistingTeslFile) {
  const QString upper = file("A.TESL");
  const QString lower = file("b.tesl");
  const QString clip = file("clip.mp4");
  QDir().mkpath(missing("dir.tesl"));
  const struct {
    QStringList uris;
    std::optional<QString> expected;
  } cases[] = {
      {{clip, upper, lower}, upper},
      {{missing("gone.tesl"), missing("dir.tesl"), "http://a.example/list.tesl", lower}, lower},
      {{clip, "http://a.example/list.tesl"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(get_playlist_path(c.uris), c.expected) << c.uris.join(", ").toStdString();
}

}  // namespace
