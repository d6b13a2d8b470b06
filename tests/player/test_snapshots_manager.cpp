/*
 * Saves numbered snapshots of the grid, disturbs the grid, loads them back and compares order,
 * positions and loops. Snapshots are checked both live and after a trip through a playlist file,
 * where they travel in the line starting with "#P:". A load matches videos by id, so a test keeps
 * the saved records and compares ids and fields one by one. The refusal and failed-block tests
 * look at what must stay untouched, and take their reference copy after the last seek so that a
 * partial restore would show.
 */
#include "player/managers/dialogs_manager.h"
#include "player/managers/snapshots_manager.h"
#include "player_fixture.h"
#include "vlc_player/video_driver.h"
#include "widgets/video_frame_vlc.h"

#include <QSignalSpy>

namespace {

struct SnapshotsTest : PlayerFixture {
  QSignalSpy* warnings = nullptr;
  SnapshotsTest() {
    Settings::instance().set("playlist/track_changes", false);
    // Created in the body because the manager is reached through the player, which the base
    // fixture has built by then.
    warnings = new QSignalSpy(snapshots(), &SnapshotsManager::warning);
    // Warnings are checked on the signal, not answered in a box.
    QObject::disconnect(snapshots(), &SnapshotsManager::warning, player->manager<DialogsManager>(), nullptr);
  }
  // This body runs before the base fixture is torn down, so the spy goes while the manager it
  // watches still exists.
  ~SnapshotsTest() override { delete warnings; }

  SnapshotsManager* snapshots() const { return player->manager<SnapshotsManager>(); }
  VideoBlocks& collection() const { return *player->context().video_blocks; }

  // Paused clips, so that positions stay where the test puts them.
  void add_paused_videos(int count) {
    QList<Video> list = videos(count);
    for (Video& video : list) video.is_paused = true;
    blocks_manager()->add_videos(list);
    // Seeks and loops set by a test come after this wait, once the blocks have finished loading.
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  }
  // Gives the first line starting with "#P:", or an empty string if the file does not open or has
  // no such line. Two empty results compare equal, so a caller should also check that one of them
  // has content.
  QString playlist_line(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n'))
      if (line.startsWith("#P:")) return QString::fromUtf8(line);
    return {};
  }
  QList<QUuid> order() const {
    QList<QUuid> ids;
    for (const Video& video : blocks().videos()) ids.append(video.id);
    return ids;
  }
};

TEST_F(SnapshotsTest, ASnapshotSurvivesAPlaylistRoundTripAndRestoresOrderPositionsAndLoops) {
  add_paused_videos(3);
  // The swap changes the collection alone; the reload then lays the grid out in the new order. The
  // snapshot is thus taken from an order that differs from the one the videos were added in.
  collection().swap(blocks().at(0), blocks().at(2));
  grid()->reload_video_grid();
  blocks().at(1)->seek(30000);
  blocks().at(2)->set_loop_start_time(10000);
  blocks().at(2)->set_loop_end_time(20000);
  command("save_snapshot", {3});
  const QList<Video> saved = blocks().videos();

  // Reopened clips stay paused, so their positions hold still too.
  Settings::instance().set("playlist/save_state", true);
  const QString path = QDir(media.path()).filePath("grid.tesl");
  save_as(path);
  ASSERT_TRUE(QFile::exists(path));
  // Closing drops the snapshot from memory, so the one found after reopening can have come only
  // from the file.
  command("close_playlist");
  ASSERT_TRUE(blocks().isEmpty());
  EXPECT_FALSE(command("is_snapshot_exists", {3}).toBool());

  playlist()->load_playlist_file(path);
  ASSERT_EQ(blocks().size(), 3);
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  ASSERT_TRUE(command("is_snapshot_exists", {3}).toBool());
  // Move away from the snapshot: another order, position and loop.
  collection().swap(blocks().at(0), blocks().at(1));
  // After the swap this is the block saved at index 1, so it now differs in both place and
  // position: 70000 instead of the saved 30000.
  blocks().at(0)->seek(70000);
  blocks().at(2)->reset_loop();

  command("load_snapshot", {3});
  EXPECT_EQ(order(), QList<QUuid>({saved[0].id, saved[1].id, saved[2].id}));
  for (int i = 0; i < 3; ++i) {
    const Video& now = *blocks().at(i)->video_params();
    EXPECT_EQ(now.current_position, saved[i].current_position) << i;
    EXPECT_EQ(now.loop_start, saved[i].loop_start) << i;
    EXPECT_EQ(now.loop_end, saved[i].loop_end) << i;
  }
  // The loop above compares records; these two ask the blocks themselves, so a load that updated
  // just the records would fail here.
  EXPECT_EQ(blocks().at(1)->time(), 30000);
  EXPECT_EQ(blocks().at(2)->loop_end(), 20000);
  EXPECT_TRUE(warnings->isEmpty());

  // A video added makes the snapshots meaningless.
  blocks_manager()->add_videos(videos(1));
  EXPECT_FALSE(command("is_snapshot_exists", {3}).toBool());
}

TEST_F(SnapshotsTest, APlaylistOpenedAndSavedAgainKeepsItsSnapshotsByteForByte) {
  Playlist written;
  written.videos = videos(2);
  written.videos[0].loop_start = 1000;
  written.videos[1].title = QStringLiteral("second");
  written.snapshots.insert(0, Snapshot{written.grid_state, written.videos});
  // Slot 7 differs from slot 0 in grid state and in video order, and the numbers leave a gap, so
  // neither contents nor keys can be mixed up unnoticed.
  written.snapshots.insert(7,
                           Snapshot{GridState{GridMode::AUTO_COLS, false, 4}, {written.videos[1], written.videos[0]}});
  const QString path = QDir(media.path()).filePath("first.tesl");
  written.save(path);

  playlist()->load_playlist_file(path);
  ASSERT_EQ(blocks().size(), 2);
  const QString again = QDir(media.path()).filePath("again.tesl");
  save_as(again);
  // Proves that the line was found and holds slot 7, without which the comparison below could pass
  // on two empty strings.
  EXPECT_TRUE(playlist_line(path).contains("\"7\": {\"grid_state\": {\"mode\": \"auto_cols\""));
  EXPECT_EQ(playlist_line(again).toStdString(), playlist_line(path).toStdString());
}

// A snapshot that names other videos than the grid's is refused, whatever the mismatch.
TEST_F(SnapshotsTest, ASnapshotForOtherVideosWarnsAndChangesNothing) {
  add_paused_videos(3);
  command("save_snapshot", {1});
  const Snapshot good = snapshots()->snapshots().value(1);
  blocks().at(0)->seek(50000);
  // Taken after the seek to 50000, while the snapshot holds the earlier position. A load that
  // restored anything before refusing would change this list.
  const QList<Video> before = blocks().videos();
  QSignalSpy grid_loads(snapshots(), &SnapshotsManager::grid_state_loaded);

  // The unknown and the duplicate id keep the count at three, so comparing lengths would not catch
  // them; the other two cases give two and four videos.
  const struct {
    const char* name;
    std::function<void(QList<Video>&)> edit;
  } cases[] = {
      {"unknown id", [](QList<Video>& v) { v[1].id = QUuid::createUuid(); }},
      {"missing id", [](QList<Video>& v) { v.removeAt(2); }},
      {"duplicate id", [](QList<Video>& v) { v[2] = v[0]; }},
      {"extra id",
       [](QList<Video>& v) {
         v.append(v[0]);
         v.last().id = QUuid::createUuid();
       }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that one edit does not carry over into the next.
    Snapshot bad = good;
    c.edit(bad.videos);
    snapshots()->set_snapshots({{5, bad}});
    warnings->clear();
    command("load_snapshot", {5});
    ASSERT_EQ(warnings->count(), 1) << c.name;
    EXPECT_EQ(warnings->first().at(0).toString(), "Cannot load snapshot, it was saved for other videos") << c.name;
    EXPECT_EQ(blocks().size(), 3) << c.name;
    EXPECT_EQ(blocks().videos(), before) << c.name;
    // A refused snapshot is kept as it was, not dropped or repaired.
    EXPECT_EQ(snapshots()->snapshots().value(5), bad) << c.name;
  }
  EXPECT_TRUE(grid_loads.isEmpty());
}

// A failed block blocks neither saving nor loading: the others' state is saved and restored, the
// failed one keeps its record, and every block says what became of it; unknown ids do nothing.
TEST_F(SnapshotsTest, AFailedBlockIsLeftOutOfSavingAndLoadingAndUnknownIdsDoNothing) {
  command("save_snapshot", {0});
  EXPECT_TRUE(command("is_snapshot_exists", {0}).toBool());  // no blocks: an empty snapshot
  command("load_snapshot", {9});
  command("delete_snapshot", {0});
  command("delete_snapshot", {9});
  EXPECT_FALSE(command("is_snapshot_exists", {0}).toBool());

  add_paused_videos(3);
  // The spies are tied to block objects, not to places in the grid, so first_info still follows
  // the same block after the swap further down.
  QSignalSpy first_info(blocks().at(0), &VideoBlock::info_change);
  QSignalSpy second_info(blocks().at(1), &VideoBlock::info_change);
  command("save_snapshot", {1});
  const Snapshot saved = snapshots()->snapshots().value(1);
  ASSERT_EQ(first_info.count(), 1);
  EXPECT_EQ(first_info.at(0).at(0).toString(), "Snapshot 1 saved");
  EXPECT_EQ(second_info.at(0).at(0).toString(), "Snapshot 1 saved");

  blocks().at(0)->seek(40000);
  blocks().at(2)->seek(50000);
  // The seek comes before the error, so the failed block's record holds 20000, a value that
  // differs from snapshot 1 and shows later whether a load touched it.
  blocks().at(1)->seek(20000);
  blocks().at(1)->video_driver()->video_driver()->error_state("Player error");
  ASSERT_FALSE(blocks().is_all_initialized());
  const QList<Video> before = blocks().videos();

  command("save_snapshot", {2});
  // The spy has not been cleared in this test, so this also covers loading and deleting the
  // unknown number 9 above.
  EXPECT_TRUE(warnings->isEmpty());
  ASSERT_TRUE(command("is_snapshot_exists", {2}).toBool());
  const Snapshot with_failed = snapshots()->snapshots().value(2);
  EXPECT_EQ(with_failed.videos, before);
  EXPECT_EQ(with_failed.videos.at(0).current_position, 40000);
  // Being left out does not remove the failed block's video from the snapshot: its record is
  // stored as it stands, and the count still fits the grid.
  EXPECT_EQ(with_failed.videos.at(1).current_position, 20000);
  EXPECT_EQ(first_info.last().at(0).toString(), "Snapshot 2 saved");
  EXPECT_EQ(second_info.last().at(0).toString(), "Left out of snapshot 2");

  // Loaded in another order: the grid's order comes back whole, the loaded blocks' positions too.
  collection().swap(blocks().at(0), blocks().at(2));
  // Swapping the outer two leaves the failed block in the middle, which is also its place in
  // snapshot 1.
  const VideoBlock* failed = blocks().at(1);
  command("load_snapshot", {1});
  EXPECT_TRUE(warnings->isEmpty());
  EXPECT_EQ(order(), QList<QUuid>({saved.videos[0].id, saved.videos[1].id, saved.videos[2].id}));
  for (int i : {0, 2}) {
    EXPECT_EQ(blocks().at(i)->video_params()->current_position, saved.videos[i].current_position) << i;
    EXPECT_EQ(blocks().at(i)->time(), saved.videos[i].current_position) << i;
  }
  ASSERT_EQ(blocks().at(1), failed);
  EXPECT_EQ(failed->video_params()->current_position, 20000) << "the failed block took the snapshot's state";
  EXPECT_EQ(first_info.last().at(0).toString(), "Snapshot 1 loaded");
  EXPECT_EQ(second_info.last().at(0).toString(), "Not restored from snapshot 1");
  EXPECT_EQ(snapshots()->snapshots().value(1), saved);
}

}  // namespace
