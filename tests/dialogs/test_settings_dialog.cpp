/*
 * Drives the settings dialog through its real controls and compares what they show and save with
 * the settings store. A test typically prepares the store, builds a dialog, changes controls by
 * name and ends with accept() or reject(), then reads the store or its file again. The store is
 * one object for the whole process, so the fixture resets it before and after each test. A dialog
 * has to be built after the store is prepared, since the tests expect its controls to show what
 * was stored by then. Message boxes block inside accept() or a click, so they are answered through
 * when_modal.
 */
#include "common/modal_helper.h"
#include "dialogs/custom_message_box.h"
#include "dialogs/resolver_patterns_list.h"
#include "dialogs/settings/settings_binding.h"
#include "dialogs/settings/settings_dialog.h"
#include "models/resolver_patterns.h"
#include "params/enums.h"
#include "settings/settings.h"
#include "settings/settings_table.h"
#include "utils/log_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

Settings& store() { return Settings::instance(); }

// A value other than the default for every key the dialog edits; each keeps its control enabled
// unless the row says otherwise.
const QList<QPair<QString, QVariant>> NON_DEFAULTS{
    {"player/pause_background_videos", false},
    {"player/pause_minimized", false},
    {"player/inhibit_screensaver", false},
    {"player/one_instance", false},
    {"player/stay_on_top", true},
    {"player/show_overlay_border", true},
    {"player/recent_list_enabled", true},
    {"player/recent_list_max_size", 37},
    {"player/video_init_timeout", 999},
    {"misc/overlay_hide", true},
    {"misc/overlay_timeout", 59},
    {"misc/mouse_hide", true},
    {"misc/mouse_hide_timeout", 2},
    {"player/language", QString("ar_SA")},
    {"playlist/save_window", true},
    {"playlist/save_position", true},
    {"playlist/save_state", true},
    {"playlist/track_changes", false},
    {"playlist/disable_click_pause", true},
    {"playlist/disable_wheel_seek", true},
    {"playlist/seek_sync_mode", QVariant::fromValue(SeekSyncMode::TIMECODE)},
    {"playlist/play_in_step_hold", false},
    {"playlist/audio_follows", QVariant::fromValue(AudioFocusMode::CHOSEN)},
    {"playlist/grid_mode", QVariant::fromValue(GridMode::AUTO_COLS)},
    {"playlist/grid_size", 1000},
    {"playlist/grid_fit", false},
    {"playlist/shuffle_on_load", true},
    {"video_defaults/aspect", QVariant::fromValue(VideoAspect::NONE)},
    {"video_defaults/transform", QVariant::fromValue(VideoTransform::ANTITRANSPOSE)},
    {"video_defaults/repeat", QVariant::fromValue(VideoRepeat::DIR_SHUFFLE)},
    {"video_defaults/audio_mode", QVariant::fromValue(AudioChannelMode::MONO)},
    {"video_defaults/random_loop", true},
    {"video_defaults/paused", true},
    {"video_defaults/muted", false},
    {"video_defaults/stream_quality", QString("720p60")},
    {"video_defaults/auto_reload_timer", 1000},
    {"streaming/hls_via_live_extractor", false},
    {"streaming/resolver_priority", QVariant::fromValue(URLResolver::DIRECT)},
    {"streaming/resolver_priority_patterns",
     QVariant::fromValue(
         ResolverPatterns{{{"*.example.org", ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT},
                           {"^https://v\\.", ResolverPatternType::REGEX, URLResolver::SITE_EXTRACTOR}}})},
    {"logging/log_limit", true},
    {"logging/log_limit_size", 1048576},
    {"logging/log_limit_backups", 1000},
    {"logging/log_level", 10},
    {"logging/log_level_vlc", 40},
    {"player/video_driver", QVariant::fromValue(VideoDriver::VLC_SW)},
    {"player/video_driver_players", 64},
    {"player/max_open_videos", 40},
    {"misc/vlc_options", QString("--no-audio --verbose=2")},
    {"internal/opaque_hw_overlay", true},
    {"internal/fake_overlay_invisibility", true},
};

// Resetting on both sides matters: the constructor guards against values left by earlier tests,
// the destructor keeps this test's values from whatever runs next in the same process.
struct SettingsDialogTest : ::testing::Test {
  SettingsDialogTest() { reset_all(); }
  ~SettingsDialogTest() override { reset_all(); }

  static void reset_all() {
    // Goes through the whole settings table and not just the keys used here, so a newly added
    // setting is reset without a change to this fixture.
    for (const SettingDef& def : settings_table()) store().reset(def.key);
    store().sync();
  }
  static void set_all(const QList<QPair<QString, QVariant>>& values) {
    for (const auto& entry : values) store().set(entry.first, entry.second);
    store().sync();
  }
  // Reads the file itself, past the store, to show whether it was rewritten. A failed open is
  // recorded with EXPECT, since ASSERT cannot be used in a function that returns a value.
  static QByteArray file_bytes() {
    QFile file(store().filename());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // Looks a control up by name and casts it to the widget type the test needs. A wrong name or
  // type records a failure but still returns null, and the callers use the result unchecked, so
  // the name and type given must match the dialog.
  template <class W>
  static W* find(const SettingsDialog& dialog, const QString& name) {
    auto* widget = qobject_cast<W*>(dialog.control(name));
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  // Picks the entry by the value behind it, so the tests do not depend on its label. A missing
  // value gives -1; the ASSERT then leaves only this helper, with the selection unchanged, and the
  // calling test goes on.
  static void select_data(QComboBox* box, const QVariant& value) {
    const int index = box->findData(value);
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
  }
};

// A round trip for every binding: loading the dialog and pressing OK without a change must leave
// the store as it was.
TEST_F(SettingsDialogTest, EveryBindingLoadsAndSavesDefaultsAndOtherValues) {
  QStringList covered;
  for (const auto& entry : NON_DEFAULTS) covered.append(entry.first);
  // Ties the list of test values to the real bindings: a setting added to the dialog without a
  // value in the list fails here. EXPECT lets one run name all the missing keys.
  for (const SettingBinding& binding : settings_bindings())
    EXPECT_TRUE(covered.contains(binding.key)) << "no test value for " << binding.key.toStdString();

  // Both passes are needed. With defaults alone, a control that ignored the store and showed its
  // own default would pass; the second pass gives it something else to show.
  for (const bool defaults : {true, false}) {
    SCOPED_TRACE(defaults ? "defaults" : "other values");
    reset_all();
    if (!defaults) set_all(NON_DEFAULTS);
    // Taken after the values are set and before the dialog exists, so any difference found later
    // comes from the dialog.
    const auto expected = store().get_all();
    {
      SettingsDialog dialog;
      for (const SettingBinding& binding : settings_bindings()) {
        QWidget* control = dialog.control(binding.control);
        ASSERT_NE(control, nullptr) << binding.control.toStdString();
        // The control shows the stored value, in the key's own type.
        const std::optional<QVariant> shown = control_value(control);
        ASSERT_TRUE(shown.has_value()) << binding.key.toStdString();
        EXPECT_EQ(*shown, store().get(binding.key)) << binding.key.toStdString();
      }
      dialog.accept();
    }
    // Compares every setting and not only the bound ones, so an accept() that also touched an
    // unrelated key would fail.
    EXPECT_EQ(store().get_all(), expected);
  }
}

TEST_F(SettingsDialogTest, ChangedControlsAreStoredOnOkOnly) {
  // The same edits serve the cancelled and the accepted dialog, so the two outcomes differ only in
  // how the dialog is closed.
  const auto change = [](SettingsDialog& dialog) {
    find<QCheckBox>(dialog, "playlistSaveState")->setChecked(true);
    find<QSpinBox>(dialog, "gridSize")->setValue(7);
    find<QLineEdit>(dialog, "miscVLCOptions")->setText("--no-video-title-show");
    select_data(find<QComboBox>(dialog, "videoTransform"), QVariant::fromValue(VideoTransform::HFLIP));
    select_data(find<QComboBox>(dialog, "logLevel"), 20);
  };
  // A hand-edited file: Cancel must not even rewrite it in Qt's own form.
  {
    QFile file(store().filename());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The size of 5000 is above the 1000 that the control can show, so even saving the untouched
    // control would alter the file. The language is not edited below and must outlive both
    // dialogs.
    file.write("[playlist]\ngrid_size = 5000\n\n[player]\nlanguage=de_DE\n");
  }
  // The file was written behind the store's back; this has the store take it in before the dialog
  // reads its values.
  store().sync();
  const QByteArray before = file_bytes();
  {
    SettingsDialog dialog;
    change(dialog);
    dialog.reject();
  }
  // Writes out anything still pending. Without it the bytes could match merely because a change
  // had not reached the file yet.
  store().sync();
  EXPECT_EQ(file_bytes(), before);

  SettingsDialog dialog;
  change(dialog);
  dialog.accept();
  EXPECT_TRUE(store().value<bool>("playlist/save_state"));
  EXPECT_EQ(store().value<int>("playlist/grid_size"), 7);
  EXPECT_EQ(store().value<QString>("misc/vlc_options"), "--no-video-title-show");
  EXPECT_EQ(store().get("video_defaults/transform"), QVariant::fromValue(VideoTransform::HFLIP));
  EXPECT_EQ(store().value<int>("logging/log_level"), 20);
  // Saving the edited controls must not disturb the others: the language still has the value from
  // the hand-written file.
  EXPECT_EQ(store().value<QString>("player/language"), "de_DE");
}

// Each row stores a number outside the range of its spin box. A grid size of 5000 is shown as 1000
// and one of -4 as 0, and OK then stores the number shown.
TEST_F(SettingsDialogTest, OutOfRangeValuesAreShownAndSavedClamped) {
  const struct {
    const char* key;
    const char* control;
    int stored;
    int shown;
  } cases[] = {
      {"playlist/grid_size", "gridSize", 5000, 1000},
      {"playlist/grid_size", "gridSize", -4, 0},
      {"misc/mouse_hide_timeout", "timeoutMouseHide", 0, 1},
      {"player/video_driver_players", "playerVideoDriverPlayers", 500, 64},
      {"logging/log_limit_size", "logLimitSize", 2000000, 1048576},
  };
  // The number of players and the log size can be edited only under these two choices. A disabled
  // control keeps its stored value on OK, so without them those rows would never see the clamped
  // number saved.
  store().set("player/video_driver", QVariant::fromValue(VideoDriver::VLC_SW));
  store().set("logging/log_limit", true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    store().set(c.key, c.stored);
    SettingsDialog dialog;
    EXPECT_EQ(find<QSpinBox>(dialog, c.control)->value(), c.shown);
    dialog.accept();
    EXPECT_EQ(store().value<int>(c.key), c.shown);
  }
}

// Each value is changed in its control while that control is disabled, so a save that ignored the
// enabled state would store 9 or 30 where 7 and 17 must remain.
TEST_F(SettingsDialogTest, DisabledControlsKeepTheirStoredValue) {
  set_all({{"player/video_driver", QVariant::fromValue(VideoDriver::DUMMY)},
           {"player/video_driver_players", 7},
           {"misc/mouse_hide_timeout", 17},
           {"streaming/resolver_priority", QVariant::fromValue(URLResolver::SITE_EXTRACTOR)}});
  SettingsDialog dialog;
  auto* driver = find<QComboBox>(dialog, "playerVideoDriver");
  auto* players = find<QSpinBox>(dialog, "playerVideoDriverPlayers");
  EXPECT_FALSE(players->isEnabled());
  // Switches the driver back and forth to show that the player count follows the current choice,
  // and not just the one loaded from the store.
  select_data(driver, QVariant::fromValue(VideoDriver::VLC_SW));
  EXPECT_TRUE(players->isEnabled());
  select_data(driver, QVariant::fromValue(VideoDriver::VLC_HW_SP));
  EXPECT_FALSE(players->isEnabled());
  // Disabling a spin box stops the user, not the code, so this does change the number shown.
  players->setValue(9);

  auto* hide = find<QCheckBox>(dialog, "timeoutMouseHideFlag");
  auto* timeout = find<QSpinBox>(dialog, "timeoutMouseHide");
  EXPECT_TRUE(timeout->isEnabled());
  hide->setChecked(false);
  EXPECT_FALSE(timeout->isEnabled());
  timeout->setValue(30);
  // A drop-down without an entry for the stored value leaves it alone.
  find<QComboBox>(dialog, "streamingResolverPriority")->setCurrentIndex(-1);
  dialog.accept();

  // The driver's own drop-down stayed enabled, so its last choice is saved although the player
  // count that depends on it is not.
  EXPECT_EQ(store().get("player/video_driver"), QVariant::fromValue(VideoDriver::VLC_HW_SP));
  EXPECT_EQ(store().value<int>("player/video_driver_players"), 7);
  EXPECT_FALSE(store().value<bool>("misc/mouse_hide"));
  EXPECT_EQ(store().value<int>("misc/mouse_hide_timeout"), 17);
  EXPECT_EQ(store().get("streaming/resolver_priority"), QVariant::fromValue(URLResolver::SITE_EXTRACTOR));
}

TEST_F(SettingsDialogTest, SectionIndexShowsPagesAndNeverSelectsAHeader) {
  SettingsDialog dialog;
  dialog.show();
  // The clicks below aim at item positions, which are reliable only once the window has been laid
  // out and shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QListWidget* index = dialog.section_index();
  // Finds the page a control sits on by climbing its parents up to the direct child of the page
  // stack. A control outside the stack gives null, which matches no current page.
  const auto page_of = [&](const char* control) {
    QWidget* page = dialog.control(control);
    while (page && page->parentWidget() != dialog.pages()) page = page->parentWidget();
    return page;
  };
  const auto click = [&](const QString& text) {
    QListWidgetItem* item = index->findItems(text, Qt::MatchExactly).value(0);
    EXPECT_NE(item, nullptr) << text.toStdString();
    // The item view takes its mouse events on the viewport, and item rectangles are in the
    // viewport's coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, index->visualItemRect(item).center());
  };
  EXPECT_EQ(index->currentItem()->text(), "Player");
  EXPECT_EQ(dialog.pages()->currentWidget(), page_of("playerOneInstance"));
  click("Logging");
  EXPECT_EQ(dialog.pages()->currentWidget(), page_of("logLevel"));
  // Logging is chosen beforehand, so a header that took the selection or switched the page would
  // show up as a change from it.
  for (const char* header : {"General", "Defaults", "Miscellaneous"}) {
    click(header);
    EXPECT_EQ(index->currentItem()->text(), "Logging");
    EXPECT_EQ(dialog.pages()->currentWidget(), page_of("logLevel"));
  }
  // Ctrl+click on the chosen entry would deselect it.
  QListWidgetItem* logging = index->currentItem();
  QTest::mouseClick(index->viewport(), Qt::LeftButton, Qt::ControlModifier, index->visualItemRect(logging).center());
  EXPECT_TRUE(logging->isSelected());
  // The help text can be visible only while its page is the current one, so this click has to come
  // before the checks on it.
  click("Streaming");
  EXPECT_EQ(dialog.pages()->currentWidget(), page_of("streamingResolverPriorityPatterns"));
  auto* help = dialog.control("streamingWildcardHelp");
  EXPECT_FALSE(help->isVisible());
  QTest::mouseClick(find<QPushButton>(dialog, "streamingWildcardHelpButton"), Qt::LeftButton);
  EXPECT_TRUE(help->isVisible());
}

// Pins the texts and order of the drop-downs, which the other tests do not notice because they
// select by value.
TEST_F(SettingsDialogTest, ChoicesAndPlatformControls) {
  SettingsDialog dialog;
  const auto texts = [&](const char* name) {
    QStringList list;
    auto* box = find<QComboBox>(dialog, name);
    for (int i = 0; i < box->count(); ++i) list.append(box->itemText(i));
    return list;
  };
  EXPECT_EQ(texts("logLevel"), QStringList({"None", "Critical", "Error", "Warning", "Info", "Debug"}));
  EXPECT_EQ(texts("logLevelVLC"), QStringList({"None", "Error", "Warning", "Info", "Debug"}));
  const QStringList qualities = texts("streamQuality");
  EXPECT_EQ(qualities.mid(0, 4), QStringList({"Best", "Worst", "Best (Audio Only)", "Worst (Audio Only)"}));
  // Requires 720p to come directly after 720p60. If both were missing, the two sides would be 0
  // and -1, so the check would still fail.
  EXPECT_EQ(qualities.indexOf("720p60") + 1, qualities.indexOf("720p"));
  const QStringList drivers = texts("playerVideoDriver");
  // Has to stop the test on a mismatch, because the entries are then read by fixed index up to 3.
  ASSERT_EQ(drivers.size(), 4);
  EXPECT_TRUE(drivers[0].startsWith("Hardware <VLC ")) << drivers[0].toStdString();
  EXPECT_EQ(drivers[3], "Dummy");
  // Qt shows this text in place of the number at the lowest value, so a grid size of 0 reads as
  // Auto.
  EXPECT_EQ(find<QSpinBox>(dialog, "gridSize")->specialValueText(), "Auto");
  EXPECT_EQ(texts("playlistSeekSyncMode").last(), "Play In Step");
  EXPECT_EQ(texts("playlistAudioFollows"), QStringList({"All Cells", "Cell Under Pointer", "Single Or Chosen Cell"}));
  // Linux: no stay-on-top, but the experimental overlay switches.
  EXPECT_TRUE(dialog.control("playerStayOnTop")->isHidden());
  // Asks isHidden() and not isVisible(): this dialog is never shown, so isVisible() would be false
  // for every control.
  EXPECT_FALSE(dialog.control("miscOpaqueHWOverlay")->isHidden());
  EXPECT_FALSE(dialog.control("miscFakeOverlayInvisibility")->isHidden());
}

TEST_F(SettingsDialogTest, OkAsksBeforeLeavingOutAnInvalidPattern) {
  const ResolverPattern good{"*.example.org", ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT};
  const ResolverPattern bad{"(unclosed", ResolverPatternType::REGEX, URLResolver::SITE_EXTRACTOR};
  SettingsDialog dialog;
  find<ResolverPatternsList>(dialog, "streamingResolverPriorityPatterns")->setDataRows(ResolverPatterns{{good, bad}});
  // A valid change made alongside the bad pattern. It shows whether an answer saved the dialog as
  // a whole: No must leave it unsaved, Yes must store it.
  find<QCheckBox>(dialog, "gridFit")->setChecked(false);
  dialog.show();
  // accept() blocks while the question is open, so it is the trigger and the answer comes from the
  // event loop inside it. done() closes the box with the button's value as its result.
  const auto answer = [&](QMessageBox::StandardButton button) {
    when_modal<QCustomMessageBox>([button](QCustomMessageBox* box) { box->done(button); }, [&] { dialog.accept(); });
  };
  answer(QMessageBox::No);
  EXPECT_TRUE(dialog.isVisible()) << "No must keep the dialog open with the row to mend";
  EXPECT_TRUE(store().value<bool>("playlist/grid_fit"));
  // The same dialog is accepted again without touching the rows, so the question must come up a
  // second time; when_modal fails the test if it does not.
  answer(QMessageBox::Yes);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(store().value<bool>("playlist/grid_fit"));
  // Only the invalid row is left out: of the two rows entered, the valid one is stored.
  EXPECT_EQ(store().get("streaming/resolver_priority_patterns").value<ResolverPatterns>(), ResolverPatterns{{good}});
}

TEST_F(SettingsDialogTest, OpeningAMissingLogFileShowsAnError) {
  // The error is expected only when there is no log file, so the test stops here if something
  // earlier in the run has made one.
  ASSERT_FALSE(QFile::exists(log_file_path()));
  SettingsDialog dialog;
  QString text;
  when_modal<QCustomMessageBox>(
      [&](QCustomMessageBox* box) {
        // The text is copied while the box is still open, since the pointer is not to be relied on
        // after the click returns.
        text = box->text();
        box->accept();
      },
      [&] { find<QPushButton>(dialog, "openLogFile")->click(); });
  EXPECT_EQ(text, "Log file does not exist!");
}

}  // namespace
