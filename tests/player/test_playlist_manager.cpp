/*
 * Checks how playlists are opened, saved, closed and refused, and what happens to the videos
 * already in the grid each time. Most tests use PlaylistTest, which records the manager's error
 * signal and cuts its link to the error box, while those on PlayerFixture keep the link and answer
 * the real box. Dialogs are answered by handlers handed over together with the action that opens
 * them. Where a step passes no handler, it also relies on no question being asked there.
 */
#include "close_guard.h"
#include "common/modal_helper.h"
#include "player/managers/dialogs_manager.h"
#include "player_fixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>

namespace {

struct PlaylistTest : PlayerFixture {
  QSignalSpy* errors = nullptr;
  // The player has to exist once the base constructor is done, because its playlist manager is
  // used here and not in SetUp.
  PlaylistTest() {
    errors = new QSignalSpy(playlist(), &PlaylistManager::error);
    // Errors are checked on the signal; one test below answers the real box.
    QObject::disconnect(playlist(), &PlaylistManager::error, player->manager<DialogsManager>(), nullptr);
  }
  ~PlaylistTest() override { delete errors; }

  // Saves through Playlist and not through the manager, so neither the grid nor its changed state
  // is touched.
  QString write_playlist(const QString& name, const QList<Video>& list) {
    Playlist p;
    p.videos = list;
    const QString path = QDir(media.path()).filePath(name);
    p.save(path);
    return path;
  }
  QString last_error() const { return errors->isEmpty() ? QString() : errors->last().at(0).toString(); }
};

TEST_F(PlaylistTest, APlaylistArgumentWinsOverVideosInEitherOrder) {
  // The upper case extension is deliberate: it has to be recognised like the lower case one.
  const QString list_path = write_playlist("list.TESL", videos(2));
  player->process_arguments({file("other.mp4"), list_path});
  // Only the two videos of the playlist come in; other.mp4 is left out.
  EXPECT_EQ(blocks().size(), 2);
  EXPECT_TRUE(errors->isEmpty());

  // A folder named like a playlist is not one.
  QDir(media.path()).mkdir("folder.tesl");
  player->process_arguments({QDir(media.path()).filePath("folder.tesl"), file("third.mp4")});
  // The folder does not win over the video beside it, so third.mp4 joins the two blocks already
  // there.
  EXPECT_EQ(blocks().size(), 3);
}

TEST_F(PlaylistTest, BadArgumentsAndBadPlaylistsReportAndLeaveTheGridAlone) {
  // These videos count as an unsaved change, yet no save question is answered below: each bad file
  // has to be refused before the question would come up.
  blocks_manager()->add_videos(videos(2));
  player->process_arguments({"relative/missing.mp4", "not a uri"});
  EXPECT_EQ(
      last_error(),
      "No supported files or URLs!\n\nrelative/missing.mp4: no such file or folder\nnot a uri: no such file or folder");

  const QString missing = QDir(media.path()).filePath("gone.tesl");
  playlist()->load_playlist_file(missing);
  EXPECT_EQ(last_error(), "File not found!\n\n" + missing);

  QFile garbage(QDir(media.path()).filePath("garbage.tesl"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("#NOT A PLAYLIST\n");
  garbage.close();
  playlist()->load_playlist_file(garbage.fileName());
  // A file with the wrong first line and a playlist without videos get different messages, so the
  // user can tell a foreign file from an empty list.
  EXPECT_EQ(last_error(), "Invalid playlist format!\n\n" + garbage.fileName());

  const QString empty = write_playlist("empty.tesl", {});
  playlist()->load_playlist_file(empty);
  EXPECT_EQ(last_error(), "Empty or invalid playlist!\n\n" + empty);

  QDir(media.path()).mkdir("dir.tesl");
  playlist()->load_playlist_file(QDir(media.path()).filePath("dir.tesl"));
  // One error each for the arguments, the missing file, the garbage, the empty playlist and the
  // folder.
  EXPECT_EQ(errors->count(), 5);
  EXPECT_EQ(blocks().size(), 2);
}

// Beside the videos that came in, one message names each refused argument with its reason.
TEST_F(PlaylistTest, RefusedArgumentsAreNamedInOneMessageBesideTheAddedVideos) {
  const QString notes = file("notes.txt");
  player->process_arguments({file("one.mp4"), "relative/gone.mp4", notes, "ftp://example.com/x.mp4"});
  EXPECT_EQ(blocks().size(), 1);
  ASSERT_EQ(errors->count(), 1);
  // The heading depends on whether anything came in: "Not added:" beside added videos, "No
  // supported files or URLs!" when there were none. The reasons follow in the order of the
  // arguments.
  EXPECT_EQ(last_error(),
            "Not added:\n\nrelative/gone.mp4: no such file or folder\n" + notes +
                ": not a kind of file the player opens\nftp://example.com/x.mp4: not a URL the player opens");
}

// Based on PlayerFixture because PlaylistTest cuts the connection that is tested here.
TEST_F(PlayerFixture, PlaylistErrorsReachTheErrorBox) {
  when_modal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->text(), "No supported files or URLs!\n\nnothing valid: no such file or folder");
        EXPECT_TRUE(box->windowTitle().startsWith("Error"));
        box->button(QMessageBox::Ok)->click();
      },
      [this] { player->process_arguments({"nothing valid"}); });
}

TEST_F(PlaylistTest, LoadingIntoAChangedGridAsksAndCancelKeepsIt) {
  blocks_manager()->add_videos(videos(1));
  const QString other = write_playlist("other.tesl", videos(3));
  const auto load_other = [&] { playlist()->load_playlist_file(other); };
  when_modal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Do you want to save the playlist?");
        box->button(QMessageBox::Cancel)->click();
      },
      load_other);
  EXPECT_EQ(blocks().size(), 1);

  // The cancelled load left the grid changed, so the same load asks again; No drops the single
  // video and brings in the three.
  when_modal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, load_other);
  EXPECT_EQ(blocks().size(), 3);
  // Just loaded: nothing changed, so closing does not ask.
  EXPECT_TRUE(command("close_playlist").toBool());
  EXPECT_TRUE(blocks().isEmpty());
}

// How the save dialog opened by answering Yes to the unsaved question ends.
enum class SaveEnd { CANCELLED, FAILED };

// A folder in which no one may create a file, root included.
const QString UNWRITABLE = QStringLiteral("/proc/list.tesl");

// Comparing ids in order shows that the very same videos are still there, which a count alone
// would not.
QList<QUuid> ids(const QList<Video>& videos) {
  QList<QUuid> result;
  for (const Video& video : videos) result.append(video.id);
  return result;
}

// Runs the trigger, answers Yes to the "Do you want to save the playlist?" it asks, then cancels
// the save dialog or picks a file where it cannot be written; `on_error` answers the error box
// that a failed write shows, when given.
template <class Trigger>
auto answer_yes_then(SaveEnd end, Trigger trigger, std::function<void(QMessageBox*)> on_error = {}) {
  const QString unwritable = UNWRITABLE;
  // The steps are listed in the order the dialogs appear: the question, the file dialog, then the
  // error box if one is expected.
  std::vector<ModalStep> steps{ModalStep::of<QMessageBox>([](QMessageBox* box) {
                                 EXPECT_EQ(box->text(), "Do you want to save the playlist?");
                                 box->button(QMessageBox::Yes)->click();
                               }),
                               ModalStep::of<QFileDialog>([end, unwritable](QFileDialog* dialog) {
                                 if (end == SaveEnd::CANCELLED) return dialog->reject();
                                 dialog->selectFile(unwritable);
                                 // QFileDialog::accept is protected, so it is invoked by name as a
                                 // slot.
                                 QMetaObject::invokeMethod(dialog, "accept");
                               })};
  // Without a handler no third step is added, since in PlaylistTest the error box is disconnected
  // and would not come.
  if (on_error) steps.push_back(ModalStep::of<QMessageBox>(on_error));
  // The trigger's own result is passed on, so a caller can check what player->close() returned; a
  // load returns nothing.
  return when_modals(steps, trigger);
}

TEST_F(PlaylistTest, ACancelledOrFailedSaveAbandonsTheLoadThatAskedAndKeepsTheGrid) {
  const QList<Video> current = videos(2);
  blocks_manager()->add_videos(current);
  const QString other = write_playlist("other.tesl", videos(3));
  QSignalSpy loaded(playlist(), &PlaylistManager::playlist_file_loaded);
  // Both endings run on the same grid. The first must leave it changed, or the second load would
  // not ask at all.
  for (const SaveEnd end : {SaveEnd::CANCELLED, SaveEnd::FAILED}) {
    answer_yes_then(end, [&] { playlist()->load_playlist_file(other); });
    ASSERT_EQ(blocks().size(), 2);
    EXPECT_EQ(ids(blocks().videos()), ids(current));
    // The signal would tell that the other playlist was loaded after all.
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(playlist()->is_playlist_changed());
    if (end == SaveEnd::FAILED) {
      // The path and the reason the system gave.
      EXPECT_TRUE(last_error().startsWith("Cannot save the playlist file!\n\nCannot write " + UNWRITABLE + ": "))
          << last_error().toStdString();
      // Longer than the bare prefix, so some reason follows the path; its wording belongs to the
      // system and is not checked.
      EXPECT_GT(last_error().size(),
                QString("Cannot save the playlist file!\n\nCannot write " + UNWRITABLE + ": ").size());
      EXPECT_FALSE(QFileInfo::exists(UNWRITABLE));
    }
  }
  // Only the failed write reports an error; cancelling is the user's choice and stays silent.
  EXPECT_EQ(errors->count(), 1);
}

TEST_F(PlayerFixture, ACancelledOrFailedSaveAbandonsTheWindowsClose) {
  fail_if_the_window_closes(*player);
  const QList<Video> current = videos(2);
  blocks_manager()->add_videos(current);

  // QWidget::close returns false when the window refuses to close, which is what abandoning means
  // here.
  EXPECT_FALSE(answer_yes_then(SaveEnd::CANCELLED, [&] { return player->close(); }));

  // The failed write reaches the user as the error box.
  const QString unwritable = UNWRITABLE;
  EXPECT_FALSE(answer_yes_then(
      SaveEnd::FAILED, [&] { return player->close(); },
      [unwritable](QMessageBox* error) {
        EXPECT_TRUE(error->windowTitle().startsWith("Error"));
        EXPECT_TRUE(error->text().startsWith("Cannot save the playlist file!\n\nCannot write " + unwritable + ": "))
            << error->text().toStdString();
        error->button(QMessageBox::Ok)->click();
      }));

  EXPECT_TRUE(player->isVisible());
  EXPECT_EQ(ids(blocks().videos()), ids(current));
}

TEST_F(PlaylistTest, SavingFixesTheExtensionAsksBeforeOverwritingAndTracksChanges) {
  blocks_manager()->add_videos(videos(2));
  const QString backup = QDir(media.path()).filePath("list.backup");
  const QString tesl = QDir(media.path()).filePath("list.tesl");
  save_as(backup);
  // The foreign extension is replaced and not extended: list.backup is written as list.tesl.
  EXPECT_TRUE(QFileInfo::exists(tesl));
  EXPECT_FALSE(QFileInfo::exists(backup));
  EXPECT_EQ(Playlist::read(tesl).videos.size(), 2);
  EXPECT_FALSE(playlist()->is_playlist_changed());

  blocks_manager()->add_videos(videos(1));
  EXPECT_TRUE(playlist()->is_playlist_changed());
  when_modal<QMessageBox>(
      [](QMessageBox* box) {
        // The question names the corrected file, so the check for an existing file has to come
        // after the extension is fixed. Checking list.backup would find nothing and overwrite
        // list.tesl unasked.
        EXPECT_EQ(box->text(), "Do you want to overwrite list.tesl?");
        box->button(QMessageBox::No)->click();
      },
      [&] { save_as(backup); });
  // The grid holds three videos by now, so two in the file prove that No left it untouched.
  EXPECT_EQ(Playlist::read(tesl).videos.size(), 2);

  // The third video is still unsaved. With tracking off, closing must not ask about it, and no
  // handler is there to answer.
  Settings::instance().set("playlist/track_changes", false);
  EXPECT_TRUE(command("close_playlist").toBool());
}

}  // namespace

namespace {

TEST_F(PlaylistTest, ALongPlaylistOpensWithAllItsVideosAndSnapshotsWhileItsBlocksAreStillComing) {
  Playlist p;
  p.videos = videos(30);
  Snapshot snapshot;
  snapshot.videos = p.videos;
  // The key 3 must come back unchanged; it is compared both before and after the blocks have
  // arrived.
  p.snapshots.insert(3, snapshot);
  const QString path = QDir(media.path()).filePath("long.tesl");
  p.save(path);
  player->process_arguments({path});
  // Saved now, the playlist holds every video, also those whose block is still to come.
  const auto ids = [](const QList<Video>& list) {
    QList<QUuid> result;
    for (const Video& v : list) result.append(v.id);
    return result;
  };
  EXPECT_EQ(ids(playlist()->current_playlist().videos), ids(p.videos));
  EXPECT_EQ(player->context().snapshots().keys(), QList<int>{3});
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  EXPECT_EQ(blocks().size(), 30);
  // Late blocks must not drop or replace the snapshots that were loaded with the playlist.
  EXPECT_EQ(player->context().snapshots().keys(), QList<int>{3});
}

TEST_F(PlaylistTest, ASavedPlaylistReopensAsTheSameGridAndRecords) {
  QList<Video> list = videos(3);
  // Text outside ASCII, a changed rate and a changed transform, one per video, so a lost field or
  // a mixed up order shows in the comparison.
  list[0].title = QStringLiteral("Première");
  list[1].rate = 1.5;
  list[2].transform = VideoTransform::HFLIP;
  blocks_manager()->add_videos(list);
  command("set_grid_mode", {QVariant::fromValue(GridMode::AUTO_COLS)});
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PERCENT)});
  // Taken before saving, as the whole state in text form, to compare with the reopened playlist.
  const QString before = playlist()->current_playlist().dumps();
  const QString path = QDir(media.path()).filePath("round.tesl");
  save_as(path);

  command("close_playlist");
  // Both modes are moved away from the saved values, so the comparison below passes only if the
  // file brings them back.
  command("set_grid_mode", {QVariant::fromValue(GridMode::AUTO_ROWS)});
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::DISABLED)});
  ASSERT_TRUE(blocks().isEmpty());
  player->process_arguments({path});
  ASSERT_EQ(blocks().size(), 3);
  EXPECT_EQ(playlist()->current_playlist().dumps(), before);
  EXPECT_EQ(blocks().at(0)->video_params()->title, QString("Première"));
  EXPECT_EQ(grid()->grid_state().mode, GridMode::AUTO_COLS);
  // Applying the loaded modes and videos must not count as a change by the user.
  EXPECT_FALSE(playlist()->is_playlist_changed());
}

}  // namespace
