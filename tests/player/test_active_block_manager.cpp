/*
 * Checks how the player picks one active block and routes commands to it. A test loads dummy
 * videos, moves the pointer or steps with commands, and then reads the choice back from the
 * player's context. Block operations go in through the "active" command as a name followed by its
 * arguments, so the conversion from untyped values is exercised too. The fixture collects logged
 * errors, which lets a test tell an operation that is silently ignored from one that is refused
 * with a message.
 */
#include "common/error_log.h"
#include "common/modal_helper.h"
#include "common/qt_printers.h"
#include "player/action_template.h"
#include "player/managers/active_block_manager.h"
#include "player_fixture.h"
#include "utils/logging.h"
#include "widgets/overlay/overlay_block.h"

#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

struct ActiveBlockTest : PlayerFixture {
  ErrorLog error_log;
  // A reference into error_log, so errors.clear() empties the log itself and the next check sees
  // only newer messages. It must stay declared after error_log, because members are initialised in
  // declaration order.
  QStringList& errors = error_log.messages;

  // Reads the context on each call, so the result follows every pointer move, step or close made
  // in between.
  VideoBlock* active() const { return player->context().active_block(); }
};

TEST_F(ActiveBlockTest, TheBlockUnderThePointerTakesOperationsAndShowsItsOverlay) {
  add_loaded(3);
  VideoBlock* second = blocks().at(1);
  point_at(second);
  ASSERT_EQ(active(), second);
  EXPECT_TRUE(second->is_active());
  EXPECT_TRUE(second->overlay()->isVisible());

  // The rate is passed as text on purpose: "2" has to arrive in the block's parameters as the
  // double 2.0.
  command("active", {"set_rate", "2"});
  EXPECT_EQ(second->video_params()->rate, 2.0) << "the text argument converts to the operation's number";
  for (VideoBlock* other : {blocks().at(0), blocks().at(2)}) EXPECT_EQ(other->video_params()->rate, 1.0);
  EXPECT_TRUE(command("is_active_param_set_to", {"rate", 2.0}).toBool());
  EXPECT_TRUE(
      command("is_active_param_set_to", {"aspect_mode", QVariant::fromValue(second->video_params()->aspect_mode)})
          .toBool());
  EXPECT_TRUE(command("is_active_runtime_param_set_to", {"is_active", true}).toBool());
  EXPECT_EQ(command("active", {"get_auto_reload_timer"}).toString(), second->get_auto_reload_timer());

  point_at(blocks().at(2));
  EXPECT_EQ(active(), blocks().at(2));
  EXPECT_FALSE(second->is_active()) << "the block left behind is no longer marked";

  // The title bar is outside every block: nothing is active and operations do nothing.
  QMouseEvent frame(QEvent::NonClientAreaMouseMove, QPointF(5, -5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Sent straight to the window with y = -5, above its client area, so no real title bar or window
  // manager is involved.
  QApplication::sendEvent(player.get(), &frame);
  EXPECT_EQ(active(), nullptr);
  // Without an active block the operation gives an invalid QVariant and logs nothing, unlike the
  // refused operations of the next test.
  EXPECT_FALSE(command("active", {"set_rate", 3.0}).isValid());
  EXPECT_FALSE(command("is_active_initialized").toBool());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ActiveBlockTest, OperationsThatDoNotFitAreReportedAndChangeNothing) {
  add_loaded(1);
  point_at(blocks().at(0));
  // Kept from the block instead of written as a constant, so the final comparison holds whatever
  // aspect mode a new block starts with.
  const VideoAspect aspect = blocks().at(0)->video_params()->aspect_mode;
  // Counts in the messages leave out the operation name: {"set_rate"} has 0 arguments, and in
  // {"set_rate", "fast"} the text "fast" is argument 1. The last row has the right number and type
  // of arguments and fails only inside the operation, yet it is reported in the same form.
  const struct {
    QVariantList args;
    QString error;
  } cases[] = {
      {{"fly_away"}, "Block operation fly_away failed: No block operation fly_away with 0 arguments"},
      {{"set_rate"}, "Block operation set_rate failed: No block operation set_rate with 0 arguments"},
      {{"set_rate", "fast"},
       "Block operation set_rate failed: Argument 1 of set_rate does not convert to double: fast"},
      {{"set_aspect", 7},
       "Block operation set_aspect failed: Argument 1 of set_aspect does not convert to VideoAspect: 7"},
      {{"manual_seek", "seek_sideways"}, "Block operation manual_seek failed: Unknown seek command seek_sideways"},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so the comparison below also proves that exactly one message was
    // logged.
    errors.clear();
    EXPECT_FALSE(command("active", c.args).isValid());
    EXPECT_EQ(errors, QStringList{c.error});
  }
  EXPECT_EQ(blocks().at(0)->video_params()->rate, 1.0);
  EXPECT_EQ(blocks().at(0)->video_params()->aspect_mode, aspect);
  errors.clear();
  // An unknown parameter name answers false and logs one error. The two queries ask different
  // parameter sets, which makes the total of 2.
  EXPECT_FALSE(command("is_active_param_set_to", {"colour", "red"}).toBool());
  EXPECT_FALSE(command("is_active_runtime_param_set_to", {"speed", 1}).toBool());
  EXPECT_EQ(errors.size(), 2);
}

TEST_F(ActiveBlockTest, OnlyCloseReloadAndQualityReachABlockStillLoading) {
  add_loaded(1);
  VideoBlock* block = blocks().at(0);
  point_at(block);
  block->reset();  // back to the state before loading
  ASSERT_FALSE(block->is_video_initialized());
  // The block is still the active one but not initialised, so the rate stays at 1.0, while the
  // close below does get through.
  command("active", {"set_rate", 2.0});
  EXPECT_EQ(block->video_params()->rate, 1.0);
  command("active", {"close"});
  EXPECT_TRUE(blocks().isEmpty());
  EXPECT_EQ(active(), nullptr) << "a closed block is never handed out";
}

TEST_F(ActiveBlockTest, NothingChangesWhileADialogIsOpen) {
  add_loaded(2);
  point_at(blocks().at(0));
  // The first callback runs while the box opened by the second is showing. It has to accept the
  // box, because exec() returns only once the dialog is closed.
  when_modal<QMessageBox>(
      [&](QMessageBox* box) {
        point_at(blocks().at(1));
        QMouseEvent frame(QEvent::NonClientAreaMouseMove, QPointF(5, -5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(player.get(), &frame);
        box->accept();
      },
      [&] { QMessageBox(QMessageBox::Information, "Open", "Open", QMessageBox::Ok, player.get()).exec(); });
  // The pointer went to block 1 and then to the title bar during the dialog, and neither move
  // replaced block 0.
  EXPECT_EQ(active(), blocks().at(0));
}

TEST_F(ActiveBlockTest, SteppingWrapsAroundAndStartsAtAnEnd) {
  command("next_active");
  EXPECT_EQ(active(), nullptr) << "no blocks, nothing to step to";
  add_loaded(3);
  // A point outside the window leaves no active block, so the first step below starts from
  // nothing.
  point_at(QPoint(-50, -50));
  ASSERT_EQ(active(), nullptr);
  // With three blocks the steps go: none to 0, back from 0 to 2 by wrapping, on from 2 to 0 by
  // wrapping, then 1, 0 and 2 again. Each row depends on where the previous one ended, so the
  // order of the rows matters.
  const struct {
    const char* command;
    int expected;
  } steps[] = {{"next_active", 0}, {"previous_active", 2}, {"next_active", 0},
               {"next_active", 1}, {"previous_active", 0}, {"previous_active", 2}};
  for (const auto& step : steps) {
    command(step.command);
    EXPECT_EQ(active(), blocks().at(step.expected)) << step.command;
  }
}

// Flattens a generated menu for comparison: action entries give their title, and plain entries
// such as MENU_SEPARATOR give their own text.
QStringList titles(const QVariant& entries) {
  QStringList shown;
  for (const QVariant& entry : entries.toList())
    shown.append(entry.canConvert<ActionTemplate>() ? entry.value<ActionTemplate>().title : entry.toString());
  return shown;
}

TEST_F(ActiveBlockTest, SubmenusListQualitiesBestFirstAndTracksAfterTheirSwitch) {
  add_loaded(1);
  EXPECT_TRUE(command("menu_generator_stream_quality").toList().isEmpty()) << "no active block";
  VideoBlock* block = blocks().at(0);
  point_at(block);
  const QString clip = QUrl::fromLocalFile(file("v0.mp4")).toString();
  // Streams are listed from 360p up to 1080p, the reverse of the expected menu, so the menu cannot
  // pass by just keeping this order. All of them point at the same local clip, so switching
  // between them needs no network.
  block->set_video_url(ResolvedVideo{"Web", false,
                                     Streams{{"360p", Stream(clip, "direct")},
                                             {"720p", Stream(clip, "direct")},
                                             {"1080p", Stream(clip, "direct")},
                                             {"audio_only", Stream(clip, "direct", true)}}});
  EXPECT_EQ(titles(command("menu_generator_stream_quality")),
            QStringList({"1080p", "720p", "360p", MENU_SEPARATOR, "audio_only"}));
  const auto first = command("menu_generator_stream_quality").toList().first().value<ActionTemplate>();
  EXPECT_EQ(first.icon, "empty");
  EXPECT_TRUE(command("is_active_multistream").toBool());

  // The track list is read from the loaded video, so the test runs the event loop for up to 10
  // seconds until loading is done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->is_video_initialized(); }, 10000));
  const QVariantList video = command("menu_generator_video_track").toList();
  ASSERT_EQ(titles(video), QStringList({"Disable Video", block->video_tracks().value(0)->info()}));
  // Each entry runs its track switch and shows checked while that track is chosen.
  const Commands& commands = player->context().commands();
  const auto disable = video.at(0).value<ActionTemplate>();
  const auto track = video.at(1).value<ActionTemplate>();
  (*track.func)(commands);
  // Running the entry stores the track's id, here 0, and the two check_if conditions then read
  // that parameter: the track is checked and the disabling entry is not.
  EXPECT_EQ(block->video_params()->video_track_id, 0);
  EXPECT_TRUE((*track.check_if)(commands).toBool());
  EXPECT_FALSE((*disable.check_if)(commands).toBool());
  EXPECT_TRUE(command("menu_generator_audio_track").toList().isEmpty()) << "the dummy video has no sound";
}

}  // namespace
