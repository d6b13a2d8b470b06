/*
 * Checks how videos are arranged in the player window, first through the plain calculation of
 * columns and rows, then through the layout of a real window. The window tests add videos through
 * the blocks manager, change the grid by commands or by its state, and read each block's place
 * back through cell_of. Long lists arrive over several event loop turns, so those tests wait for
 * the block count before looking at late blocks. Minimum sizes are checked beside the positions,
 * since they follow the same columns and rows.
 */
#include "player_fixture.h"

#include <QGridLayout>
#include <QLabel>

namespace {

TEST(GridDimensions, FollowTheCountTheModeAndTheFixedSize) {
  const struct {
    int count;
    GridMode mode;
    int size;
    // Columns come first, then rows. Ten videos with size 3 give {3, 4} in AUTO_ROWS, three
    // columns and as many rows as ten need, and {4, 3} in AUTO_COLS. Size 0 leaves both to the
    // count, so 5 videos give {3, 2}. No videos still give one cell, and one video with size 3 is
    // not spread over three.
    GridDimensions dims;
  } cases[] = {
      {0, GridMode::AUTO_ROWS, 0, {1, 1}},  {1, GridMode::AUTO_COLS, 3, {1, 1}},  {2, GridMode::AUTO_ROWS, 0, {2, 1}},
      {2, GridMode::AUTO_COLS, 0, {1, 2}},  {4, GridMode::AUTO_ROWS, 0, {2, 2}},  {5, GridMode::AUTO_ROWS, 0, {3, 2}},
      {6, GridMode::AUTO_COLS, 0, {2, 3}},  {10, GridMode::AUTO_ROWS, 0, {4, 3}}, {10, GridMode::AUTO_ROWS, 3, {3, 4}},
      {10, GridMode::AUTO_COLS, 3, {4, 3}}, {30, GridMode::AUTO_ROWS, 0, {6, 5}}, {4, GridMode::AUTO_ROWS, 1, {1, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(grid_dimensions(c.count, c.mode, c.size), c.dims) << c.count << " " << c.size;
}

struct GridTest : PlayerFixture {
  // The cast is unchecked: the tests rely on the player's top layout being a QGridLayout.
  QGridLayout* layout() const { return static_cast<QGridLayout*>(player->layout()); }
  // Row, column and spans of a block in the grid, or of the box holding it.
  QRect cell_of(QWidget* block) const {
    for (int i = 0; i < layout()->count(); ++i) {
      QLayoutItem* item = layout()->itemAt(i);
      // A block that shares an incomplete row or column is not an item of the grid itself but of a
      // box nested in it, so both places are searched.
      const bool here = item->widget() == block || (item->layout() && item->layout()->indexOf(block) >= 0);
      if (!here) continue;
      int row, col, rows, cols;
      layout()->getItemPosition(i, &row, &col, &rows, &cols);
      // Qt reports the row first while QRect takes x first, so x is the column, y the row, and
      // width and height are the spans.
      return QRect(col, row, cols, rows);
    }
    // A block that is not found gives a rectangle of size 0 by 0, which matches no expected cell,
    // as those span at least one.
    return {};
  }
};

TEST_F(GridTest, EmptyWindowShowsTheHintAndTheInitialMinimum) {
  EXPECT_TRUE(grid()->hint_label()->isVisible());
  EXPECT_EQ(grid()->hint_label()->text(), "Drag and drop media files or URLs here");
  EXPECT_TRUE(grid()->hint_label()->font().bold());
  EXPECT_EQ(player->minimumSize(), QSize(640, 360));
}

TEST_F(GridTest, FiveVideosShareTheIncompleteRowOrColumnWhenFitting) {
  blocks_manager()->add_videos(videos(5));
  const auto at = [&](int i) { return cell_of(blocks().at(i)); };
  EXPECT_EQ(at(0), QRect(0, 0, 1, 1));
  EXPECT_EQ(at(2), QRect(2, 0, 1, 1));
  EXPECT_EQ(at(3), QRect(0, 1, 3, 1));  // the box spans the whole bottom row
  EXPECT_EQ(at(4), QRect(0, 1, 3, 1));
  EXPECT_FALSE(grid()->hint_label()->isVisible());

  command("switch_is_grid_fit");
  // Without fitting, the last two keep single cells: in three columns, index 4 lands in column 4 %
  // 3 = 1 and row 4 / 3 = 1.
  EXPECT_EQ(at(4), QRect(1, 1, 1, 1));

  command("switch_is_grid_fit");
  // Five videos now take two columns of three rows and fill them downwards, so index 3 opens the
  // second column and shares it with index 4.
  command("set_grid_mode", {QVariant::fromValue(GridMode::AUTO_COLS)});
  EXPECT_EQ(at(1), QRect(0, 1, 1, 1));
  EXPECT_EQ(at(2), QRect(0, 2, 1, 1));
  EXPECT_EQ(at(3), QRect(1, 0, 1, 3));  // the right column is shared
  EXPECT_TRUE(command("is_grid_mode_set_to", {QVariant::fromValue(GridMode::AUTO_COLS)}).toBool());
}

TEST_F(GridTest, ALongListArrivingOverSeveralTurnsEndsInTheGridOfAllItsBlocks) {
  // 22 videos: 5 by 5, the last 2 sharing the bottom row when fitting; columns first without.
  blocks_manager()->add_videos(videos(22));
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 22; }, 10000));
  const auto at = [&](int i) { return cell_of(blocks().at(i)); };
  EXPECT_EQ(at(19), QRect(4, 3, 1, 1));
  EXPECT_EQ(at(20), QRect(0, 4, 5, 1));
  EXPECT_EQ(at(21), QRect(0, 4, 5, 1));

  blocks_manager()->close_all();
  // The command toggles, so this turns off the fitting that the first half of the test relied on.
  command("switch_is_grid_fit");
  command("set_grid_mode", {QVariant::fromValue(GridMode::AUTO_COLS)});
  blocks_manager()->add_videos(videos(22));
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 22; }, 10000));
  // Filled downwards in fives: index 13 is in column 13 / 5 = 2 and row 13 % 5 = 3.
  for (int i = 0; i < 22; ++i) EXPECT_EQ(at(i), QRect(i / 5, i % 5, 1, 1)) << i;
  // With no shared box each block is an item of its own, so 22 also shows that the first round
  // left nothing behind.
  EXPECT_EQ(layout()->count(), 22);
}

TEST_F(GridTest, MinimumSizesFollowTheGridAndSurviveTheLastClose) {
  blocks_manager()->add_videos(videos(30));
  // The blocks of a long list come a few per turn into a grid laid out for all of them at once.
  EXPECT_EQ(player->minimumSize(), QSize(640, 450));
  // Thirty videos make 6 columns and 5 rows: 640 / 6 gives 106, and 5 rows of 90 give the window's
  // 450.
  EXPECT_EQ(blocks().at(0)->minimumSize(), QSize(106, 90));
  QApplication::processEvents();
  const QRect first_cell = blocks().at(0)->geometry();
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 30; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(blocks().at(29)->minimumSize(), QSize(106, 90));
  // The first block must not move while the others arrive.
  EXPECT_EQ(blocks().at(0)->geometry(), first_cell);
  EXPECT_TRUE(blocks().at(29)->isVisible());
  blocks_manager()->close_all();
  EXPECT_TRUE(grid()->hint_label()->isVisible());
  // Closing the last block keeps the minimum of the former grid; the next videos added bring it to
  // 4 rows of 90, which is 360.
  EXPECT_EQ(player->minimumSize(), QSize(640, 450));

  grid()->set_grid_state([] {
    GridState s;
    s.mode = GridMode::AUTO_ROWS;
    s.size = 1;
    return s;
  }());
  blocks_manager()->add_videos(videos(4));
  EXPECT_EQ(player->minimumSize(), QSize(640, 360));
  EXPECT_EQ(blocks().at(0)->minimumSize(), QSize(640, 90));
  EXPECT_EQ(cell_of(blocks().at(3)), QRect(0, 3, 1, 1));
  EXPECT_EQ(command("get_grid_size").toString(), "1");
}

TEST_F(GridTest, OneVideoFillsTheWindowAndGridStateIsLive) {
  blocks_manager()->add_videos(videos(1));
  QTest::qWait(50);
  EXPECT_EQ(blocks().at(0)->geometry(), player->rect());
  EXPECT_EQ(player->context().grid_state(), grid()->grid_state());
  EXPECT_EQ(command("get_grid_size").toString(), "Auto");
}

}  // namespace
