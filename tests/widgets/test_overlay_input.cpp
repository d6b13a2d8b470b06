/*
 * Drives an overlay lying directly on a counting block with synthetic mouse events, and checks
 * which of them turn into signals and which go on to the block. Presses, releases and activity
 * events are counted by the block, while signal spies collect the fractions and clicks the overlay
 * emits. The fixture gives the overlay a position and a length first, because seeking and the
 * hover times are relative to that length.
 */
#include "test_overlay_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/overlay/overlay_bars.h"
#include "widgets/overlay/overlay_block.h"
#include "widgets/overlay/overlay_buttons.h"
#include "widgets/overlay/overlay_labels.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OverlayInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay = new OverlayBlock(&block);
    show_at(block, {640, 360});
    overlay->setGeometry(block.rect());
    overlay->set_position(30000, 90000);
    settle();
  }

  // The spied signals carry the fraction as their first argument.
  QList<double> fractions(const QSignalSpy& spy) {
    QList<double> values;
    for (const QList<QVariant>& call : spy) values.append(call.at(0).toDouble());
    return values;
  }

  RecordingBlock block;
  OverlayBlock* overlay = nullptr;
};

TEST_F(OverlayInputTest, DraggingTheProgressBarSeeksClampedAndKeepsTheOverlayAlive) {
  auto* bar = overlay->progress_bar();
  const int width = bar->width();
  ASSERT_GT(width, 100);
  QSignalSpy seeks(overlay, &OverlayBlock::set_vid_pos);

  QTest::mousePress(bar, Qt::LeftButton, {}, {width / 4, 10});
  EXPECT_EQ(block.presses, 1);  // the press still reaches the block
  drag_to(bar, {width / 2, 10});
  drag_to(bar, {width + 50, 10});
  drag_to(bar, {-30, 10});
  QTest::mouseRelease(bar, Qt::LeftButton, {}, {0, 10});

  // The press and each of the three moves seek, the release does not. Points beyond the ends are
  // clamped to 1 and 0. The integer divisions are repeated here so that the doubles match exactly.
  EXPECT_EQ(fractions(seeks), QList<double>({double(width / 4) / width, double(width / 2) / width, 1.0, 0.0}));
  EXPECT_EQ(block.activity_events, 3);
  EXPECT_EQ(block.releases, 0);  // no pause toggle

  // Without a held button a move is only a hover: no seek and no activity.
  hover_at(bar, {width / 2, 10});
  EXPECT_EQ(seeks.count(), 4);
  EXPECT_EQ(block.activity_events, 3);
}

TEST_F(OverlayInputTest, DraggingTheVolumeBarSetsTheVolumeFromTheBottomUp) {
  auto* bar = overlay->volume_bar();
  const int height = bar->height();
  ASSERT_EQ(height, OverlayVolumeBar::MAX_HEIGHT);
  QSignalSpy volumes(overlay, &OverlayBlock::set_volume);

  // y grows downwards and volume upwards, so the full height gives 0 and a quarter of it 0.75.
  // That is exact only while the height divides by 4.
  QTest::mousePress(bar, Qt::LeftButton, {}, {10, height});
  EXPECT_EQ(block.presses, 0);  // taken by the bar
  drag_to(bar, {10, height / 4});
  drag_to(bar, {10, -40});
  drag_to(bar, {10, height + 40});
  QTest::mouseRelease(bar, Qt::LeftButton, {}, {10, height});

  EXPECT_EQ(fractions(volumes), QList<double>({0.0, 0.75, 1.0, 0.0}));
  EXPECT_EQ(block.activity_events, 3);
  EXPECT_EQ(block.releases, 0);

  // The right button sets nothing, and its press goes on to the block.
  QTest::mousePress(bar, Qt::RightButton, {}, {10, 0});
  EXPECT_EQ(volumes.count(), 4);
  EXPECT_EQ(block.presses, 1);
}

TEST_F(OverlayInputTest, DoubleClickOnABarActsAsAPressAndStopsThere) {
  QSignalSpy seeks(overlay, &OverlayBlock::set_vid_pos);
  auto* bar = overlay->progress_bar();
  // Qt delivers the second press of a quick double click as this event, so a bar that ignored it
  // would miss every other fast click.
  EXPECT_TRUE(send_mouse(bar, QEvent::MouseButtonDblClick, {0, 10}, Qt::LeftButton, Qt::LeftButton));
  EXPECT_EQ(fractions(seeks), QList<double>({0.0}));
  // QWidget turns a double click it receives into mousePressEvent(), so one that got through to
  // the block would be counted here.
  EXPECT_EQ(block.presses, 0);
}

TEST_F(OverlayInputTest, ButtonsEmitOnPressAndKeepTheReleaseFromTheBlock) {
  const std::vector<std::pair<OverlayButton*, void (OverlayBlock::*)()>> buttons = {
      {overlay->play_pause_button(), &OverlayBlock::play_pause_clicked},
      {overlay->exit_button(), &OverlayBlock::exit_clicked},
      {overlay->volume_button(), &OverlayBlock::mute_unmute_clicked},
  };
  for (const auto& [button, signal] : buttons) {
    QSignalSpy spy(overlay, signal);
    // Read anew for each button because the right click at the end of the round adds a press as
    // well.
    const int presses = block.presses;
    QTest::mouseClick(button, Qt::LeftButton, {}, {11, 11});
    EXPECT_EQ(spy.count(), 1) << button->metaObject()->className();
    EXPECT_EQ(block.presses, presses + 1);
    QTest::mouseClick(button, Qt::RightButton, {}, {11, 11});
    EXPECT_EQ(spy.count(), 1);
  }
  EXPECT_EQ(block.releases, 3);  // only the right-button releases went on
}

TEST_F(OverlayInputTest, ReleaseOnAnEmptyPartReachesTheBlock) {
  QTest::mouseClick(overlay, Qt::LeftButton, {}, {320, 180});
  EXPECT_EQ(block.presses, 1);
  EXPECT_EQ(block.releases, 1);
}

TEST_F(OverlayInputTest, HoverTipShowsTheTimeUnderThePointerAboveTheBar) {
  auto* bar = overlay->progress_bar();
  auto* tip = overlay->hover_tip();
  // Rounded up so that the point is not before the middle: in a bar 601 wide, 301 stands for 45074
  // ms, while 300 would be 44925 ms and fall short of 0:45.
  const int half = (bar->width() + 1) / 2;
  hover_at(bar, {half, 12});
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), "0:45");
  const QPoint bar_top = bar->mapTo(overlay, QPoint(half, 0));
  // QRect::bottom() is the last row inside the tip, hence the + 1: the tip ends where the bar
  // begins.
  EXPECT_EQ(tip->geometry().bottom() + 1, bar_top.y());
  EXPECT_EQ(tip->x() + qRound(tip->width() / 2.0), bar_top.x());
  EXPECT_EQ(tip->height(), tip->fontMetrics().height() + 20);

  hover_at(bar, {bar->width() + 20, 12});
  EXPECT_EQ(tip->text(), "1:30");
  hover_at(bar, {-5, 12});
  EXPECT_EQ(tip->text(), "0:00");

  // Moves sent by hand bring no Leave event with them.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(bar, &leave);
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(OverlayInputTest, HoverTipUsesTheStrippedFormForLongVideos) {
  // 7200000 ms are two hours: the hours get no leading zero, minutes and seconds keep two digits.
  overlay->set_position(0, 7200000);
  auto* bar = overlay->progress_bar();
  hover_at(bar, {bar->width(), 12});
  EXPECT_EQ(overlay->hover_tip()->text(), "2:00:00");
}

}  // namespace
