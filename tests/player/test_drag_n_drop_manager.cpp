/*
 * Drives drag and drop on the player window with hand-made Qt events, in both directions. Incoming
 * data is built as URLs, text or the block MIME type, delivered as enter, move and drop, and
 * judged by what the window accepted and which of three signals the manager emitted. A playlist is
 * loaded, media entries become new blocks, a block of this window swaps places with the one under
 * the cursor, and a block from elsewhere is added as a copy. The last test goes the other way and
 * checks when a mouse move starts a drag.
 */
#include "../utils/log_capture.h"
#include "models/playlist.h"
#include "models/video_block_mime.h"
#include "player/managers/drag_n_drop_manager.h"
#include "player_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

const QString MIME_TYPE = QString::fromLatin1(VideoBlockMime::MIME_TYPE);

struct DragNDropTest : PlayerFixture {
  DragNDropManager* manager = player->manager<DragNDropManager>();
  QSignalSpy playlists{manager, &DragNDropManager::playlist_dropped};
  QSignalSpy dropped{manager, &DragNDropManager::videos_dropped};
  QSignalSpy swapped{manager, &DragNDropManager::videos_swapped};

  // Builds what a file manager would offer: local paths as file URLs. The paths are not checked
  // here, so a missing file can be passed.
  static std::unique_ptr<QMimeData> urls(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString& path : paths) list.append(QUrl::fromLocalFile(path));
    data->setUrls(list);
    return data;
  }
  static std::unique_ptr<QMimeData> text(const QString& lines) {
    auto data = std::make_unique<QMimeData>();
    data->setText(lines);
    return data;
  }
  // Takes raw bytes and not a VideoBlockMime, so a test can also send content that does not parse.
  static std::unique_ptr<QMimeData> payload(const QByteArray& json) {
    auto data = std::make_unique<QMimeData>();
    data->setData(MIME_TYPE, json);
    return data;
  }

  // Both flags start false, so a refused enter gives a Delivery with neither set.
  struct Delivery {
    bool entered = false;
    bool dropped = false;
  };
  // What the platform sends over the point of the window: enter, a move, and the drop when the
  // enter was taken (Qt delivers moves and drops only to the widget that took the enter).
  Delivery drop(const QMimeData& data, QPoint at = {5, 5}) {
    // The real cursor is put at the same point the events carry, so code that asks for the global
    // cursor position and code that reads the event agree.
    QCursor::setPos(player->mapToGlobal(at));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts unaccepted, so an accepted state afterwards can only come from the window's handling.
    // The drop event below is prepared the same way.
    enter.setAccepted(false);
    QApplication::sendEvent(player.get(), &enter);
    Delivery delivery;
    // Counts as entered only if the move action was chosen as well. The next line tests acceptance
    // alone, so an enter taken with another action would still go on to the drop but show up here
    // as not entered.
    delivery.entered = enter.isAccepted() && enter.dropAction() == Qt::MoveAction;
    if (!enter.isAccepted()) return delivery;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(player.get(), &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(player.get(), &drop);
    delivery.dropped = drop.isAccepted();
    return delivery;
  }
  QStringList dropped_uris() const {
    QStringList uris;
    for (const QList<QVariant>& emission : dropped)
      for (const Video& video : emission.at(0).value<QList<Video>>()) uris.append(video.uri.text());
    return uris;
  }
  // Where a block stands in the window, once the grid's layout has run.
  QRect cell(const VideoBlock* block) const {
    QCoreApplication::processEvents();
    // Given in window coordinates, so the result can be compared with other cells and used as a
    // drop position.
    return {block->mapTo(player.get(), QPoint(0, 0)), block->size()};
  }
  QPoint center_of(int index) const { return cell(blocks().at(index)).center(); }
  // Returns a separate list of the pointers, so an order taken before a swap stays as it was.
  QList<VideoBlock*> order() const { return {blocks().begin(), blocks().end()}; }
};

TEST_F(DragNDropTest, DroppedUrisBecomeVideosOfTheirValidEntries) {
  const QString clip = file("clip.mp4");
  // Being taken and adding something are separate outcomes. The notes.txt row is taken but yields
  // no video, while the missing file is refused on enter. In text, blank lines and surrounding
  // spaces are ignored. The upper-case RTSP line is refused when alone, and it is dropped from the
  // last row, which is taken for the sake of its valid clip.
  const struct {
    std::shared_ptr<QMimeData> data;
    bool taken;
    QStringList added;
  } cases[] = {
      {urls({clip}), true, {clip}},
      {urls({file("notes.txt")}), true, {}},
      {urls({QDir(media.path()).filePath("missing.mp4")}), false, {}},
      {text("rtsp://127.0.0.1/a\n\n  rtsp://127.0.0.1/b  \n"), true, {"rtsp://127.0.0.1/a", "rtsp://127.0.0.1/b"}},
      {text("RTSP://127.0.0.1/c"), false, {}},
      {text("plain words\nRTSP://127.0.0.1/c\n" + clip), true, {clip}},
  };
  int expected_blocks = 0;
  for (const auto& c : cases) {
    const QString label = c.data->hasUrls() ? c.data->urls().first().toString() : c.data->text();
    dropped.clear();
    const Delivery delivery = drop(*c.data);
    EXPECT_EQ(delivery.entered, c.taken) << label.toStdString();
    EXPECT_EQ(delivery.dropped, c.taken) << label.toStdString();
    // A taken drop reports its videos even when none was valid; no message box blocks this loop.
    EXPECT_EQ(dropped.count(), c.taken ? 1 : 0) << label.toStdString();
    EXPECT_EQ(dropped_uris(), c.added) << label.toStdString();
    // The blocks of earlier rows stay in the grid, so the total runs 1, 1, 1, 3, 3, 4 over the six
    // rows.
    expected_blocks += c.added.size();
    EXPECT_EQ(blocks().size(), expected_blocks) << label.toStdString();
  }
  EXPECT_TRUE(playlists.isEmpty());
}

TEST_F(DragNDropTest, APlaylistAmongDroppedFilesIsLoadedAlone) {
  Playlist saved;
  saved.videos = videos(2);
  // The upper-case extension is deliberate: the file must be recognised as a playlist all the
  // same.
  const QString list_path = QDir(media.path()).filePath("list.TESL");
  saved.save(list_path);

  // The playlist sits between two media files, so finding it must not depend on its position. The
  // two files are left out: no videos_dropped signal fires and only the two saved videos are in
  // the grid.
  drop(*urls({file("first.mp4"), list_path, file("last.mp4")}));
  ASSERT_EQ(playlists.count(), 1);
  EXPECT_EQ(playlists.first().at(0).toString(), list_path);
  EXPECT_TRUE(dropped.isEmpty());
  ASSERT_EQ(blocks().size(), 2);
  EXPECT_EQ(blocks().videos()[0].uri, saved.videos[0].uri);
  EXPECT_EQ(blocks().videos()[1].uri, saved.videos[1].uri);
}

TEST_F(DragNDropTest, BlockDroppedOnAnotherSwapsThemAndTheGridFollows) {
  // Not fitted, three blocks leave the last cell of the 2 x 2 grid empty.
  command("switch_is_grid_fit");
  blocks_manager()->add_videos(videos(3));
  const QList<VideoBlock*> before = order();
  const QRect first_cell = cell(before[0]);
  const QRect last_cell = cell(before[2]);
  // If both blocks shared one cell, the position checks after the swap would prove nothing.
  ASSERT_NE(first_cell, last_cell);
  LogCapture log;

  // Block 0 is dropped on the centre of block 2, so the order 0, 1, 2 becomes 2, 1, 0. The same
  // widgets change places and none is recreated, as the pointer comparison shows.
  const Delivery onto_other = drop(*payload(before[0]->drag_data().to_json()), center_of(2));
  EXPECT_TRUE(onto_other.entered && onto_other.dropped);
  EXPECT_EQ(order(), (QList<VideoBlock*>{before[2], before[1], before[0]}));
  EXPECT_EQ(swapped.count(), 1);
  EXPECT_EQ(cell(before[0]), last_cell);
  EXPECT_EQ(cell(before[2]), first_cell);

  // The middle block kept index 1 through the swap, so this drops it on itself. The drop is
  // accepted but emits no swap signal.
  const Delivery onto_itself = drop(*payload(before[1]->drag_data().to_json()), center_of(1));
  EXPECT_TRUE(onto_itself.dropped);
  EXPECT_TRUE(log.messages().contains("No video swap needed"));

  // Ten pixels in from the bottom right corner lies in the fourth cell, which the three blocks
  // leave free. The assertion below confirms that no block covers the point.
  const QPoint empty = player->rect().bottomRight() - QPoint(10, 10);
  ASSERT_TRUE(std::none_of(blocks().begin(), blocks().end(), [&](VideoBlock* b) { return cell(b).contains(empty); }));
  const Delivery onto_nothing = drop(*payload(before[1]->drag_data().to_json()), empty);
  EXPECT_TRUE(onto_nothing.entered);
  EXPECT_FALSE(onto_nothing.dropped);
  EXPECT_TRUE(log.messages().contains("No video under cursor, discarding drop"));

  EXPECT_EQ(order(), (QList<VideoBlock*>{before[2], before[1], before[0]}));
  // Still 1 from the first drop: neither the drop on itself nor the one on the empty cell added a
  // swap.
  EXPECT_EQ(swapped.count(), 1);
  EXPECT_TRUE(dropped.isEmpty());
}

TEST_F(DragNDropTest, ForeignBlockArrivesAsACopyWithANewId) {
  blocks_manager()->add_videos(videos(1));
  // Several fields are moved away from what from_uri gives, so a field lost on the way would show
  // in the comparison. Flipping is_muted makes it differ whatever its starting value is.
  Video foreign = Video::from_uri(file("elsewhere.mp4"));
  foreign.title = QStringLiteral("from the other window");
  foreign.rate = 1.5;
  foreign.is_muted = !foreign.is_muted;
  foreign.loop_start = 1000;
  foreign.loop_end = 2000;
  LogCapture log;

  // It lands on an existing block, yet nothing is swapped: a payload from another instance adds a
  // block instead.
  const Delivery delivery = drop(*payload(VideoBlockMime{"00112233aabbccdd", foreign}.to_json()), center_of(0));
  EXPECT_TRUE(delivery.dropped);
  EXPECT_TRUE(log.messages().contains("Dropped video from another instance"));
  ASSERT_EQ(dropped.count(), 1);
  const QList<Video> arrived = dropped.first().at(0).value<QList<Video>>();
  ASSERT_EQ(arrived.size(), 1);
  Video copy = arrived.first();
  EXPECT_NE(copy.id, foreign.id);
  EXPECT_FALSE(copy.id.isNull());
  // A new block plays the copy.
  EXPECT_EQ(blocks().size(), 2);
  EXPECT_NE(blocks().by_video_id(copy.id), nullptr);
  // The id is the one field meant to differ. Once it is made equal, the comparison covers the rest
  // of the video.
  copy.id = foreign.id;
  EXPECT_EQ(copy, foreign) << copy.to_json().toStdString() << "\n" << foreign.to_json().toStdString();
  EXPECT_TRUE(swapped.isEmpty());
}

TEST_F(DragNDropTest, UnreadableBlockPayloadIsIgnored) {
  blocks_manager()->add_videos(videos(1));
  // Three ways to be unreadable: broken JSON, an object with the wrong content, and valid JSON
  // that is not an object.
  for (const QByteArray& junk : {QByteArray("{not json"), QByteArray("{\"id\": 5}"), QByteArray("[]")}) {
    // Taken on enter by its type, moved over a block, then refused.
    const Delivery delivery = drop(*payload(junk), center_of(0));
    EXPECT_TRUE(delivery.entered) << junk.toStdString();
    EXPECT_FALSE(delivery.dropped) << junk.toStdString();
  }
  EXPECT_EQ(blocks().size(), 1);
  EXPECT_TRUE(dropped.isEmpty());
  EXPECT_TRUE(swapped.isEmpty());
}

TEST_F(DragNDropTest, AMoveFromAPressStartsABlockDragOnlyAfterTheStartDistance) {
  blocks_manager()->add_videos(videos(2));
  const QPoint press = center_of(1);
  const int distance = QApplication::startDragDistance();
  // The two values sit on either side of the limit. With a start distance of 10, the first round
  // moves by (4, 5), a Manhattan length of 9, and starts nothing; the second moves by (5, 5), a
  // length of 10, and starts the drag.
  for (const int moved : {distance - 1, distance}) {
    QCursor::setPos(player->mapToGlobal(press));
    QTest::mousePress(player.get(), Qt::LeftButton, Qt::NoModifier, press);
    // Split over both axes: the distance counts as the Manhattan length.
    const QPoint to = press + QPoint(moved / 2, moved - moved / 2);
    QCursor::setPos(player->mapToGlobal(to));
    // A move event has no button of its own. The held left button goes in the buttons state, which
    // marks this as a move with the button down.
    QMouseEvent move(QEvent::MouseMove, to, player->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(player.get(), &move);
    // Qt deletes a drag that ran later, so it is still the window's child here.
    const QList<QDrag*> drags = player->findChildren<QDrag*>();
    if (moved < distance) {
      EXPECT_TRUE(drags.isEmpty());
    } else {
      ASSERT_EQ(drags.size(), 1);
      // The payload read back from the drag has to equal the drag data of the block that was
      // pressed.
      EXPECT_EQ(VideoBlockMime::from_json(drags.first()->mimeData()->data(MIME_TYPE)), blocks().at(1)->drag_data());
    }
    QTest::mouseRelease(player.get(), Qt::LeftButton, Qt::NoModifier, to);
    // Deferred deletions are not run by merely returning to this loop, so they are flushed here by
    // type and no drag is left over from a round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
