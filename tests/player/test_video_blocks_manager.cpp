/*
 * Exercises the manager that turns video records into blocks: adding, reloading, closing,
 * reordering and running one operation on many blocks. Long lists become blocks over several turns
 * of the event loop, so tests check the records and the announced count at once, then wait with
 * qWaitFor before they look at the blocks. Closing is likewise finished later, when live_blocks()
 * reaches zero. Video ids survive a reload while block ids do not, and the tests use this to tell
 * a recreated block from an old one. Further groups cover the limit on open videos and the refusal
 * of unknown operations.
 */
#include "player_fixture.h"
#include "../utils/log_capture.h"
#include "common/error_log.h"
#include "models/playlist.h"
#include "player/dynamic_action.h"
#include "widgets/video_frame_dummy.h"

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using BlocksTest = PlayerFixture;

TEST_F(BlocksTest, AddingEmitsTheCountOncePerCallEvenForNoVideos) {
  QSignalSpy counts(blocks_manager(), &VideoBlocksManager::video_count_changed);
  const QList<Video> three = videos(3);
  blocks_manager()->add_videos({});
  blocks_manager()->add_videos(three);
  // The empty list announces a count as well, 0, so a listener hears from each call.
  ASSERT_EQ(counts.count(), 2);
  EXPECT_EQ(counts.at(0).at(0).toInt(), 0);
  EXPECT_EQ(counts.at(1).at(0).toInt(), 3);
  EXPECT_TRUE(command("is_videos").toBool());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(blocks().videos()[i].id, three[i].id);
}

// Keeps the order of the list, so comparing two results compares order as well as content.
QList<QUuid> ids(const QList<Video>& list) {
  QList<QUuid> result;
  for (const Video& v : list) result.append(v.id);
  return result;
}

// Looks at the blocks that exist now, unlike blocks().videos(), which also counts records still
// waiting for a block. During a long add the two differ.
QList<QUuid> block_video_ids(const VideoBlocks& blocks) {
  QList<QUuid> result;
  for (VideoBlock* block : blocks) result.append(block->video_params()->id);
  return result;
}

TEST_F(BlocksTest, ALongListIsAnnouncedAtOnceAndItsBlocksFollowInOrderOverLaterTurns) {
  QSignalSpy counts(blocks_manager(), &VideoBlocksManager::video_count_changed);
  const QList<Video> list = videos(40);
  blocks_manager()->add_videos(list);
  ASSERT_EQ(counts.count(), 1);
  EXPECT_EQ(counts.at(0).at(0).toInt(), 40);
  EXPECT_GT(blocks().size(), 0);
  EXPECT_LT(blocks().size(), 40) << "every block was made in one turn";
  // The records still waiting count as the grid's: a playlist saved or compared now holds them all.
  EXPECT_EQ(ids(blocks().videos()), ids(list));
  EXPECT_FALSE(blocks().is_all_initialized());

  const QList<Video> late{Video::from_uri(file("late.mp4"))};
  // Added while the first list is still being worked off: the late video must queue behind it, not
  // slip in ahead of the waiting ones.
  blocks_manager()->add_videos(late);
  ASSERT_EQ(counts.count(), 2);
  EXPECT_EQ(counts.at(1).at(0).toInt(), 41);
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  EXPECT_EQ(block_video_ids(blocks()), ids(list + late));
  EXPECT_EQ(blocks_manager()->live_blocks(), 41);

  // A reload in the middle of a long add brings back the whole list once, in order.
  blocks_manager()->close_all();
  // Without this wait, blocks still on their way out could be counted together with the new ones
  // in live_blocks() below.
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks_manager()->live_blocks() == 0; }, 10000));
  blocks_manager()->add_videos(list);
  command("reload_all");
  // Both conditions are needed: the size alone does not tell whether the blocks have loaded, and
  // the loaded state alone does not tell whether the list is complete.
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 40 && blocks().is_all_initialized(); }, 10000));
  EXPECT_EQ(block_video_ids(blocks()), ids(list));
  EXPECT_EQ(blocks_manager()->live_blocks(), 40);
}

TEST_F(BlocksTest, ShuffleOnLoadKeepsTheBlocksAlreadyThereInFront) {
  const QList<Video> first = videos(2);
  blocks_manager()->add_videos(first);
  command("set_shuffle_on_load", {true});
  QList<Video> more;
  for (int i = 0; i < 8; ++i) more.append(Video::from_uri(file(QString("m%1.mp4").arg(i))));
  blocks_manager()->add_videos(more);
  const QList<Video> all = blocks().videos();
  EXPECT_EQ(ids(all.mid(0, 2)), ids(first));
  QList<QUuid> rest = ids(all.mid(2));
  EXPECT_NE(rest, ids(more)) << "8 videos came back in their original order; shuffling does that 1 time in 40320";
  QList<QUuid> expected = ids(more);
  // Sorting both sides removes the order, so what remains is that shuffling neither lost nor
  // doubled a video.
  std::sort(rest.begin(), rest.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(rest, expected);
}

TEST_F(BlocksTest, PlayPauseAllPausesWhenAnyPlaysElsePlays) {
  QList<Video> list = videos(6);
  for (int i = 1; i < 6; ++i) list[i].is_paused = true;
  // One playing block against five paused ones: a single one is enough for the first command to
  // pause, and the second then starts all six, not just the one that played before.
  list[0].is_paused = false;
  blocks_manager()->add_videos(list);
  command("all_play_pause");
  EXPECT_TRUE(blocks().unpaused().isEmpty());
  command("all_play_pause");
  EXPECT_TRUE(QTest::qWaitFor([this] { return blocks().unpaused().size() == 6; }, 10000));
}

// Blocks that hold still: paused, loaded, at the start.
struct StillBlocksTest : PlayerFixture {
  void add_still(int count) {
    QList<Video> list = videos(count);
    for (Video& video : list) video.is_paused = true;
    blocks_manager()->add_videos(list);
    // A failed assertion here leaves just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  }
  QList<qint64> times() const {
    QList<qint64> result;
    for (VideoBlock* block : blocks()) result.append(block->time());
    return result;
  }
};

TEST_F(StillBlocksTest, SeekSynchronisationFollowsTheMode) {
  ASSERT_NO_FATAL_FAILURE(add_still(3));
  const QList<qint64> start = times();
  VideoBlock* block = blocks().at(1);
  // The signals are emitted by hand, in place of a user's seek. In the mode a new player starts
  // with, neither form moves any block.
  Q_EMIT block->sync_percent(0.4);
  Q_EMIT block->sync_time(4000);
  EXPECT_EQ(times(), start);
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PERCENT)});
  // Each mode listens to its own signal: in percent mode a time is ignored, and in timecode mode
  // further down a percentage is.
  Q_EMIT block->sync_time(4000);
  EXPECT_EQ(times(), start);
  Q_EMIT block->sync_percent(0.4);
  // The product is cut to whole milliseconds, the unit times() reports in.
  const qint64 at_40 = 0.4 * VideoFrameDummy::FAKE_VIDEO_LENGTH;
  EXPECT_EQ(times(), (QList<qint64>{at_40, at_40, at_40}));
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::TIMECODE)});
  Q_EMIT block->sync_percent(0.2);
  EXPECT_EQ(times(), (QList<qint64>{at_40, at_40, at_40}));
  Q_EMIT block->sync_time(4000);
  EXPECT_EQ(times(), (QList<qint64>{4000, 4000, 4000}));
  // A block asking the others to follow it is heard whatever the mode.
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::DISABLED)});
  Q_EMIT block->sync_time_single(1234);
  EXPECT_EQ(times(), (QList<qint64>{1234, 1234, 1234}));
}

TEST_F(StillBlocksTest, AllCommandRunsTheNamedOperationOnEveryBlockWithConvertedArguments) {
  ASSERT_NO_FATAL_FAILURE(add_still(3));
  command("all", {"set_aspect", QVariant::fromValue(VideoAspect::STRETCH)});
  command("all", {"seek", 30000});
  // The shift is passed as text and has to be converted to a number; after the seek to 30000 it
  // leaves each block at 25000.
  command("all", {"seek_shift_ms", "-5000"});
  command("all", {"rate_increase"});
  for (VideoBlock* block : blocks()) {
    EXPECT_EQ(block->video_params()->aspect_mode, VideoAspect::STRETCH);
    EXPECT_EQ(block->time(), 25000);
    EXPECT_DOUBLE_EQ(block->video_params()->rate, 1.0 + VideoBlock::RATE_STEP);
  }
}

TEST_F(BlocksTest, ReloadRecreatesBlocksFromTheirRecordsAndRefusesASecondRequest) {
  QSignalSpy closed(blocks_manager(), &VideoBlocksManager::reload_all_closed);
  // With no blocks there is nothing to wait for, so the signal comes inside the call. It counts
  // towards the total of 2 checked at the end.
  command("reload_all");
  EXPECT_EQ(closed.count(), 1);  // nothing live: at once

  QList<Video> list = videos(2);
  list[1].title = QStringLiteral("kept title");
  blocks_manager()->add_videos(list);
  QStringList old_ids;
  for (VideoBlock* block : blocks()) old_ids.append(block->id());
  LogCapture log(30);
  command("reload_all");
  // Sent while the first reload is still closing blocks, so it is refused with a warning and adds
  // no further reload_all_closed.
  command("reload_all");
  EXPECT_TRUE(log.text().contains("| VideoBlocksManager | WARNING | Reload: operation in progress"));
  EXPECT_TRUE(blocks().isEmpty());  // closing all empties the collection at once
  ASSERT_TRUE(QTest::qWaitFor([&] { return blocks().size() == 2; }, 5000));
  EXPECT_EQ(closed.count(), 2);
  // A new block id shows that the block was really made anew, while the video's id and title below
  // come from its old record.
  EXPECT_FALSE(old_ids.contains(blocks().at(0)->id()));
  EXPECT_EQ(blocks().videos()[0].id, list[0].id);
  EXPECT_EQ(blocks().videos()[1].title, QString("kept title"));
}

TEST_F(BlocksTest, ReorderByVideoIdsChecksTheList) {
  blocks_manager()->add_videos(videos(3));
  VideoBlocks& collection = *player->context().video_blocks;
  const QList<Video> before = collection.videos();
  // The ids are given in the wanted order, so the third video comes first.
  collection.reorder_by_video_ids({before[2].id, before[0].id, before[1].id});
  EXPECT_EQ(collection.videos().first().id, before[2].id);
  try {
    collection.reorder_by_video_ids({before[0].id});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Order list must be the same length as the blocks list");
  }
  const QUuid stranger = QUuid::createUuid();
  try {
    collection.reorder_by_video_ids({before[0].id, before[1].id, stranger});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(QString(e.what()), "Video with id " + stranger.toString(QUuid::WithoutBraces) + " not found");
  }
  try {
    // The length is right and each id is known, so only a check for repeats can refuse this list;
    // accepting it would place one block twice and lose another.
    collection.reorder_by_video_ids({before[0].id, before[1].id, before[1].id});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(QString(e.what()), "Video with id " + before[1].id.toString(QUuid::WithoutBraces) + " is listed twice");
  }
  EXPECT_EQ(collection.size(), 3);
}

// What a block brings must go with it: after a first round has made whatever the window makes once
// (menus, overlays' shared parts), rounds of adding and closing, and a reload, end with the window's
// objects and the application's widgets as they were, and nothing a closed block owned survives.
TEST_F(BlocksTest, RoundsOfAddingClosingAndReloadingLeaveNoObjectBehind) {
  Settings::instance().set("playlist/track_changes", false);
  // A QPointer turns null when its object is destroyed, so the list can be asked later what is
  // left without touching freed memory.
  const auto objects_of_blocks = [this] {
    QList<QPointer<QObject>> objects;
    for (VideoBlock* block : blocks()) {
      objects.append(block);
      for (QObject* child : block->findChildren<QObject*>()) objects.append(child);
    }
    return objects;
  };
  const auto all_gone = [](const QList<QPointer<QObject>>& objects) {
    return std::all_of(objects.begin(), objects.end(), [](const QPointer<QObject>& o) { return o.isNull(); });
  };
  // Makes six blocks, runs the given ending and reports whether the objects they owned are gone
  // within ten seconds. Pointing at a block and handling events come before the list is taken, so
  // children created in response to the pointer are on it too.
  const auto round = [&](const std::function<void()>& end) {
    add_loaded(6);
    point_at(blocks().at(0));
    QApplication::processEvents();
    const QList<QPointer<QObject>> owned = objects_of_blocks();
    end();
    return QTest::qWaitFor([&] { return all_gone(owned); }, 10000);
  };
  const auto close_playlist = [this] { EXPECT_TRUE(command("close_playlist").toBool()); };
  // The window's objects, the application's widgets (windows of their own among them) and its own.
  const auto footprint = [this] {
    return std::make_tuple(player->findChildren<QObject*>().size(), QApplication::allWidgets().size(),
                           qApp->children().size());
  };

  // The first round sets the baseline. Taken before it, the footprint would lack the things
  // created once and kept, and later rounds would seem to leak.
  ASSERT_TRUE(round(close_playlist));
  const auto settled = footprint();
  // Deferred deletions may still be on their way: the footprint it comes to, or the last one seen.
  const auto footprint_once_settled = [&] {
    (void)QTest::qWaitFor([&] { return footprint() == settled; }, 10000);
    // Returns the measured numbers, not a yes or no, so that a failure prints how many objects
    // were left over.
    return footprint();
  };
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(round(close_playlist)) << "a closed block left part of itself in round " << i;
    EXPECT_EQ(footprint_once_settled(), settled) << "round " << i;
  }
  // The list of owned objects is taken before the reload, so it covers the first six blocks;
  // anything the recreated ones leave behind shows in the footprint check after this round.
  ASSERT_TRUE(round([&] {
    command("reload_all");
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 6 && blocks().is_all_initialized(); }, 10000));
    close_playlist();
  })) << "a reloaded block left part of itself";
  EXPECT_EQ(footprint_once_settled(), settled) << "after a reload";
}

}  // namespace

namespace {

// A list longer than the grid takes opens only what fits, says how many it left out, and loses
// none of them: a saved playlist and a reload keep the whole list.
TEST_F(BlocksTest, AListLongerThanTheGridTakesLeavesTheRestOutButKeepsThemForThePlaylist) {
  // With 3 allowed and 2 open, one of the three further videos still fits and 2 are left out,
  // which are the numbers in the message.
  Settings::instance().set("player/max_open_videos", 3);
  QSignalSpy warnings(blocks_manager(), &VideoBlocksManager::warning);
  const QList<Video> first = videos(2);
  const QList<Video> more = {Video::from_uri(file("a.mp4")), Video::from_uri(file("b.mp4")),
                             Video::from_uri(file("c.mp4"))};
  blocks_manager()->add_videos(first);
  QString shown;
  // The box is modal, so the call that opens it would not return until it is answered: the first
  // function answers it, the second triggers it.
  when_modal<QMessageBox>(
      [&](QMessageBox* box) {
        shown = box->text();
        box->accept();
      },
      [&] { blocks_manager()->add_videos(more); });
  EXPECT_EQ(shown, "The grid opens at most 3 videos at once: 2 were left out. A playlist saved now keeps them all.");
  EXPECT_EQ(warnings.count(), 1);
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  EXPECT_EQ(block_video_ids(blocks()), ids(first + more.mid(0, 1)));

  const QString path = QDir(media.path()).filePath("all.tesl");
  save_as(path);
  // The file holds five videos although three are open, in the order in which they were added.
  EXPECT_EQ(ids(Playlist::read(path).videos), ids(first + more));

  // The reload offers the whole list again and meets the limit again, so another box has to be
  // answered here.
  when_modal<QMessageBox>([](QMessageBox* box) { box->accept(); }, [&] { command("reload_all"); });
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 3 && blocks().is_all_initialized(); }, 10000));
  EXPECT_EQ(ids(blocks().all_videos()), ids(first + more)) << "a reload lost the videos left out";
  blocks_manager()->close_all();
  // Closing everything also forgets the videos left out, so they do not turn up in the next
  // playlist.
  EXPECT_TRUE(blocks().all_videos().isEmpty());
}

}  // namespace

namespace {

struct RefusalTest : PlayerFixture {
  ErrorLog error_log;
  // A reference into the log, so clearing it empties the log itself. It must stay below error_log,
  // which has to exist first.
  QStringList& errors = error_log.messages;
};

// The active block and all blocks run operations through one lookup: a name that fits no
// operation is refused and logged alike on both, out of a triggered action, and the window goes on.
TEST_F(RefusalTest, AnOperationThatFitsNoBlockIsRefusedAlikeOnTheActiveBlockAndOnAll) {
  add_loaded(2);
  // Puts the pointer on the first block to make it the active one, the target of the "active"
  // path.
  point_at(blocks().at(0));
  for (const char* path : {"active", "all"}) {
    // One case fails on the name, the other on an argument: set_rate exists, but "fast" is no
    // number.
    for (const QVariantList& args : {QVariantList{"fly_away", 1}, QVariantList{"set_rate", "fast"}}) {
      errors.clear();
      ActionTemplate refused;
      refused.title = QStringLiteral("Refused");
      refused.func = CommandSpec(path, args);
      QDynamicAction action(refused, player->context().commands(), player.get());
      EXPECT_NO_THROW(action.trigger()) << path;
      const QString why = args.at(0) == "fly_away"
                              ? QStringLiteral("No block operation fly_away with 1 arguments")
                              : QStringLiteral("Argument 1 of set_rate does not convert to double: fast");
      // Comparing the whole list, cleared before each case, demands exactly one message and the
      // same wording for both paths, with nothing logged once per block.
      EXPECT_EQ(errors, QStringList{"Block operation " + args.at(0).toString() + " failed: " + why}) << path;
    }
  }
  for (VideoBlock* block : blocks()) EXPECT_EQ(block->video_params()->rate, 1.0);
  // A valid call afterwards shows that the refusals left the lookup working, and that the
  // unchanged rates above were not due to set_rate having no effect.
  command("all", {"set_rate", 2.0});
  for (VideoBlock* block : blocks()) EXPECT_EQ(block->video_params()->rate, 2.0);
}

}  // namespace
