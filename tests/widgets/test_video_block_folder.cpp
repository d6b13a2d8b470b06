/*
 * Checks how playback moves from one file of a folder to another. The first tests call the file
 * functions on a temporary folder: the sorted list of siblings, steps that wrap around, shuffled
 * steps, and an empty result where there is no step to take. The later ones load a record into a
 * block and change its file by command, or by reporting a time close to the end, then look at what
 * the record keeps, what is reset and what a failure shows. There, frame_options gains an entry
 * for each player frame made, so its size tells a new frame from a reused one.
 */
#include "video_block_fixture.h"

#include "utils/file_walk.h"

#include <set>

namespace {

class FolderWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listing has to leave out "notes.txt", the bare ".mp4", "noext", the name with a line
    // break, and the folder that is named like a clip.
    for (const char* name :
         {"b.mp4", "a.mp4", "C.mkv", "d.MP3", "notes.txt", ".mp4", "noext", "é.webm", "two\nlines.mp4"})
      touch(name);
    QDir(dir.path()).mkdir("folder.mp4");
  }
  void touch(const QString& name) {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
  }
  // Results are compared as whole strings, so the expected paths need the native separators too.
  QString path(const QString& name) const { return QDir::toNativeSeparators(QDir(dir.path()).filePath(name)); }

  QTemporaryDir dir;
};

TEST_F(FolderWalk, SiblingsAreTheMediaFilesInCodePointOrder) {
  // Upper case sorts first: "C" is 67, "a" 97, "d" 100 and "é" 233.
  EXPECT_EQ(sibling_media_files(path("a.mp4")),
            QStringList({path("C.mkv"), path("a.mp4"), path("b.mp4"), path("d.MP3"), path("é.webm")}));
}

TEST_F(FolderWalk, StepsWrapAroundAtBothEnds) {
  const struct {
    const char* from;
    const char* next;
    const char* previous;
  } cases[] = {{"C.mkv", "a.mp4", "é.webm"}, {"b.mp4", "d.MP3", "a.mp4"}, {"é.webm", "C.mkv", "d.MP3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(next_video_file(path(c.from)), path(c.next)) << c.from;
    EXPECT_EQ(previous_video_file(path(c.from)), path(c.previous)) << c.from;
  }
}

TEST_F(FolderWalk, AShuffledStepReachesEveryOtherFileAndNeverStays) {
  std::set<QString> seen;
  // With four files to choose from evenly, the chance that 300 draws miss a given one is 0.75 to
  // the power of 300, about 1 in 10^37.
  for (int i = 0; i < 300; ++i) {
    const std::optional<QString> next = next_video_file(path("b.mp4"), true);
    ASSERT_TRUE(next);
    ASSERT_NE(*next, path("b.mp4"));
    seen.insert(*next);
  }
  EXPECT_EQ(seen, std::set<QString>({path("C.mkv"), path("a.mp4"), path("d.MP3"), path("é.webm")}));
}

TEST_F(FolderWalk, FilesOutsideTheListAndVanishedFoldersGiveNothing) {
  // This file exists but is no media file, so it has no place in the list to step from.
  EXPECT_FALSE(next_video_file(path("notes.txt")));
  EXPECT_FALSE(previous_video_file(path("gone.mp4")));
  EXPECT_FALSE(next_video_file(path("missing/x.mp4")));
  EXPECT_FALSE(next_video_file("x.mp4"));
  const QString a = path("a.mp4");
  ASSERT_TRUE(dir.remove());
  EXPECT_FALSE(next_video_file(a, true));
}

TEST(FolderWalkAlone, TheOnlyFileFollowsItself) {
  QTemporaryDir dir;
  const QString only = QDir::toNativeSeparators(QDir(dir.path()).filePath("only.mp4"));
  QFile file(only);
  file.open(QIODevice::WriteOnly);
  file.close();
  EXPECT_EQ(next_video_file(only), only);
  // A shuffled step leaves out the current file only when there is another to go to.
  EXPECT_EQ(next_video_file(only, true), only);
  EXPECT_EQ(previous_video_file(only), only);
}

class VideoBlockFolder : public VideoBlockTest {
 protected:
  // A record in a folder of three clips, paused, with the settings a switch must keep.
  Video in_folder(const QString& name, VideoRepeat repeat = VideoRepeat::SINGLE_FILE) {
    // In code point order the clips run one, three, two, so "two.mp4" is the last and a step on
    // from it wraps to "one.mp4".
    for (const char* file : {"one.mp4", "three.mkv", "two.mp4"}) media_file(file);
    Video video = local_video(name);
    video.repeat_mode = repeat;
    video.rate = 1.5;
    video.volume = 0.4;
    video.title = QStringLiteral("Renamed");
    return video;
  }
  QString path(const QString& name) const { return QDir::toNativeSeparators(QDir(media_dir.path()).filePath(name)); }
};

TEST_F(VideoBlockFolder, TheFolderModeMovesOnAtTheDefaultEndKeepingTheOtherSettings) {
  Video video = in_folder("two.mp4", VideoRepeat::DIR);
  video.loop_start = 10000;
  video.current_position = 50000;
  VideoBlock* block = loaded_block(video);
  QSignalSpy loads(block, &VideoBlock::load_video);
  QSignalSpy starts(block, &VideoBlock::loop_start_change);

  // The clip is 100000 ms long and the record has no loop end, so 400 ms before the end already
  // counts as reaching it.
  Q_EMIT block->video_driver()->time_changed(99600);

  ASSERT_EQ(loads.count(), 1);
  EXPECT_EQ(loads.at(0).at(0).value<MediaInput>().uri, path("one.mp4")) << "the last file is followed by the first";
  const Video& now = *block->video_params();
  EXPECT_EQ(now.uri.text(), path("one.mp4"));
  EXPECT_EQ(now.id, video.id);
  // The loop start of 10000 belonged to the old file; it is cleared, and the signal reports 0.
  EXPECT_FALSE(now.loop_start);
  EXPECT_DOUBLE_EQ(starts.first().at(0).toDouble(), 0.0);
  EXPECT_FALSE(now.is_paused);
  EXPECT_DOUBLE_EQ(now.rate, 1.5);
  EXPECT_DOUBLE_EQ(now.volume, 0.4);
  EXPECT_EQ(frame_options.size(), 2) << "a new frame for the new file";
  EXPECT_TRUE(block->is_video_initialized());
  EXPECT_EQ(block->title(), QString("Renamed")) << "a title of the record's own stays";
}

TEST_F(VideoBlockFolder, NextAndPreviousWalkTheFolderAndShowTheNewFileName) {
  Video video = in_folder("one.mp4");
  video.title.reset();
  VideoBlock* block = loaded_block(video);
  // The steps go from one back to two by wrapping, then on to one and to three.
  block->previous_video();
  EXPECT_EQ(block->video_params()->uri.text(), path("two.mp4"));
  EXPECT_EQ(block->title(), QString("two.mp4"));
  block->next_video();
  block->next_video();
  EXPECT_EQ(block->video_params()->uri.text(), path("three.mkv"));
  EXPECT_EQ(block->overlay()->title_label()->text(), "three.mkv");
}

TEST_F(VideoBlockFolder, AShuffleInAFolderOfOneRestartsAtTheLoopStart) {
  Video video = local_video("alone.mp4");
  video.loop_start = 20000;
  VideoBlock* block = loaded_block(video);
  // Moves away from the loop start, so that the return to 20000 can be seen.
  block->seek(60000);
  block->shuffle_video();
  EXPECT_EQ(block->time(), 20000);
  EXPECT_EQ(frame_options.size(), 1);
}

TEST_F(VideoBlockFolder, AVanishedFileOrFolderEndsInTheErrorState) {
  for (const bool whole_folder : {false, true}) {
    VideoBlock* block = loaded_block(in_folder("two.mp4"));
    if (whole_folder) ASSERT_TRUE(QDir(media_dir.path()).removeRecursively());
    else ASSERT_TRUE(QFile::remove(path("two.mp4")));
    block->next_video();
    EXPECT_EQ(block->video_status()->icon(), "error") << whole_folder;
    EXPECT_EQ(block->video_status()->status_text(), "Failed to load media: two.mp4") << whole_folder;
    EXPECT_FALSE(block->is_video_initialized()) << whole_folder;
    // Puts the folder back if this pass removed it; where it still exists, mkpath simply succeeds.
    ASSERT_TRUE(QDir().mkpath(media_dir.path()));
  }
}

TEST_F(VideoBlockFolder, FolderCommandsIgnoreBlocksThatAreNoLocalFile) {
  Video video = url_video("rtsp://example.com/cam");
  video.repeat_mode = VideoRepeat::DIR_SHUFFLE;
  VideoBlock* block = loaded_block(video);
  QSignalSpy loads(block, &VideoBlock::load_video);
  block->next_video();
  block->previous_video();
  // For a local file in a folder mode a time this close to the end would load another file; here
  // it is only taken as the current time.
  Q_EMIT block->video_driver()->time_changed(99900);
  EXPECT_EQ(loads.count(), 0);
  EXPECT_EQ(block->time(), 99900);
  EXPECT_TRUE(block->is_video_initialized());
}

}  // namespace
