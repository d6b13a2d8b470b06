/*
 * Drives the player window with double-clicks and commands and checks which blocks single mode
 * shows and which it pauses. A test adds loaded blocks, enters the mode by pointing at a block's
 * centre and double-clicking, then reads the outcome through visible() and paused(). Both lists
 * follow block order, so the same index means the same block in each. The mode_changes spy lives
 * as long as the fixture and is not cleared, so its counts add up over a test.
 */
#include "player/managers/active_block_manager.h"
#include "player/managers/single_mode_manager.h"
#include "player_fixture.h"

#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

struct SingleModeTest : PlayerFixture {
  // Declared before the spy on purpose: members are initialised in declaration order, and the spy
  // needs this pointer.
  SingleModeManager* manager = player->manager<SingleModeManager>();
  QSignalSpy mode_changes{manager, &SingleModeManager::mode_changed};

  // Double-clicks the window where the pointer is, as the window sees it.
  void double_click_at(const QPoint& in_window) {
    point_at(in_window);
    QMouseEvent click(QEvent::MouseButtonDblClick, in_window, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The event goes straight to the window, not to the block under the pointer, so the window has
    // to work out the block itself.
    QApplication::sendEvent(player.get(), &click);
  }
  QList<bool> visible() const {
    QList<bool> shown;
    for (VideoBlock* block : blocks()) shown.append(block->isVisible());
    return shown;
  }
  QList<bool> paused() const {
    QList<bool> states;
    // Reads the pause flag in the block's record, not the state of its driver.
    for (VideoBlock* block : blocks()) states.append(block->video_params()->is_paused);
    return states;
  }
  bool is_single() const { return command("is_single_mode").toBool(); }
};

TEST_F(SingleModeTest, HiddenBlocksPauseAndGetBackExactlyTheirOwnPauseState) {
  Settings::instance().set("player/pause_background_videos", true);
  add_loaded(3);
  // One block is paused beforehand, so that leaving the mode can tell a pause of its own from one
  // imposed by hiding: block 1 must play again, block 2 must not.
  blocks().at(2)->set_pause(true);
  double_click_at(blocks().at(0)->geometry().center());
  ASSERT_TRUE(is_single());
  EXPECT_EQ(visible(), QList<bool>({true, false, false}));
  EXPECT_EQ(paused(), QList<bool>({false, true, true}));
  EXPECT_EQ(mode_changes.count(), 1);

  double_click_at(blocks().at(0)->geometry().center());
  EXPECT_FALSE(is_single());
  EXPECT_EQ(visible(), QList<bool>({true, true, true}));
  EXPECT_EQ(paused(), QList<bool>({false, false, true})) << "the block paused before stays paused";
  EXPECT_EQ(mode_changes.count(), 2);
}

TEST_F(SingleModeTest, WithoutPausingHiddenBlocksPlayOn) {
  Settings::instance().set("player/pause_background_videos", false);
  add_loaded(2);
  double_click_at(blocks().at(1)->geometry().center());
  EXPECT_EQ(visible(), QList<bool>({false, true}));
  EXPECT_EQ(paused(), QList<bool>({false, false}));
}

TEST_F(SingleModeTest, NextAndPreviousWalkTheBlocksWithTheirPauseStates) {
  Settings::instance().set("player/pause_background_videos", true);
  add_loaded(3);
  command("next_single_video");
  EXPECT_EQ(visible(), QList<bool>({true, true, true})) << "no walking outside single mode";
  double_click_at(blocks().at(0)->geometry().center());
  // Starting from block 0, the walk wraps at both ends: previous goes to 2, next returns to 0,
  // next again reaches 1.
  const struct {
    const char* command;
    QList<bool> visible;
  } steps[] = {{"previous_single_video", {false, false, true}},
               {"next_single_video", {true, false, false}},
               {"next_single_video", {false, true, false}}};
  for (const auto& step : steps) {
    command(step.command);
    EXPECT_EQ(visible(), step.visible) << step.command;
  }
  EXPECT_EQ(paused(), QList<bool>({true, false, true})) << "the shown block plays, the hidden ones wait";
  EXPECT_EQ(mode_changes.count(), 1) << "walking is no change of mode";
}

TEST_F(SingleModeTest, ADoubleClickOutsideEveryBlockHidesThemAllAndTheNextShowsThem) {
  command("switch_is_grid_fit");
  ASSERT_FALSE(command("is_grid_fit").toBool());
  add_loaded(3);  // a 2 × 2 grid with one empty cell
  // Three quarters across and down is the middle of the lower right cell, the one three blocks
  // leave free.
  const QPoint empty_cell(player->width() * 3 / 4, player->height() * 3 / 4);
  double_click_at(empty_cell);
  EXPECT_EQ(visible(), QList<bool>({false, false, false}));
  double_click_at(empty_cell);
  EXPECT_EQ(visible(), QList<bool>({true, true, true}));
}

TEST_F(SingleModeTest, AChangeOfTheBlockCountLeavesSingleMode) {
  add_loaded(1);
  command("toggle_single_video");
  EXPECT_FALSE(is_single()) << "one block is single already";
  EXPECT_FALSE(command("is_more_than_one_video").toBool());
  add_loaded(1);
  EXPECT_TRUE(command("is_more_than_one_video").toBool());
  double_click_at(blocks().at(0)->geometry().center());
  ASSERT_TRUE(is_single());
  add_loaded(1);
  EXPECT_FALSE(is_single());
  EXPECT_EQ(visible(), QList<bool>({true, true, true}));
}

}  // namespace
