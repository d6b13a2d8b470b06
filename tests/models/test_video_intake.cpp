/*
 * Checks how texts given to the program turn into videos or into refusals with a reason. A tree of
 * real files is laid out and made the working directory; then each text is taken in alone and
 * afterwards all of them in one call, which must give the same results in the same order. Folders
 * stand for the media files directly inside them, up to a limit.
 */
#include "model_fixtures.h"
#include "models/video_intake.h"
#include "utils/log_capture.h"

#include <gtest/gtest.h>

namespace {

QStringList uris_of(const VideoIntake& intake) {
  QStringList uris;
  for (const Video& video : intake.videos) uris.append(video.uri.text());
  return uris;
}

// Each argument becomes videos, or is refused with its reason; the order of the arguments and of
// the files in a folder is kept.
TEST(VideoIntakeTest, ArgumentsBecomeVideosOrAreRefusedWithTheirReason) {
  MediaDir media;
  // Files and folders must be created before the table below, because its rows hold the paths
  // returned here.
  const QString clip = media.file("clip.mp4");
  const QString gif = media.file("moving.GIF");
  const QString png = media.file("still.png");
  const QString notes = media.file("notes.txt");
  const QString folder = media.folder("folder");
  // Code-point order: capitals first; subfolders, hidden and other files stay out.
  media.file("folder/b.webm");
  media.file("folder/B.mkv");
  media.file("folder/a.mp3");
  media.file("folder/readme.txt");
  media.file("folder/.hidden.mp4");
  // A folder with the name of a media file: it must neither be added as a video nor searched for
  // the file inside it.
  media.folder("folder/sub.mp4");
  media.file("folder/sub.mp4/deep.mp4");
  const QString empty = media.folder("nothing here");
  media.file("nothing here/readme.txt");
  // Makes relative texts such as "still.png" and "folder" resolve into the test folder. They must
  // come out as absolute paths.
  const ScopedWorkingDir cwd(media.dir.path());

  const struct {
    QString text;
    QStringList added;
    // No value means that the text is accepted. In the URL rows, characters outside ASCII become
    // their UTF-8 bytes in percent form: U+00E9 gives %C3%A9 and U+65E5 gives %E6%97%A5. /dev/null
    // exists but is no regular file, so it gets a reason other than NOT_FOUND.
    std::optional<IntakeRefusal> refused;
  } cases[] = {
      {clip, {clip}, {}},
      {gif, {gif}, {}},
      {"still.png", {png}, {}},
      {folder, {media.path("folder/B.mkv"), media.path("folder/a.mp3"), media.path("folder/b.webm")}, {}},
      {"folder", {media.path("folder/B.mkv"), media.path("folder/a.mp3"), media.path("folder/b.webm")}, {}},
      {"http://127.0.0.1:8080/a clip.mp4", {"http://127.0.0.1:8080/a%20clip.mp4"}, {}},
      {QString("https://example.com/caf") + QChar(0xe9) + "/v?q=" + QChar(0x65e5),
       {"https://example.com/caf%C3%A9/v?q=%E6%97%A5"},
       {}},
      {"  https://example.com/x y  ", {"https://example.com/x%20y"}, {}},
      {"https://example.com/plain", {"https://example.com/plain"}, {}},
      {media.path("gone.mp4"), {}, IntakeRefusal::NOT_FOUND},
      {"gone.mp4", {}, IntakeRefusal::NOT_FOUND},
      {"", {}, IntakeRefusal::NOT_FOUND},
      {notes, {}, IntakeRefusal::UNSUPPORTED_FILE},
      {"notes.txt", {}, IntakeRefusal::UNSUPPORTED_FILE},
      {empty, {}, IntakeRefusal::EMPTY_FOLDER},
      {"ftp://example.com/clip.mp4", {}, IntakeRefusal::UNSUPPORTED_URL},
      {"http:// /nothing", {}, IntakeRefusal::UNSUPPORTED_URL},
      {"/dev/null", {}, IntakeRefusal::NOT_A_FILE},
  };
  QStringList all_texts, all_added;
  QList<RefusedText> expected_refused;
  for (const auto& c : cases) {
    // Made anew for each case and before the call, so that the text searched below comes from this
    // case.
    const LogCapture log;
    const VideoIntake intake = take_in_videos({c.text});
    EXPECT_EQ(uris_of(intake), c.added) << c.text.toStdString();
    // ASSERT, because refused[0] is read next and an empty list has no such element.
    ASSERT_EQ(intake.refused.size(), c.refused ? 1 : 0) << c.text.toStdString();
    if (c.refused) {
      EXPECT_EQ(intake.refused[0].text, c.text);
      EXPECT_EQ(intake.refused[0].reason, *c.refused) << c.text.toStdString();
      EXPECT_TRUE(log.text().contains("| Video | WARNING | Not added: '" + c.text + "': " + refusal_text(*c.refused)))
          << log.text().toStdString();
      expected_refused.append({c.text, *c.refused});
    }
    all_texts.append(c.text);
    all_added += c.added;
  }
  // All at once: the same, in order.
  const VideoIntake together = take_in_videos(all_texts);
  // One refused text must not stop the ones after it, and the videos of a folder stay together at
  // the folder's place in the list.
  EXPECT_EQ(uris_of(together), all_added);
  ASSERT_EQ(together.refused.size(), expected_refused.size());
  for (int i = 0; i < expected_refused.size(); ++i) EXPECT_EQ(together.refused[i].text, expected_refused[i].text);
}

TEST(VideoIntakeTest, AHugeFolderGivesABoundedNumberOfVideos) {
  MediaDir media;
  media.folder("many");
  // Padding to four digits makes the order of the names that of the numbers, so "0000.mp4" is
  // certain to come first.
  for (int i = 0; i < 1100; ++i) media.file(QString("many/%1.mp4").arg(i, 4, 10, QChar('0')));
  const ScopedQuietLog quiet;
  const VideoIntake intake = take_in_videos({media.path("many")});
  // 1100 files are on offer and 1000 are taken. The other 100 are left out without an entry in the
  // list of refusals, as the last check shows.
  ASSERT_EQ(intake.videos.size(), 1000);
  EXPECT_EQ(intake.videos.first().uri.text(), media.path("many/0000.mp4"));
  EXPECT_TRUE(intake.refused.isEmpty());
}

}  // namespace
