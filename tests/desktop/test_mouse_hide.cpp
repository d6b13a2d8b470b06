// The pointer hides after the timeout over a window with videos, never over an open menu or modal
// dialog or an empty window, and any input shows it again.
#include "player/managers/mouse_hide_manager.h"
#include "player/player_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The timeout is read when the window is made.
struct ShortTimeout {
  ShortTimeout() { Settings::instance().set("misc/mouse_hide_timeout", 1); }
};

// Whatever a test leaves behind, the next one starts with the normal pointer.
struct NoCursorLeft {
  ~NoCursorLeft() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};

struct MouseHideTest : NoCursorLeft, ShortTimeout, PlayerFixture {
  // As start-up does: the window sees every event of the application.
  MouseHideTest() { qApp->installEventFilter(player.get()); }

  const QTimer& timer() const { return player->manager<MouseHideManager>()->hide_timer(); }
  // True once the timer has run out, whatever it decided.
  bool wait_timeout() const {
    return QTest::qWaitFor([this] { return timer().isActive(); }, 5000) &&
           QTest::qWaitFor([this] { return !timer().isActive(); }, 5000);
  }
  static bool is_blank() {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
  }
  void add_video() {
    blocks_manager()->add_videos(videos(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  }
};

TEST_F(MouseHideTest, HidesAfterStillnessAndAnyMoveShowsIt) {
  ASSERT_NO_FATAL_FAILURE(add_video());
  ASSERT_TRUE(QTest::qWaitFor(is_blank, 5000)) << "pointer never hidden";

  // Over a block, not just the window: the filter sees every object's events.
  QWidget* block = blocks().at(0);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(block, &move);
  EXPECT_FALSE(is_blank());
  EXPECT_TRUE(timer().isActive());
  EXPECT_TRUE(QTest::qWaitFor(is_blank, 5000)) << "not hidden again after the move";

  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(player.get(), &key);
  EXPECT_FALSE(is_blank());
  // Left hidden, the window goes without closing its videos first: the blank cursor goes with it.
  ASSERT_TRUE(QTest::qWaitFor(is_blank, 5000));
  player = std::make_unique<Player>();
  EXPECT_FALSE(is_blank());
}

TEST_F(MouseHideTest, StaysVisibleWithoutVideos) {
  ASSERT_TRUE(wait_timeout());
  EXPECT_FALSE(is_blank());
}

TEST_F(MouseHideTest, StaysVisibleWhileAMenuOrADialogIsOpen) {
  ASSERT_NO_FATAL_FAILURE(add_video());
  QMenu menu(player.get());
  menu.addAction("item");
  QDialog dialog(player.get());
  dialog.setModal(true);
  const std::vector<std::pair<const char*, QWidget*>> cases{{"menu", &menu}, {"modal dialog", &dialog}};
  for (const auto& [name, open] : cases) {
    SCOPED_TRACE(name);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(player.get(), &move);
    if (open == &menu) menu.popup(player->mapToGlobal(QPoint(10, 10)));
    else dialog.show();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QApplication::activePopupWidget() || QApplication::activeModalWidget(); }, 5000));
    ASSERT_TRUE(wait_timeout());
    EXPECT_FALSE(is_blank());
    open->hide();
  }
}

TEST_F(MouseHideTest, TurnedOffNeverHides) {
  Settings::instance().set("misc/mouse_hide", false);
  ASSERT_NO_FATAL_FAILURE(add_video());
  // The next input reads the setting and leaves the timer off.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(player.get(), &move);
  EXPECT_FALSE(timer().isActive());
  EXPECT_FALSE(is_blank());
}

}  // namespace
