/*
 * Checks what the settings dialog sets off once it is accepted: stored values, signals to other
 * managers, a restart notice or a reload of the videos. Each test prepares the settings, then
 * calls run, which starts a SettingsSession and opens the dialog by its command. The session's
 * timer makes the change and accepts the dialog while that command is still waiting, and collects
 * the boxes that follow. Starting values matter throughout, since an effect is expected only where
 * the dialog changes something.
 */
#include "dialogs/custom_message_box.h"
#include "dialogs/language_list.h"
#include "dialogs/settings/settings_dialog.h"
#include "player/managers/recent_list_manager.h"
#include "player/managers/settings_manager.h"
#include "player_fixture.h"
#include "utils/logging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>

namespace {

// Answers the settings dialog with a change and OK, then notes and closes every box that follows,
// so a box that should not come fails the test instead of blocking it.
class SettingsSession {
 public:
  explicit SettingsSession(std::function<void(SettingsDialog*)> change) : change_(std::move(change)) {
    // The timer is a member, so this connection ends with the session and cannot call a destroyed
    // object.
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  QStringList boxes;
  bool dialog_seen = false;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog that is modal but not shown yet is left for the next round, 5 ms later.
    if (!modal || !modal->isVisible()) return;
    if (auto* dialog = qobject_cast<SettingsDialog*>(modal)) {
      dialog_seen = true;
      // The change has to be made before accepting, since accepting is what applies it.
      change_(dialog);
      dialog->accept();
    } else if (auto* box = qobject_cast<QCustomMessageBox*>(modal)) {
      boxes.append(box->windowTitle() + ": " + box->text());
      box->accept();
    } else {
      // Any other dialog is recorded as a failure and closed, so the test goes on to its end.
      ADD_FAILURE() << "unexpected " << modal->metaObject()->className();
      modal->close();
    }
  }
  std::function<void(SettingsDialog*)> change_;
  QTimer timer_;
};

const QString RESTART = "Settings: Restart is required for the new settings to take effect.";

struct SettingsManagerTest : PlayerFixture {
  SettingsManager* manager() const { return player->manager<SettingsManager>(); }
  // The message boxes that followed the dialog.
  QStringList run(std::function<void(SettingsDialog*)> change) {
    // The session must exist before the command runs, because the command does not return until
    // the dialog is answered.
    SettingsSession session(std::move(change));
    command("settings");
    // Without this check, a dialog that never opened would look like one that caused no boxes.
    EXPECT_TRUE(session.dialog_seen);
    return session.boxes;
  }
  template <class W>
  static W* control(SettingsDialog* dialog, const char* name) {
    // Gives null when the name or the type does not fit. Callers use the result directly, so both
    // must match the dialog.
    return qobject_cast<W*>(dialog->control(name));
  }
};

TEST_F(SettingsManagerTest, EachChangeHasItsOwnEffect) {
  struct Case {
    const char* name;
    std::function<void(SettingsDialog*)> change;
    bool restart;
    bool reload;
  };
  const auto combo = [](const char* name, QVariant value) {
    // Name and value are captured by copy, because the returned function runs long after this call
    // has ended.
    return [name, value](SettingsDialog* d) {
      auto* b = control<QComboBox>(d, name);
      // The entry is found by its data and not by its label or position, so the order and language
      // of the list do not matter.
      b->setCurrentIndex(b->findData(value));
    };
  };
  const auto check = [](const char* name, bool on) {
    return [name, on](SettingsDialog* d) { control<QCheckBox>(d, name)->setChecked(on); };
  };
  const Case cases[] = {
      {"nothing", [](SettingsDialog*) {}, false, false},
      {"log level", combo("logLevel", 10), false, false},
      {"language", [](SettingsDialog* d) { control<LanguageList>(d, "listLanguages")->setValue("de_DE"); }, true,
       false},
      {"log limit", check("logLimit", true), true, false},
      {"vlc options", [](SettingsDialog* d) { control<QLineEdit>(d, "miscVLCOptions")->setText("--no-audio"); }, false,
       true},
      {"opaque overlay", check("miscOpaqueHWOverlay", true), false, true},
      {"decoder", combo("playerVideoDriver", QVariant::fromValue(VideoDriver::VLC_SW)), false, true},
      {"language and decoder",
       [](SettingsDialog* d) {
         control<LanguageList>(d, "listLanguages")->setValue("ja_JP");
         control<QComboBox>(d, "playerVideoDriver")->setCurrentIndex(0);
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A setting changed by one case must not count as a change, or hide one, in the next.
    for (const QString& key : Settings::keys()) Settings::instance().reset(key);
    Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
    Settings::instance().set("player/language", QString("en_US"));
    QSignalSpy reloads(manager(), &SettingsManager::reload);
    // Settings that need a restart give exactly one notice, and the video options give one reload
    // and no notice. The last case changes one of each kind and must give both.
    EXPECT_EQ(run(c.change), c.restart ? QStringList{RESTART} : QStringList{});
    EXPECT_EQ(reloads.count(), c.reload ? 1 : 0);
  }
}

TEST_F(SettingsManagerTest, LogLevelAppliesAtOnce) {
  set_root_level(log_level::WARNING);
  QSignalSpy vlc_levels(manager(), &SettingsManager::set_log_level_vlc);
  run([](SettingsDialog* d) {
    auto* box = control<QComboBox>(d, "logLevel");
    box->setCurrentIndex(box->findData(log_level::DEBUG));
  });
  EXPECT_EQ(root_level(), log_level::DEBUG);
  // The dialog was accepted with the VLC level unchanged, so nothing is sent for it; the second
  // run changes just that level.
  EXPECT_EQ(vlc_levels.count(), 0);
  run([](SettingsDialog* d) {
    auto* box = control<QComboBox>(d, "logLevelVLC");
    box->setCurrentIndex(box->findData(log_level::INFO));
  });
  ASSERT_EQ(vlc_levels.count(), 1);
  EXPECT_EQ(vlc_levels[0][0].toInt(), log_level::INFO);
  // The root level belongs to the whole process and would otherwise carry over into later tests.
  set_root_level(log_level::WARNING);
}

TEST_F(SettingsManagerTest, ScreensaverAndRecentListSwitchesReachTheirManagers) {
  // Switched off first, so that ticking the box in the dialog is a real change.
  Settings::instance().set("player/inhibit_screensaver", false);
  add_loaded(3);
  blocks().at(0)->set_pause(true);
  player->manager<RecentListManager>()->add_recent_videos(videos(1));
  ASSERT_TRUE(command("is_any_recent_videos").toBool());
  QSignalSpy screensaver(manager(), &SettingsManager::set_screensaver);
  QSignalSpy recent(manager(), &SettingsManager::set_recent_list_enabled);
  run([](SettingsDialog* d) {
    control<QCheckBox>(d, "playerInhibitScreensaver")->setChecked(true);
    control<QCheckBox>(d, "playerRecentList")->setChecked(false);
  });
  ASSERT_EQ(screensaver.count(), 1);
  // Three videos are loaded and one is paused, which leaves two playing.
  EXPECT_EQ(screensaver[0][0].toInt(), 2);
  ASSERT_EQ(recent.count(), 1);
  EXPECT_FALSE(recent[0][0].toBool());
  // Switching the feature off also empties the list that was filled above.
  EXPECT_FALSE(command("is_any_recent_videos").toBool());
}

// The sound's source set in the dialog applies at once, as the menu's entry does; the hold is read
// by the clock on each round.
TEST_F(SettingsManagerTest, TheAudioFocusSetInTheDialogAppliesAtOnce) {
  add_loaded(2);
  for (VideoBlock* block : blocks()) block->set_muted(false);
  const AudioFocus& focus = blocks_manager()->audio_focus();
  point_at(blocks().at(1));
  // The pointer is on the other block, so this one being heard shows that the sound does not
  // follow the pointer yet.
  ASSERT_TRUE(focus.is_audible(blocks().at(0)));
  run([](SettingsDialog* d) {
    auto* box = control<QComboBox>(d, "playlistAudioFollows");
    box->setCurrentIndex(box->findData(QVariant::fromValue(AudioFocusMode::POINTER)));
    control<QCheckBox>(d, "playlistPlayInStepHold")->setChecked(false);
  });
  EXPECT_EQ(focus.mode(), AudioFocusMode::POINTER);
  EXPECT_TRUE(command("is_audio_follows_set_to", {QVariant::fromValue(AudioFocusMode::POINTER)}).toBool());
  // The pointer has not moved since; the new mode alone silences this block.
  EXPECT_FALSE(focus.is_audible(blocks().at(0)));
  EXPECT_TRUE(focus.is_audible(blocks().at(1)));
  EXPECT_FALSE(Settings::instance().value<bool>("playlist/play_in_step_hold"));
}

TEST_F(SettingsManagerTest, ChangedOptionsReloadEveryVideo) {
  add_loaded(2);
  QSignalSpy closed(blocks_manager(), &VideoBlocksManager::reload_all_closed);
  run([](SettingsDialog* d) { control<QLineEdit>(d, "miscVLCOptions")->setText("--no-audio"); });
  // The closing is awaited first. The old blocks already meet the condition of the second wait, so
  // on its own it could pass before the reload had begun.
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().size() == 2 && blocks().is_all_initialized(); }, 10000));
}

}  // namespace
