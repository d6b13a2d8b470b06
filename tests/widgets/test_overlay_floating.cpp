/*
 * Checks overlays that are windows of their own and must behave as if they were part of the block
 * beneath. The fixture puts a recording block inside a main window, and make_overlay() attaches an
 * overlay to it as an event filter. The tests then move, hide, click or drag on one side and look
 * for the effect on the other: the overlay's place and mask, the block's recorded input, or the
 * drag events seen by the window's filter manager. The opaque variant depends on a setting that is
 * in place before the overlay is built.
 */
#include "player/manager_base.h"
#include "player/managers_manager.h"
#include "settings/settings.h"
#include "test_overlay_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/overlay/overlay_bars.h"
#include "widgets/overlay/overlay_block_floating.h"
#include "widgets/overlay/overlay_fake_invisible.h"
#include "widgets/overlay/overlay_labels.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Takes every drag the way the window's drag-and-drop manager does, and records what it saw.
class DropRecorder : public ManagerBase {
 public:
  using ManagerBase::ManagerBase;
  // Kept in order of arrival, so a test can check the sequence as well as the types.
  QList<QEvent::Type> seen;

  EventMap event_map() override {
    const EventHandler take = [this](QEvent* event) {
      seen.append(event->type());
      // Qt sends a drag's moves and drop only to a target that accepted its enter event, so
      // accepting matters as much as returning true.
      event->accept();
      return true;
    };
    return {{QEvent::DragEnter, take}, {QEvent::DragMove, take}, {QEvent::DragLeave, take}, {QEvent::Drop, take}};
  }
};

// A main window with one filter manager, holding a block at an offset.
class MainWindow : public QWidget, public ManagersManager {
 public:
  // QWidget comes first among the bases, so the widget part already exists when this is handed to
  // the manager base.
  MainWindow() : ManagersManager(this) {
    set_event_filters({add_manager<DropRecorder>("drops")});
    init_managers();
    // Without this Qt offers the window no drag events.
    setAcceptDrops(true);
  }
  DropRecorder* recorder() const { return manager<DropRecorder>(); }
};

class OverlayFloatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    block = new RecordingBlock(&window);
    // The offset makes the block's place on the screen differ from the window's, so an overlay
    // aligned with the wrong one is noticed.
    block->setGeometry(50, 40, 400, 300);
    show_at(window, {600, 400});
  }

  template <class Overlay>
  Overlay* make_overlay() {
    auto* overlay = new Overlay(block);
    // As a filter on the block the overlay sees the block's events, such as its hiding, before the
    // block does.
    block->installEventFilter(overlay);
    // The rectangle is in the block's own coordinates and starts at (0, 0); the overlay has to
    // turn it into a place on the screen itself.
    overlay->set_layout_geometry(block->rect());
    overlay->show();
    settle();
    return overlay;
  }

  MainWindow window;
  RecordingBlock* block = nullptr;
};

TEST_F(OverlayFloatingTest, NeedsTheBlockItCovers) {
  EXPECT_THROW(OverlayBlockFloating(nullptr), std::invalid_argument);
}

TEST_F(OverlayFloatingTest, IsAFramelessTranslucentToolWindowOverTheBlock) {
  auto* overlay = make_overlay<OverlayBlockFloating>();
  EXPECT_TRUE(overlay->isWindow());
  EXPECT_EQ(overlay->windowType(), Qt::Tool);
  EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(overlay->acceptDrops());
  EXPECT_DOUBLE_EQ(overlay->opacity(), OverlayBlock::OPACITY);
  EXPECT_FALSE(overlay->is_opaque());

  EXPECT_EQ(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
  // Equal minimum and maximum sizes pin the window to the block's 400 by 300.
  EXPECT_EQ(overlay->minimumSize(), QSize(400, 300));
  EXPECT_EQ(overlay->maximumSize(), QSize(400, 300));
}

TEST_F(OverlayFloatingTest, FollowsTheMainWindowAndHidesWithTheBlock) {
  auto* overlay = make_overlay<OverlayBlockFloating>();
  // Only the main window moves. The block keeps its place inside it and gets no move event of its
  // own, so watching the block alone would not be enough.
  window.move(window.pos() + QPoint(70, 30));
  settle();
  EXPECT_EQ(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));

  // A move of the overlay itself has to be undone too.
  overlay->move(0, 0);
  settle();
  EXPECT_EQ(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));

  block->hide();
  // Checked without letting events run, so the overlay has to hide during the block's own hide().
  EXPECT_FALSE(overlay->isVisible());
}

TEST_F(OverlayFloatingTest, PassesMouseInputOnToTheBlockUnlessAControlTookIt) {
  auto* overlay = make_overlay<OverlayBlockFloating>();
  // A known length makes the progress bar visible, so that it can be clicked below.
  overlay->set_position(1000, 10000);
  settle();
  QSignalSpy seeks(overlay, &OverlayBlock::set_vid_pos);

  // This point lies on no control. Overlay and block share origin and size, so the block sees the
  // same coordinates.
  QTest::mouseClick(overlay, Qt::LeftButton, {}, {200, 150});
  EXPECT_EQ(block->presses, 1);
  EXPECT_EQ(block->last_press_pos, QPoint(200, 150));
  EXPECT_EQ(block->releases, 1);

  auto* bar = overlay->progress_bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(seeks.count(), 1);
  // The press on the bar both seeks and reaches the block, translated to overlay coordinates, but
  // the release stays with the bar: the block's count remains 1.
  EXPECT_EQ(block->presses, 2);
  EXPECT_EQ(block->last_press_pos, bar->mapTo(overlay, QPoint(5, 5)));
  EXPECT_EQ(block->releases, 1);

  drag_to(bar, {10, 5});
  EXPECT_EQ(block->activity_events, 1);
}

// The drag enters through the block to the window as from a child widget; the rest of the drag
// then comes to the overlay, which hands it to the window's filters.
TEST_F(OverlayFloatingTest, HandsDragAndDropToTheMainWindowFilters) {
  auto* overlay = make_overlay<OverlayBlockFloating>();
  // The events only point to this data, so it has to outlive them.
  QMimeData data;
  data.setText("file:///tmp/video.mp4");
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QDragMoveEvent move(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QDropEvent drop(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The enter event has to come first, because its acceptance decides where the move and the drop
  // go.
  QApplication::sendEvent(overlay, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QApplication::sendEvent(overlay, &move);
  QApplication::sendEvent(overlay, &drop);
  EXPECT_EQ(window.recorder()->seen, QList<QEvent::Type>({QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}));
}

class OpaqueOverlayTest : public OverlayFloatingTest {
 protected:
  void SetUp() override {
    // Set before any overlay is made, as the tests build theirs after SetUp().
    Settings::instance().set("internal/opaque_hw_overlay", true);
    OverlayFloatingTest::SetUp();
  }
  // The settings object is shared by the whole process, so the value has to be put back for later
  // tests.
  void TearDown() override { Settings::instance().reset("internal/opaque_hw_overlay"); }
};

TEST_F(OpaqueOverlayTest, CutsTheWindowDownToItsVisibleControls) {
  auto* overlay = make_overlay<OverlayBlockFloating>();
  EXPECT_TRUE(overlay->is_opaque());
  EXPECT_DOUBLE_EQ(overlay->opacity(), 1.0);
  EXPECT_FALSE(overlay->testAttribute(Qt::WA_TranslucentBackground));

  const QPoint title = overlay->title_label()->geometry().center();
  const QPoint volume = overlay->volume_bar()->mapTo(overlay, QPoint(5, 5));
  // repaint() works synchronously, so the mask can be read right after it. The points (200, 150)
  // and (0, 0) lie on no visible control yet.
  overlay->repaint();
  EXPECT_TRUE(overlay->mask().contains(title));
  EXPECT_TRUE(overlay->mask().contains(volume));
  EXPECT_FALSE(overlay->mask().contains(QPoint(200, 150)));
  EXPECT_FALSE(overlay->mask().contains(QPoint(0, 0)));

  // Muting hides the volume bar, so its area leaves the mask; activating shows the border, so the
  // corner and the left edge join it.
  overlay->set_is_muted(true);
  overlay->set_is_active(true);
  overlay->repaint();
  EXPECT_FALSE(overlay->mask().contains(volume));
  EXPECT_TRUE(overlay->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(overlay->mask().contains(QPoint(2, 150)));

  overlay->set_position(45000, 90000);
  auto* bar = overlay->progress_bar();
  // Half the bar's width, with the position known, brings up the hover tip, which has a mask of
  // its own that leaves out its bottom left pixel.
  hover_at(bar, {bar->width() / 2, 5});
  overlay->hover_tip()->repaint();
  const QRegion tip_mask = overlay->hover_tip()->mask();
  EXPECT_FALSE(tip_mask.isEmpty());
  EXPECT_FALSE(tip_mask.contains(QPoint(0, overlay->hover_tip()->height() - 1)));
}

TEST_F(OverlayFloatingTest, FakeInvisibleStaysShownButTransparentAndOffTheScreen) {
  auto* overlay = make_overlay<OverlayFakeInvisible>();
  EXPECT_TRUE(overlay->is_marked_visible());

  // hide() here only marks the overlay as hidden. Qt still counts the window as visible, while
  // input passes through it.
  overlay->hide();
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_FALSE(overlay->is_marked_visible());
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  overlay->repaint();
  EXPECT_EQ(overlay->windowOpacity(), 0.0);
  // At minus its own size, the window ends just before the screen's origin: 400 by 300 goes to
  // (-400, -300).
  EXPECT_EQ(overlay->pos(), QPoint(-overlay->width(), -overlay->height()));
  EXPECT_EQ(overlay->mask(), QRegion(0, 0, 1, 1));

  block->hide();
  EXPECT_TRUE(overlay->isVisible());

  // The block returns first, so that the overlay has a visible block to cover when it is shown.
  block->show();
  overlay->show();
  EXPECT_TRUE(overlay->is_marked_visible());
  EXPECT_FALSE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  overlay->repaint();
  EXPECT_EQ(overlay->windowOpacity(), 1.0);
  // An empty region from mask() means that no mask is set, so the whole window shows again.
  EXPECT_TRUE(overlay->mask().isEmpty());
  EXPECT_EQ(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
}

}  // namespace
