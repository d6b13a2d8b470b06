/*
 * Tests the action table, the keyboard shortcuts and the context menu, mostly on a real window
 * with the dummy back-end. The table cases work on data alone; the ActionsTest cases load blocks,
 * make one active by moving the pointer onto it, then press keys or build a menu and compare the
 * result. Effects that arrive through the event loop are polled for with a time limit. Logged
 * errors gather in a list that must be empty at the end of the two longest cases.
 */
#include "common/crash_death_test.h"
#include "common/error_log.h"
#include "common/qt_printers.h"
#include "params/actions_table.h"
#include "params/menu_tree.h"
#include "player/dynamic_action.h"
#include "player/managers/actions_manager.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/menu_manager.h"
#include "player_fixture.h"
#include "utils/logging.h"
#include "utils/meta_invoke.h"
#include "widgets/custom_menu.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

// The base is built first, so the error log starts once the window exists, and it is gone again
// before the base's destructor closes the blocks.
struct ActionsTest : PlayerFixture {
  ErrorLog error_log;
  // An alias into error_log, so it must stay declared after it.
  QStringList& errors = error_log.messages;

  ActionsTest() {
    QApplication::setActiveWindow(player.get());
    // Qt delivers shortcuts only to an active window, so the keys would be lost without this wait.
    // A failure here is recorded but does not stop the test body.
    EXPECT_TRUE(QTest::qWaitForWindowActive(player.get()));
  }

  VideoBlock* active() const { return player->context().active_block(); }
  DynamicActions actions() const { return player->context().actions; }
  // Each call builds a new menu from the state of that moment, and the caller owns it; a menu
  // built earlier is no guide to later state.
  std::unique_ptr<CustomMenu> menu() const {
    return std::unique_ptr<CustomMenu>(player->manager<MenuManager>()->build_menu());
  }
  // Processing events delivers what the key has queued, but slower effects such as a seek still
  // need qWaitFor in the test.
  void press(const QKeySequence& keys) {
    QTest::keySequence(player.get(), keys);
    QApplication::processEvents();
  }
};

// The visible texts of a menu's entries, separators as "---", disabled ones in brackets.
QStringList entries(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    const QString text = action->isSeparator() ? QStringLiteral("---") : action->text();
    texts.append(action->isEnabled() ? text : QStringLiteral("[%1]").arg(text));
  }
  return texts;
}

// Null means either that no entry has this title or that the entry opens no submenu. Keep the
// built menu alive while using the result.
QMenu* submenu(const QMenu* menu, const QString& title) {
  for (const QAction* action : menu->actions())
    if (action->text() == title) return action->menu();
  return nullptr;
}

// Items of every kind are descended into, but only actions add a name; a name used twice is listed
// twice.
void walk_names(const QVector<MenuItem>& items, QStringList& names) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Action) names.append(item.name);
    walk_names(item.items, names);
  }
}

void expect_separators_well_placed(const QMenu* menu) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i) {
    if (actions[i]->isSeparator()) {
      EXPECT_GT(i, 0) << "a menu starts with a separator: " << menu->title().toStdString();
      // EXPECT_GT does not stop the function, so this guard keeps a leading separator from reading
      // index -1.
      if (i > 0) {
        EXPECT_FALSE(actions[i - 1]->isSeparator()) << "two separators in a row: " << menu->title().toStdString();
      }
    }
    // Submenus must follow the same rules at every depth.
    if (actions[i]->menu()) expect_separators_well_placed(actions[i]->menu());
  }
}

TEST(ActionsTable, TwinKeysAndDuplicateShortcuts) {
  // Each key and its counterpart for all videos: the digits gain Alt, the other keys gain Shift,
  // and an empty key stays empty.
  const struct {
    const char* key;
    const char* twin;
  } twins[] = {{"R", "Shift+R"},       {"Ctrl+Right", "Ctrl+Shift+Right"},
               {"1", "Alt+1"},         {"0", "Alt+0"},
               {"PgUp", "Shift+PgUp"}, {"", ""}};
  for (const auto& c : twins) EXPECT_EQ(all_videos_key(c.key), QString(c.twin)) << c.key;

  // Shortcuts are compared as key sequences and not as text, so "Shift+Ctrl+A" repeats
  // "Ctrl+Shift+A", reported in the first spelling. "B" repeats itself, while "Alt+B" is a
  // different key.
  EXPECT_EQ(ActionsManager::duplicate_shortcuts({"Ctrl+Shift+A", "Shift+Ctrl+A", "B", "Alt+B", "B"}),
            (QStringList{"Ctrl+Shift+A", "B"}));
  // Actions without a key are left out, since their empty keys would count as duplicates of each
  // other.
  QVector<QString> keys;
  for (const NamedActionTemplate& entry : actions_table())
    if (!entry.action.key.isEmpty()) keys.append(entry.action.key);
  EXPECT_EQ(ActionsManager::duplicate_shortcuts(keys), QStringList{});
}

TEST(ActionsTable, NamesAreUniqueAndTheMenuTreeNamesOnlyTableActions) {
  QSet<QString> names;
  for (const NamedActionTemplate& entry : actions_table())
    EXPECT_FALSE(names.contains(entry.name)) << entry.name.toStdString();
  for (const NamedActionTemplate& entry : actions_table()) names.insert(entry.name);
  // The check runs one way: each name in the menu tree must be in the table, while a table action
  // may be absent from the menus.
  QStringList tree;
  walk_names(video_active_section() + video_all_section() + program_section(), tree);
  for (const QString& name : tree) EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

TEST_F(ActionsTest, EveryActionResolvesAndItsConditionsHoldOnEmptyAndFullGrids) {
  // Taken once on the empty grid and used again after the blocks load, so the same action objects
  // must cope with both states.
  const DynamicActions built = actions();
  const Commands& commands = player->context().commands();
  for (const NamedActionTemplate& entry : actions_table()) {
    const QStringList missing = ActionsManager::unregistered_commands(entry.action, commands);
    EXPECT_TRUE(missing.isEmpty()) << entry.name.toStdString() << " names " << missing.join(", ").toStdString();
    EXPECT_TRUE(built.contains(entry.name)) << entry.name.toStdString();
    // A block operation must exist with as many arguments as the action passes.
    if (entry.action.func && (entry.action.func->name() == "active" || entry.action.func->name() == "all")) {
      // The first argument names the block's slot and the rest go to it. A leading "manual_seek"
      // is dropped first: {"manual_seek", op, 5} looks up op with one argument. The name has to be
      // taken out before args.size() is read.
      QVariantList args = entry.action.func->args();
      if (args.value(0) == "manual_seek") args.removeFirst();
      const QByteArray operation = args.takeFirst().toString().toLatin1();
      EXPECT_TRUE(find_method(VideoBlock::staticMetaObject, QMetaMethod::Slot, operation, args.size()).isValid())
          << entry.name.toStdString();
    }
  }
  // Qt treats a shortcut shared by two actions of one window as ambiguous and triggers neither, so
  // a clash would silence both.
  QSet<QKeySequence> shortcuts;
  for (QAction* action : player->actions()) {
    EXPECT_FALSE(shortcuts.contains(action->shortcut())) << action->shortcut().toString().toStdString();
    shortcuts.insert(action->shortcut());
  }

  // Actions that say they are skipped are not adapted, but a throw from is_skipped itself is
  // caught here as well.
  const auto adapt_all = [&] {
    for (auto it = built.begin(); it != built.end(); ++it) {
      EXPECT_NO_THROW({
        if (!it.value()->is_skipped()) it.value()->adapt();
      }) << it.key().toStdString();
    }
  };
  // First with no blocks and no active one, then with three blocks and the middle one active, so
  // conditions that read the active block meet null and a real block.
  adapt_all();
  add_loaded(3);
  point_at(blocks().at(1));
  ASSERT_EQ(active(), blocks().at(1));
  adapt_all();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ActionsTest, KeysReachTheirActionsOnTheWindow) {
  add_loaded(3);
  VideoBlock* middle = blocks().at(1);
  point_at(middle);
  ASSERT_EQ(active(), middle);
  // Takes a fresh copy of the states on each call, so the polls below compare the present with the
  // saved start.
  const auto paused = [this] {
    QList<bool> states;
    for (const VideoBlock* block : blocks()) states.append(block->video_params()->is_paused);
    return states;
  };
  const QList<bool> before = paused();
  press(QKeySequence("Ctrl+Space"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return paused()[1] != before[1]; }, 5000)) << "Ctrl+Space pauses one";
  EXPECT_EQ(paused()[0], before[0]);
  EXPECT_EQ(paused()[2], before[2]);
  press(QKeySequence("Space"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The blocks differ at this point or not, depending on how they started, so either common
        // state is accepted.
        return paused() == QList<bool>{true, true, true} || paused() == QList<bool>{false, false, false};
      },
      5000))
      << "Space brings all blocks to one state";

  // The digit stands for tenths of the video: 5 seeks the active block to 0.5, and Alt+7 seeks all
  // of them to 0.7. The other two blocks need only stay below 0.4, clearly short of the target.
  press(QKeySequence("5"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(middle->position() - 0.5) < 0.01; }, 5000))
      << "5 seeks the active block";
  EXPECT_LT(blocks().at(0)->position(), 0.4);
  EXPECT_LT(blocks().at(2)->position(), 0.4);
  press(QKeySequence("Alt+7"));
  for (const VideoBlock* block : blocks())
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(block->position() - 0.7) < 0.01; }, 5000))
        << "Alt+7 seeks every block";

  // Zoom is read straight after the key, without polling. Only the active block changes, and "*"
  // must bring it back to exactly 1.0.
  press(QKeySequence("+"));
  EXPECT_GT(middle->video_params()->scale, 1.0);
  EXPECT_EQ(blocks().at(0)->video_params()->scale, 1.0);
  press(QKeySequence("*"));
  EXPECT_EQ(middle->video_params()->scale, 1.0);

  press(QKeySequence(","));
  EXPECT_TRUE(middle->video_params()->loop_start.has_value()) << "the loop start is marked";
  press(QKeySequence("/"));
  EXPECT_FALSE(middle->video_params()->loop_start.has_value()) << "the loop is reset";

  // A point outside the window leaves no block active, so the Tab steps below start from nothing.
  point_at(QPoint(-50, -50));
  ASSERT_EQ(active(), nullptr);
  // From no active block Tab goes to 0, 1 and 2, then wraps to 0; Shift+Tab from 0 wraps back to
  // 2.
  const struct {
    const char* key;
    int expected;
  } steps[] = {{"Tab", 0}, {"Tab", 1}, {"Tab", 2}, {"Tab", 0}, {"Shift+Tab", 2}};
  for (const auto& step : steps) {
    // Shift+Tab arrives from a keyboard as Backtab.
    if (QLatin1String(step.key) == QLatin1String("Shift+Tab"))
      QTest::keyClick(player.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    else press(QKeySequence(step.key));
    EXPECT_EQ(active(), blocks().at(step.expected)) << step.key;
  }

  press(QKeySequence("F"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return player->isFullScreen(); }, 5000));
  press(QKeySequence("F"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !player->isFullScreen(); }, 5000));
  // Minimising comes last, because a minimised window is not active and would receive no further
  // shortcuts.
  press(QKeySequence("Esc"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return player->isMinimized(); }, 5000));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ActionsTest, AnEmptyGridOffersOnlyTheProgramSection) {
  const auto built = menu();
  // With no block there is no video section at all, while program entries that cannot be used yet
  // stay in place, disabled.
  EXPECT_EQ(entries(built.get()),
            (QStringList{"Add", "Open Playlist", "[Recent Playlists]", "[Save Playlist]", "[Close Playlist]", "---",
                         "Settings", "About", "---", "Fullscreen", "Minimize", "Quit"}));
  expect_separators_well_placed(built.get());
  const QMenu* add = submenu(built.get(), "Add");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(entries(add).contains("[Recent]")) << "an empty recent list shows disabled";
  EXPECT_EQ(add->actions().constLast()->menu(), nullptr) << "and opens no submenu";

  // The menu built above keeps its entries, so the setting shows only in a new one. The fixture's
  // destructor resets it for later tests.
  Settings::instance().set("player/recent_list_enabled", false);
  const auto without_recent = menu();
  EXPECT_FALSE(entries(submenu(without_recent.get(), "Add")).contains("[Recent]"));
}

TEST_F(ActionsTest, APairOfTitlesOrIconsNeedsAToggle) {
  ActionTemplate titles;
  titles.title = "Play";
  titles.toggled_title = "Pause";
  ActionTemplate icons;
  icons.title = "Mute";
  icons.icon = "volume-mute";
  icons.toggled_icon = "volume-unmute";
  const std::pair<ActionTemplate, std::string> cases[] = {{titles, "Title is tuple with no toggle function"},
                                                          {icons, "Icon ID is tuple with no toggle function"}};
  for (const auto& [pair, message] : cases) {
    QDynamicAction action(pair, player->context().commands(), player.get());
    // Stays empty if adapt throws nothing, so a missing exception fails the comparison as well as
    // a wrong message.
    std::string thrown;
    try {
      action.adapt();
    } catch (const std::logic_error& error) { thrown = error.what(); }
    EXPECT_EQ(thrown, message);
  }
}

// A command that fails out of a triggered action ends the program through the crash hook there,
// never as an exception through Qt's dispatch.
TEST(ActionsDeathTest, ACommandThatFailsOutOfATriggeredActionEndsInTheCrashHook) {
  // Nothing is registered here, so the lookup of the command is certain to fail.
  Commands commands;
  const QString text = crash_log_of([&commands] {
    ActionTemplate broken;
    broken.title = QStringLiteral("Broken");
    broken.func = CommandSpec("no_such_command");
    auto* action = new QDynamicAction(broken, commands, nullptr);  // the process ends with it
    // Triggering from a timer puts the call inside Qt's event dispatch, where an escaping
    // exception would have to pass through Qt's own frames.
    QTimer::singleShot(0, action, [action] {
      try {
        action->trigger();
      } catch (...) {
        std::_Exit(3);  // the failure came back through Qt
      }
    });
  });
  EXPECT_TRUE(text.contains("| UNHANDLED | CRITICAL | Traceback (most recent call last):")) << text.toStdString();
  EXPECT_TRUE(text.contains("CommandError: Unknown command: no_such_command")) << text.toStdString();
}

TEST_F(ActionsTest, ABlockStillLoadingOffersReloadAndClose) {
  add_loaded(1);
  point_at(blocks().at(0));
  // The block is reset only after it has loaded and become active, which gives a loading block
  // that the menu still refers to.
  blocks().at(0)->reset();
  ASSERT_FALSE(blocks().at(0)->is_video_initialized());
  const auto built = menu();
  const QStringList texts = entries(built.get());
  ASSERT_GE(texts.size(), 3);
  // Only the section for the block is compared; the program's entries follow the separator.
  EXPECT_EQ(texts.mid(0, 3), (QStringList{"Reload", "Close", "---"}));
  expect_separators_well_placed(built.get());
}

TEST_F(ActionsTest, MenusFollowTheStateOfTheirMoment) {
  add_loaded(2);
  point_at(blocks().at(0));
  blocks().at(0)->set_pause(false);
  // The title names what a click would do, so a playing block offers "Pause". The temporary menu
  // lives until the end of this statement, and entries has copied its texts by then.
  EXPECT_EQ(entries(menu().get()).value(0), "Pause");
  blocks().at(0)->set_pause(true);
  auto built = menu();
  EXPECT_EQ(entries(built.get()).value(0), "Play");
  EXPECT_TRUE(entries(built.get()).contains("Enter Single Mode")) << "two blocks allow single mode";
  expect_separators_well_placed(built.get());

  // Builds a new menu per call and returns the last entry of its "Grid" submenu, or an empty
  // string when there is none. The text is copied out before the menu is destroyed.
  const auto grid_entry = [this] {
    const auto built = menu();
    QMenu* grid = submenu(built.get(), "Grid");
    return grid ? entries(grid).value(grid->actions().size() - 1) : QString();
  };
  EXPECT_EQ(grid_entry(), "Size: Auto");
  GridState sized;
  sized.size = 3;
  grid()->set_grid_state(sized);
  EXPECT_EQ(grid_entry(), "Size: 3");
}

TEST_F(ActionsTest, ARightClickOpensTheMenuAtThePointer) {
  QStringList shown;
  // Queued before the click because the open menu holds up sendEvent below; the timer then fires
  // while the menu is showing, notes its entries and closes it, which lets the test go on.
  QTimer::singleShot(0, [&] {
    const bool opened =
        QTest::qWaitFor([] { return qobject_cast<CustomMenu*>(QApplication::activePopupWidget()) != nullptr; }, 5000);
    EXPECT_TRUE(opened) << "the context menu never opened";
    if (auto* open = qobject_cast<CustomMenu*>(QApplication::activePopupWidget())) {
      // The texts are copied before closing, as the menu may not outlive it.
      shown = entries(open);
      open->close();
    }
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), player->mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(QApplication::sendEvent(player.get(), &click));
  EXPECT_TRUE(shown.contains("Quit")) << shown.join(", ").toStdString();
}

TEST(CustomMenuLook, StyleSheetsAndIconSize) {
  EXPECT_TRUE(custom_menu_style_sheet(false).contains("QMenu { background-color: #eee; color: #000;"));
  EXPECT_TRUE(custom_menu_style_sheet(true).contains("QMenu { background-color: #444; color: #eee;"));
  EXPECT_TRUE(custom_menu_style_sheet(true).contains("QMenu::item:checked { background-color: #666; }"));
  BigMenuIcons style(QStringLiteral("Fusion"));
  // Only the small icon size, the one menus use, is changed; the toolbar size must still come from
  // the base style.
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_ToolBarIconSize), style.baseStyle()->pixelMetric(QStyle::PM_ToolBarIconSize));
}

}  // namespace
