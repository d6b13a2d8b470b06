/*
 * Drives a player window through minimise, restore, full screen and close, and checks what that
 * does to the videos' pause flags and to the window geometry. Tests that need videos call
 * add_videos() first, which returns after all blocks have loaded; paused() then reads the flags in
 * block order, so a whole state can be compared as one list. Geometry is polled with a timeout,
 * because the window system applies it asynchronously.
 */
#include "close_guard.h"
#include "common/modal_helper.h"
#include "player_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

namespace {

struct WindowStateTest : PlayerFixture {
  // Adds dummy videos, the given ones paused, and waits until every block has loaded.
  void add_videos(int count, const QList<int>& paused) {
    QList<Video> list = videos(count);
    for (int i = 0; i < count; ++i) list[i].is_paused = paused.contains(i);
    blocks_manager()->add_videos(list);
    // A failed ASSERT leaves just this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  }
  QList<bool> paused() const {
    QList<bool> result;
    for (VideoBlock* block : blocks()) result.append(block->video_params()->is_paused);
    return result;
  }
};

TEST_F(WindowStateTest, MinimisingPausesThePlayingVideosAndRestoringResumesExactlyThose) {
  ASSERT_NO_FATAL_FAILURE(add_videos(3, {1}));
  ASSERT_EQ(paused(), (QList<bool>{false, true, false}));
  player->showMinimized();
  // Video 1 was already paused, so the list no longer shows which videos the minimise stopped; the
  // restore below has to leave video 1 paused.
  EXPECT_EQ(paused(), (QList<bool>{true, true, true}));
  // Another change while still minimised must not make it forget which ones it paused.
  player->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
  ASSERT_TRUE(player->isMinimized());
  EXPECT_EQ(paused(), (QList<bool>{true, true, true}));
  player->showNormal();
  EXPECT_EQ(paused(), (QList<bool>{false, true, false}));

  // Resumed once: a later restore without a minimise in between resumes nothing.
  blocks().at(0)->set_pause(true);
  player->showMaximized();
  player->showNormal();
  // Video 0 was paused by hand after the restore and video 1 from the start, so both stay paused
  // while video 2 keeps playing.
  EXPECT_EQ(paused(), (QList<bool>{true, true, false}));
}

TEST_F(WindowStateTest, WithPauseOnMinimiseOffMinimisingChangesNothing) {
  Settings::instance().set("player/pause_minimized", false);
  ASSERT_NO_FATAL_FAILURE(add_videos(2, {}));
  player->showMinimized();
  EXPECT_EQ(paused(), (QList<bool>{false, false}));
  player->showNormal();
  EXPECT_EQ(paused(), (QList<bool>{false, false}));
}

TEST_F(WindowStateTest, FullScreenAndBackRestoresThePlacement) {
  player->setGeometry(100, 80, 640, 400);
  ASSERT_TRUE(QTest::qWaitFor([this] { return player->geometry() == QRect(100, 80, 640, 400); }, 5000));
  const QRect normal = player->geometry();
  const QRect screen = player->screen()->geometry();

  command("fullscreen");
  EXPECT_TRUE(command("is_fullscreen").toBool());
  EXPECT_TRUE(QTest::qWaitFor([&] { return player->geometry() == screen; }, 5000)) << "not full screen";
  command("fullscreen");
  EXPECT_FALSE(command("is_fullscreen").toBool());
  EXPECT_FALSE(player->isMaximized());
  EXPECT_TRUE(QTest::qWaitFor([&] { return player->geometry() == normal; }, 5000)) << "placement not restored";

  // From maximised, back to maximised.
  player->showMaximized();
  command("fullscreen");
  EXPECT_TRUE(player->isFullScreen());
  // Checked while still full screen, since the next toggle should lead back to maximised and not
  // to the normal placement.
  EXPECT_TRUE(player->context().is_maximized_pre_fullscreen);
  command("fullscreen");
  EXPECT_TRUE(player->isMaximized());
  EXPECT_FALSE(player->isFullScreen());
  player->showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return player->geometry() == normal; }, 5000)) << "placement not restored";
}

TEST_F(WindowStateTest, CancelOnTheUnsavedQuestionKeepsTheWindowAndItsVideos) {
  fail_if_the_window_closes(*player);
  ASSERT_NO_FATAL_FAILURE(add_videos(2, {}));
  // The second callback triggers the question and the first one answers it.
  when_modal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Do you want to save the playlist?");
        box->button(QMessageBox::Cancel)->click();
      },
      [&] { command("close"); });
  EXPECT_TRUE(player->isVisible());
  EXPECT_EQ(blocks().size(), 2);
}

}  // namespace
