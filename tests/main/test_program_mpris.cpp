// The real program on a private session bus, driven by the real playerctl as the desktop's media
// controls and media keys drive it: the transport acts on every cell, the metadata names the cell
// under the pointer, changes arrive as signals, a second window takes a name of its own, and Quit
// asks about the unsaved grid first.
#include "private_session_bus.h"
#include "software_program.h"

#include <QUrl>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString SCREENSHOTS = QDir(TESSAMORPH_SCREENSHOT_DIR).filePath("mpris");

class ProgramMpris : public ProgramSoftware {
 protected:
  void SetUp() override {
    ProgramSoftware::SetUp();
    REQUIRE_TOOLS({"playerctl", "dbus-daemon", "dbus-send"});
    ASSERT_FALSE(bus.address().isEmpty()) << "no private session bus";
    run.environment().insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    QDir().mkpath(SCREENSHOTS);
  }

  QString playerctl(const QString& args, const QString& player = "tessamorph") {
    return shell(bus.on_bus("playerctl -p " + player + " " + args));
  }
  // Polls playerctl until its answer is the expected one; the last answer.
  QString playerctl_until(const QString& args, const QString& expected) {
    return poll(
        bus.on_bus("playerctl -p tessamorph " + args), [&](const QString& out) { return out == expected; }, 20000);
  }
  // A player property read with dbus-send, and one set.
  QString get_property_command(const QString& name) {
    return bus.on_bus(
        "dbus-send --print-reply=literal --dest=org.mpris.MediaPlayer2.tessamorph "
        "/org/mpris/MediaPlayer2 org.freedesktop.DBus.Properties.Get "
        "string:org.mpris.MediaPlayer2.Player string:" +
        name);
  }
  QString get_property(const QString& name) { return shell(get_property_command(name)); }
  void set_property(const QString& name, const QString& typed_value) {
    shell(
        bus.on_bus("dbus-send --print-reply --dest=org.mpris.MediaPlayer2.tessamorph /org/mpris/MediaPlayer2 "
                   "org.freedesktop.DBus.Properties.Set string:org.mpris.MediaPlayer2.Player string:" +
                   name + " variant:" + typed_value));
  }
  // Moves the pointer to the centre of cell i of a grid of that many columns and one row.
  void point_at_cell(int i, int columns) {
    const QRect at = window_geometry(window);
    const int x = at.x() + at.width() * (2 * i + 1) / (2 * columns), y = at.y() + at.height() / 2;
    shell(QString("xdotool mousemove %1 %2").arg(x).arg(y));
  }
  void keep_shot(const QImage& shot, const QString& name) { shot.save(QDir(SCREENSHOTS).filePath(name)); }

  PrivateSessionBus bus;
};

// Cells 0 and 1 of a row of two, as cell_inside takes them for a square grid of that size.
QRect row_cell(const QImage& shot, int i) {
  const int w = shot.width() / 2, h = shot.height();
  return QRect(i * w + w / 5, h / 5, w * 3 / 5, h * 3 / 5);
}

bool both_move(const std::pair<QImage, QImage>& s) {
  for (int i = 0; i < 2; ++i) {
    const CellPixels cell = compare(s.first, s.second, row_cell(s.first, i));
    if (cell.lit < 0.5 || cell.changed < 0.05) return false;
  }
  return true;
}

bool both_still(const std::pair<QImage, QImage>& s) {
  for (int i = 0; i < 2; ++i) {
    const CellPixels cell = compare(s.first, s.second, row_cell(s.first, i));
    if (cell.lit < 0.5 || cell.changed > 0.01) return false;
  }
  return true;
}

TEST_F(ProgramMpris, PlayPauseVolumeRateAndSeekActOnEveryCellAndChangesArriveAsSignals) {
  start({clip(0), clip(1)}, 2);
  EXPECT_EQ(shell(bus.on_bus("playerctl -l")), "tessamorph");
  EXPECT_EQ(playerctl("status"), "Playing");
  ASSERT_TRUE(both_move(shots_until(both_move))) << "the cells do not play";

  // Only the bus's PropertiesChanged signals move a follower on.
  const QString followed = QDir(shots.path()).filePath("followed.txt");
  QProcess follower;
  follower.start("sh", {"-c", bus.on_bus("exec playerctl -p tessamorph --follow status > " + followed)});
  ASSERT_TRUE(follower.waitForStarted());
  QThread::msleep(1000);

  playerctl("play-pause");
  EXPECT_EQ(playerctl_until("status", "Paused"), "Paused");
  const auto paused = shots_until(both_still);
  keep_shot(paused.second, "paused.png");
  EXPECT_TRUE(both_still(paused)) << "a cell plays on after play-pause";
  playerctl("play");
  EXPECT_EQ(playerctl_until("status", "Playing"), "Playing");
  EXPECT_TRUE(both_move(shots_until(both_move))) << "the cells did not play again";
  playerctl("pause");
  EXPECT_EQ(playerctl_until("status", "Paused"), "Paused");
  EXPECT_TRUE(poll("cat " + followed, [](const QString& out) { return out == "Playing\nPaused\nPlaying\nPaused"; })
                  .endsWith("Playing\nPaused\nPlaying\nPaused"))
      << "the follower saw: " << shell("cat " + followed).toStdString();
  follower.kill();
  follower.waitForFinished();

  // Volume and rate reach both cells: each reports them when the pointer names it.
  playerctl("volume 0.4");
  set_property("Rate", "double:2.0");
  for (int i = 0; i < 2; ++i) {
    point_at_cell(i, 2);
    EXPECT_EQ(playerctl_until("metadata xesam:title", QFileInfo(clip(i)).fileName()), QFileInfo(clip(i)).fileName());
    EXPECT_EQ(playerctl_until("volume", "0.400000"), "0.400000") << "cell " << i;
    EXPECT_EQ(poll(get_property_command("Rate"), [](const QString& out) { return out.endsWith("2"); }).section(' ', -1),
              "2")
        << "cell " << i;
  }
  set_property("Rate", "double:1.0");

  // Paused, a jump lands where it was asked, and a relative seek moves from there.
  point_at_cell(0, 2);
  playerctl("position 3");
  const auto near = [&](double want) {
    return poll(
               bus.on_bus("playerctl -p tessamorph position"),
               [&](const QString& out) { return std::abs(out.toDouble() - want) < 0.3; }, 20000)
        .toDouble();
  };
  EXPECT_NEAR(near(3.0), 3.0, 0.3);
  playerctl("position 1-");
  EXPECT_NEAR(near(2.0), 2.0, 0.3);
  point_at_cell(1, 2);
  EXPECT_NEAR(near(2.0), 2.0, 0.3) << "the other cell did not seek with it";

  // Stop pauses every cell at its start; Play ends the stop. A cell takes no second request while
  // its player has not answered the first (as with Space), so both play before the stop.
  playerctl("play");
  EXPECT_EQ(playerctl_until("status", "Playing"), "Playing");
  ASSERT_TRUE(both_move(shots_until(both_move))) << "the cells did not play again";
  playerctl("stop");
  EXPECT_EQ(playerctl_until("status", "Stopped"), "Stopped");
  EXPECT_NEAR(near(0.0), 0.0, 0.3);
  point_at_cell(0, 2);
  EXPECT_NEAR(near(0.0), 0.0, 0.3) << "the other cell did not go back to its start";
  EXPECT_TRUE(both_still(shots_until(both_still))) << "a cell plays on after stop";
  playerctl("play");
  EXPECT_EQ(playerctl_until("status", "Playing"), "Playing");
  close_and_check_nothing_remains();
}

TEST_F(ProgramMpris, MetadataNamesTheCellUnderThePointerWithAValidTrackPath) {
  start({clip(0), clip(1)}, 2);
  // Before the pointer met a cell, no cell of the two is named.
  EXPECT_EQ(playerctl("metadata mpris:trackid"), "'/org/mpris/MediaPlayer2/TrackList/NoTrack'");
  const QRegularExpression object_path("^'/[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*'$");
  QString first_id;
  for (int i = 0; i < 2; ++i) {
    point_at_cell(i, 2);
    const QString name = QFileInfo(clip(i)).fileName();
    ASSERT_EQ(playerctl_until("metadata xesam:title", name), name);
    EXPECT_EQ(playerctl("metadata xesam:url"), QUrl::fromLocalFile(clip(i)).toString());
    EXPECT_NEAR(playerctl("metadata mpris:length").toLongLong() / 1e6, 6.0, 0.2);
    const QString id = playerctl("metadata mpris:trackid");
    EXPECT_TRUE(object_path.match(id).hasMatch()) << id.toStdString();
    EXPECT_NE(id, first_id) << "two cells share a track id";
    first_id = id;
  }
  keep_shot(screenshot("pointer.png"), "metadata-pointer-on-second-cell.png");
  close_and_check_nothing_remains();
}

TEST_F(ProgramMpris, NextAndPreviousStepTheActiveCellsFileInItsFolder) {
  const QDir media(TESSAMORPH_MEDIA_DIR);
  start({media.filePath("clip.mp4")}, 1);
  point_at_cell(0, 1);
  ASSERT_EQ(playerctl_until("metadata xesam:title", "clip.mp4"), "clip.mp4");
  EXPECT_EQ(get_property("CanGoNext").section(' ', -1), "true");
  playerctl("next");
  // The next name in the folder, in code-point order.
  EXPECT_EQ(playerctl_until("metadata xesam:title", "clip.webm"), "clip.webm");
  ASSERT_TRUE(run.wait_for_log([](const QString& log) { return log.count("| Load finished") >= 2; }, 60000));
  playerctl("previous");
  EXPECT_EQ(playerctl_until("metadata xesam:title", "clip.mp4"), "clip.mp4");
  close_and_check_nothing_remains();
}

TEST_F(ProgramMpris, ASecondWindowTakesAnInstanceNameAndQuitAsksAboutTheUnsavedGrid) {
  start({clip(0)}, 1);
  ProgramRun second;
  second.write_settings(SETTINGS);
  second.environment().insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
  second.start();
  const QString instance = "tessamorph.instance" + QString::number(second.process().processId());
  EXPECT_EQ(poll(bus.on_bus("playerctl -l | sort"), [&](const QString& out) { return out.contains(instance); }),
            "tessamorph\n" + instance);
  EXPECT_EQ(playerctl("status", instance), "Stopped") << "an empty window plays nothing";
  ASSERT_TRUE(second.interrupt());
  ASSERT_TRUE(second.process().waitForFinished(15000));

  shell(
      bus.on_bus("dbus-send --print-reply --dest=org.mpris.MediaPlayer2.tessamorph /org/mpris/MediaPlayer2 "
                 "org.mpris.MediaPlayer2.Quit"));
  const QString question = "xdotool search --onlyvisible --name '^Playlist' | head -1";
  const QString box = poll(question, is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "Quit did not ask about the unsaved grid";
  shell("import -window root " + QDir(SCREENSHOTS).filePath("quit-question.png"));
  EXPECT_EQ(run.process().state(), QProcess::Running);
  shell("xdotool key --window " + box + " n");
  ASSERT_TRUE(run.process().waitForFinished(15000)) << "No did not end the program";
  EXPECT_EQ(run.process().exitCode(), 0);
  EXPECT_EQ(shell(bus.on_bus("playerctl -l")), QString()) << "the name outlived the program";
}

}  // namespace
