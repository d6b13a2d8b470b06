/*
 * Tests when a video block's overlay appears, hides and swaps its controls, and how the active
 * border and the cursor check follow the block's state. A test sets the settings or the script its
 * block depends on, builds the block, shows the host, and then acts through mouse events, direct
 * calls or signals emitted on the video driver. Timed hiding needs a running event loop, so it is
 * awaited with a limit of 5 seconds, while changes that must happen within a call are checked
 * right after it.
 */
#include "video_block_fixture.h"

#include "widgets/overlay/overlay_block.h"
#include "widgets/overlay/overlay_buttons.h"
#include "widgets/overlay/overlay_labels.h"

#include <QSignalSpy>
#include <QTest>

#include <QCursor>

namespace {

class VideoBlockOverlay : public VideoBlockTest {
 protected:
  // Drags the volume bar a little, as a user keeping the overlay busy.
  static void drag_volume(VideoBlock* block) {
    // The press lands in the middle of the bar and the move goes 3 pixels down with the button
    // still held, so the bar sees a real drag and not just a click.
    OverlayVolumeBar* bar = block->overlay()->volume_bar();
    const QPoint at(bar->width() / 2, bar->height() / 2);
    send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton);
    send_mouse(bar, QEvent::MouseMove, Qt::NoButton, at + QPoint(0, 3), Qt::LeftButton);
    send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, at + QPoint(0, 3));
  }
};

TEST_F(VideoBlockOverlay, WithHidingOnTheOverlayHidesAfterTheTimeoutSinceTheLastActivity) {
  set_setting("misc/overlay_hide", true);
  set_setting("misc/overlay_timeout", 3);
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  ASSERT_TRUE(block->overlay()->isVisible());
  EXPECT_TRUE(block->overlay_hide_timer().isActive());
  // The setting is in seconds and the timer in milliseconds, so 3 becomes 3000.
  EXPECT_EQ(block->overlay_hide_timer().interval(), 3000);
  EXPECT_TRUE(block->overlay_hide_timer().isSingleShot());

  // With 0 the restarted timer fires as soon as the event loop runs, which spares the test a wait
  // of three seconds.
  set_setting("misc/overlay_timeout", 0);
  drag_volume(block);
  EXPECT_EQ(block->overlay_hide_timer().interval(), 0) << "the activity restarted the timer";
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->overlay()->isHidden(); }, 5000));

  // Back at 3 seconds, the timeout cannot be what hides the overlay below; only hiding the host
  // can.
  set_setting("misc/overlay_timeout", 3);
  block->show_overlay();
  EXPECT_TRUE(block->overlay()->isVisible());
  host.hide();
  EXPECT_TRUE(block->overlay()->isHidden()) << "hiding the block hides the overlay";
}

TEST_F(VideoBlockOverlay, WithHidingOffTheOverlayNeverHides) {
  set_setting("misc/overlay_hide", false);
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  EXPECT_FALSE(block->overlay_hide_timer().isActive());
  // The final check covers three things at once: a direct request to hide, activity on the bar,
  // and the host going away and coming back.
  block->hide_overlay();
  drag_volume(block);
  EXPECT_FALSE(block->overlay_hide_timer().isActive());
  host.hide();
  host.show();
  settle();
  EXPECT_TRUE(block->overlay()->isVisible());
}

// Before the media, the overlay is a title bar with reload and close; the player's controls wait.
TEST_F(VideoBlockOverlay, TheOverlayWaitsForTheMediaWithItsTitleBar) {
  // Holding the load keeps the block in its state before the media until finish_load() is called
  // below.
  script.hold_load = true;
  VideoBlock* block = make_block();
  block->set_video(local_video());
  show_at(host, {640, 360});
  block->show_overlay();
  OverlayBlock* overlay = block->overlay();
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->title_label()->isVisible());
  EXPECT_TRUE(overlay->exit_button()->isVisible());
  EXPECT_TRUE(overlay->reload_button()->isVisible());
  EXPECT_FALSE(overlay->play_pause_button()->isVisible());
  EXPECT_FALSE(overlay->progress_bar()->isVisible());
  EXPECT_TRUE(block->video_status()->isVisible());
  frame(block)->finish_load();
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->play_pause_button()->isVisible());
  EXPECT_FALSE(overlay->reload_button()->isVisible());
  EXPECT_FALSE(block->video_status()->isVisible());
}

// The failed block's own buttons: reload loads it again, close closes it.
TEST_F(VideoBlockOverlay, AFailedBlockReloadsAndClosesFromItsTitleBar) {
  VideoBlock* block = make_block();
  block->set_video(local_video());
  show_at(host, {640, 360});
  // Emitting the driver's signal by hand brings on the failure without a broken file. The icon is
  // checked at once, so the block must handle the error within the emit.
  Q_EMIT block->video_driver()->error("Failed to load media");
  ASSERT_EQ(block->video_status()->icon(), "error");
  block->show_overlay();
  OverlayBlock* overlay = block->overlay();
  ASSERT_TRUE(overlay->reload_button()->isVisible());
  EXPECT_EQ(overlay->title_label()->text(), block->video_params()->uri_name());
  QTest::mouseClick(overlay->reload_button(), Qt::LeftButton);
  // The load is not held here, so the reload has to be finished by the time the click returns.
  EXPECT_TRUE(block->is_video_initialized());
  EXPECT_FALSE(overlay->reload_button()->isVisible());
  Q_EMIT block->video_driver()->error("Failed to load media");
  block->show_overlay();
  // A spy records only what is emitted after it is made, so it must exist before the click.
  QSignalSpy closing(block, &VideoBlock::about_to_close);
  QTest::mouseClick(overlay->exit_button(), Qt::LeftButton);
  EXPECT_EQ(closing.count(), 1);
}

// A failed block's title bar holds its only controls: the hiding timeout leaves it while the pointer
// rests on the block, and takes it once the pointer has gone.
TEST_F(VideoBlockOverlay, AFailedBlockKeepsItsTitleBarWhileThePointerRestsOnIt) {
  set_setting("misc/overlay_hide", true);
  set_setting("misc/overlay_timeout", 0);
  VideoBlock* block = make_block();
  block->set_video(local_video());
  // At 300 by 200, the point (150, 100) is the block's centre, and (450, 100) further down lies
  // 150 pixels beyond its right edge.
  block->resize(300, 200);
  show_at(host, {640, 360});
  Q_EMIT block->video_driver()->error("Failed to load media");
  QCursor::setPos(block->mapToGlobal(QPoint(150, 100)));
  block->show_overlay();
  ASSERT_EQ(block->overlay_hide_timer().interval(), 0);
  // The timeout has come once the timer runs again with the longer interval of its next look.
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->overlay_hide_timer().interval() > 0; }, 5000));
  EXPECT_TRUE(block->overlay()->isVisible()) << "the title bar went from under the pointer";
  EXPECT_TRUE(block->overlay()->exit_button()->isVisible());

  QCursor::setPos(block->mapToGlobal(QPoint(450, 100)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return block->overlay()->isHidden(); }, 5000)) << "the title bar stayed";
}

// In the four cases below, emitted equals show_border or not is_active: activating a block without
// the border setting sends no signal, while deactivating sends one either way.
struct ActiveCase {
  bool show_border;
  bool is_active;
  bool emitted;
};

class VideoBlockActive : public VideoBlockTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(VideoBlockActive, TheBorderShowsOnlyWithItsSettingButAlwaysHides) {
  const ActiveCase& c = GetParam();
  set_setting("player/show_overlay_border", c.show_border);
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  QSignalSpy changes(block, &VideoBlock::is_active_change);
  block->set_is_active(c.is_active);
  EXPECT_EQ(block->is_active(), c.is_active);
  // This one is fatal because the next line reads the first recorded signal, which would not exist
  // with a count of 0.
  ASSERT_EQ(changes.count(), c.emitted ? 1 : 0);
  if (c.emitted) { EXPECT_EQ(changes.at(0).at(0).toBool(), c.is_active); }
  // Of the four cases, only the one with both the setting and the activation shows the border.
  EXPECT_EQ(block->overlay()->border()->isVisible(), c.show_border && c.is_active);
}

INSTANTIATE_TEST_SUITE_P(Settings, VideoBlockActive,
                         ::testing::Values(ActiveCase{false, true, false}, ActiveCase{false, false, true},
                                           ActiveCase{true, true, true}, ActiveCase{true, false, true}));

// The cursor is moved for real, through global coordinates, so the answer depends on the block's
// geometry and not on mouse events delivered to it.
TEST_F(VideoBlockOverlay, UnderTheCursorMeansInsideTheBlock) {
  VideoBlock* block = loaded_block(local_video());
  block->resize(300, 200);
  show_at(host, {640, 360});
  QCursor::setPos(block->mapToGlobal(QPoint(150, 100)));
  EXPECT_TRUE(block->is_under_cursor());
  QCursor::setPos(block->mapToGlobal(QPoint(450, 100)));
  EXPECT_FALSE(block->is_under_cursor());
}

}  // namespace
