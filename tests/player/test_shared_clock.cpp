// The shared clock and the audio focus over real blocks on the dummy back-end, whose players
// answer at once and report their time every 40 ms.
#include "player_fixture.h"
#include "params/actions_table.h"
#include "player/managers/active_block_manager.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_vlc.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct StepTest : PlayerFixture {
  void SetUp() override {
    add_loaded(3);
    command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PLAY_IN_STEP)});
  }
  const SharedClock& clock() const { return blocks_manager()->shared_clock(); }
  VideoBlock* block(int i) const { return blocks().at(i); }
  // The dummy's own frame time.
  qint64 frame_ms() const { return block(0)->video_driver()->get_ms_per_frame(); }
  bool all_paused(bool is_paused) const {
    for (VideoBlock* b : blocks())
      if (b->video_params()->is_paused != is_paused) return false;
    return true;
  }
  // Whether each block's time minus its offset is within the bound of the first one's.
  bool in_step(qint64 bound_ms) const {
    const qint64 first = block(0)->time() - block(0)->video_params()->sync_offset_ms;
    for (VideoBlock* b : blocks())
      if (std::abs(b->time() - b->video_params()->sync_offset_ms - first) > bound_ms) return false;
    return true;
  }
};

TEST_F(StepTest, APauseOrPlayOnAnyCellReachesAllAndTheClocksOwnRequestsAreNotTakenForTheUsers) {
  ASSERT_TRUE(QTest::qWaitFor([this] { return !clock().is_paused() && all_paused(false); }, 5000));
  block(1)->play_pause();
  ASSERT_TRUE(QTest::qWaitFor([this] { return clock().is_paused() && all_paused(true); }, 5000));
  // The clock's own pause requests were answered: it stays paused.
  QTest::qWait(3 * SharedClock::TICK_MS);
  EXPECT_TRUE(clock().is_paused());
  EXPECT_TRUE(all_paused(true));
  block(2)->play_pause();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !clock().is_paused() && all_paused(false); }, 5000));
}

TEST_F(StepTest, ASeekOnOneCellMovesAllToTheirOffsetsAndTheClockFollows) {
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::DISABLED)});
  block(1)->set_sync_offset(1500);
  block(2)->set_sync_offset(-200);
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PLAY_IN_STEP)});
  block(0)->manual_seek("seek", {qint64(30'000)});
  EXPECT_NEAR(clock().now_ms(), 30'000, 500);
  EXPECT_NEAR(block(1)->time(), 31'500, 500);
  EXPECT_NEAR(block(2)->time(), 29'800, 500);
  // On the cell with an offset, the clock takes the offset off.
  block(1)->manual_seek("seek", {qint64(61'500)});
  EXPECT_NEAR(clock().now_ms(), 60'000, 500);
  EXPECT_NEAR(block(0)->time(), 60'000, 500);
  EXPECT_NEAR(block(2)->time(), 59'800, 500);
  ASSERT_TRUE(QTest::qWaitFor([this] { return in_step(100); }, 5000));
}

// The seeks and jumps of the "[ALL]" menu, run as the user triggers them, move the clock: every cell
// lands at once at the clock's time plus its own offset, the cell under the pointer where the seek
// itself takes it.
TEST_F(StepTest, SeeksOnAllCellsMoveTheClockAndKeepEachCellsOffset) {
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::DISABLED)});
  block(1)->set_sync_offset(1500);
  block(2)->set_sync_offset(-200);
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PLAY_IN_STEP)});
  ASSERT_TRUE(QTest::qWaitFor([this] { return clock().lead(nullptr) == block(0); }, 5000));
  point_at(block(1));
  ASSERT_EQ(player->context().active_block(), block(1));
  const auto run_action = [this](const QString& name) {
    for (const NamedActionTemplate& entry : actions_table())
      if (entry.name == name) return (void)(*entry.action.func)(player->context().commands());
    FAIL() << "no action " << name.toStdString();
  };
  const auto expect_at_offsets = [this](const char* action) {
    for (VideoBlock* b : blocks())
      EXPECT_NEAR(b->time() - b->video_params()->sync_offset_ms, clock().now_ms(), 100)
          << action << " " << b->id().toStdString();
  };
  block(0)->manual_seek("seek", {qint64(30'000)});
  const struct {
    const char* action;
    // Where the cell under the pointer lands, from where it was.
    std::function<double(qint64 was_ms)> lands_at;
  } cases[] = {
      {"+5s [ALL]", [](qint64 was) { return was + 5'000.0; }},
      {"-15s [ALL]", [](qint64 was) { return was - 15'000.0; }},
      {"50% [ALL]", [](qint64) { return VideoFrameDummy::FAKE_VIDEO_LENGTH / 2.0; }},
      {"+10% [ALL]", [](qint64 was) { return was + VideoFrameDummy::FAKE_VIDEO_LENGTH / 10.0; }},
      {"-1% [ALL]", [](qint64 was) { return was - VideoFrameDummy::FAKE_VIDEO_LENGTH / 100.0; }},
  };
  for (const auto& c : cases) {
    const qint64 was = block(1)->time();
    run_action(c.action);
    EXPECT_NEAR(block(1)->time(), c.lands_at(was), 200) << c.action;
    EXPECT_NEAR(clock().now_ms(), block(1)->time() - 1500, 200) << c.action;
    expect_at_offsets(c.action);
  }
  run_action("Random [ALL]");
  expect_at_offsets("Random [ALL]");

  // Paused, a frame step on all cells moves each one frame of its own, and the clock with them.
  run_action("Pause [ALL]");
  ASSERT_TRUE(QTest::qWaitFor([this] { return clock().is_paused() && all_paused(true); }, 5000));
  // The pause's own alignment may still be seeking a cell: step from where they all rest.
  const auto times = [this] {
    QList<qint64> now;
    for (VideoBlock* b : blocks()) now << b->time();
    return now;
  };
  QList<qint64> before = times();
  for (int i = 0; i < 50; ++i) {
    QTest::qWait(3 * SharedClock::TICK_MS);
    const QList<qint64> again = times();
    if (again == before) break;
    before = again;
  }
  run_action("Next frame [ALL]");
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(block(i)->time(), before[i] + frame_ms(), 1) << i;
  EXPECT_NEAR(clock().now_ms(), block(1)->time() - 1500, 1);
}

TEST_F(StepTest, ACellFarOffIsSeekedBackAndACellAFewFramesOffIsNudgedWithItsErrorShown) {
  // The dummy reports its time in steps of its frame: in step is within one of them.
  ASSERT_TRUE(QTest::qWaitFor([this] { return in_step(frame_ms()) && clock().error_ms(block(2)).has_value(); }, 5000));
  VideoFrameVLC* frame = block(2)->video_driver();
  QSignalSpy info(block(2), &VideoBlock::info_change);
  // The largest error the cell's information line showed.
  const auto shown_error = [&info] {
    int largest = 0;
    for (const QList<QVariant>& text : info) {
      const QRegularExpressionMatch m = QRegularExpression("error: \\+(\\d+) ms").match(text.at(0).toString());
      if (m.hasMatch()) largest = std::max(largest, m.captured(1).toInt());
    }
    return largest;
  };
  frame->set_time(block(2)->time() + 800);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown_error() > 600; }, 5000)) << shown_error();
  ASSERT_TRUE(QTest::qWaitFor([this] { return in_step(frame_ms()); }, 5000)) << block(2)->time() - block(0)->time();

  // The dummy player ignores speed: a small error stays, and the cell keeps showing it.
  info.clear();
  frame->set_time(block(2)->time() + 180);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown_error() > frame_ms() / 2; }, 5000)) << shown_error();
  EXPECT_TRUE(info.last().at(0).toString().startsWith("Offset: +0.000 s, error: +"))
      << info.last().at(0).toString().toStdString();
  EXPECT_GT(clock().error_ms(block(2)).value_or(0), frame_ms() / 2);
}

TEST_F(StepTest, APausedGroupAndAFrameStepLandEveryCellOnTheClocksTimeAndAlignHereMakesTheirPicturesTimeZero) {
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::DISABLED)});
  block(1)->set_sync_offset(1500);
  command("set_seek_sync_mode", {QVariant::fromValue(SeekSyncMode::PLAY_IN_STEP)});
  ASSERT_TRUE(QTest::qWaitFor([this] { return in_step(frame_ms()) && clock().error_ms(block(2)).has_value(); }, 5000));
  // Pictures wherever the pause finds them, one two frames ahead (nudged, which the dummy ignores);
  // once all stopped, each goes to the clock's time.
  block(2)->video_driver()->set_time(block(2)->time() + 2 * frame_ms());
  ASSERT_TRUE(QTest::qWaitFor([this] { return clock().error_ms(block(2)).value_or(0) > 1.5 * frame_ms(); }, 5000));
  block(0)->play_pause();
  const auto on_clock = [this] {
    for (VideoBlock* b : blocks())
      if (std::abs(b->time() - b->video_params()->sync_offset_ms - clock().now_ms()) > 1) return false;
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return all_paused(true) && on_clock(); }, 5000));
  const qint64 before = block(0)->time();
  block(0)->manual_seek("next_frame");
  EXPECT_EQ(block(0)->time(), before + frame_ms());
  EXPECT_NEAR(clock().now_ms(), block(0)->time(), 1);
  EXPECT_TRUE(on_clock()) << block(1)->time() << " " << block(2)->time();

  block(1)->seek(block(1)->time() + 2'000);
  command("align_here");
  EXPECT_EQ(clock().now_ms(), 0);
  for (VideoBlock* b : blocks()) EXPECT_EQ(b->video_params()->sync_offset_ms, b->time());
  // Its offset of 1500 ms and the 2 s it was moved on.
  EXPECT_EQ(block(1)->video_params()->sync_offset_ms - block(0)->video_params()->sync_offset_ms, 3'500);
}

TEST_F(StepTest, OffsetKeysActOnTheCellUnderThePointer) {
  point_at(block(1));
  ASSERT_EQ(player->context().active_block(), block(1));
  ASSERT_TRUE(command("is_play_in_step").toBool());
  command("shift_sync_offset", {100});
  command("shift_sync_offset_frames", {-1});
  EXPECT_EQ(block(1)->video_params()->sync_offset_ms, 100 - frame_ms());
  EXPECT_EQ(block(0)->video_params()->sync_offset_ms, 0);
  // Bounded, like the field a playlist holds.
  command("shift_sync_offset", {MAX_SYNC_OFFSET_MS * 3});
  EXPECT_EQ(block(1)->video_params()->sync_offset_ms, MAX_SYNC_OFFSET_MS);
}

TEST_F(StepTest, TheSoundFollowsThePointerOrTheChosenCellAndTheCellsOwnMuteStays) {
  for (int i = 0; i < 3; ++i) block(i)->set_muted(i == 2);
  const AudioFocus& focus = blocks_manager()->audio_focus();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(focus.is_audible(block(i)), i != 2) << i;

  command("set_audio_follows", {QVariant::fromValue(AudioFocusMode::POINTER)});
  EXPECT_EQ(Settings::instance().value<AudioFocusMode>("playlist/audio_follows"), AudioFocusMode::POINTER);
  point_at(block(1));
  EXPECT_TRUE(command("is_audio_follows_set_to", {QVariant::fromValue(AudioFocusMode::POINTER)}).toBool());
  EXPECT_FALSE(focus.is_audible(block(0)));
  EXPECT_TRUE(focus.is_audible(block(1)));
  // Under the pointer but muted by its own flag: nothing is heard, and the flag is untouched.
  point_at(block(2));
  EXPECT_FALSE(focus.is_audible(block(1)));
  EXPECT_FALSE(focus.is_audible(block(2)));
  EXPECT_TRUE(block(2)->video_params()->is_muted);
  EXPECT_FALSE(block(0)->video_params()->is_muted);

  command("set_audio_follows", {QVariant::fromValue(AudioFocusMode::CHOSEN)});
  EXPECT_TRUE(focus.is_audible(block(0))) << "the first cell is heard until one is chosen";
  point_at(block(1));
  command("choose_audio_cell");
  point_at(block(0));
  EXPECT_TRUE(focus.is_audible(block(1)));
  EXPECT_FALSE(focus.is_audible(block(0)));
  // Single mode gives its cell the sound, and leaving it gives it back to the chosen one.
  command("toggle_single_video");
  EXPECT_TRUE(focus.is_audible(block(0)));
  EXPECT_FALSE(focus.is_audible(block(1)));
  command("toggle_single_video");
  EXPECT_TRUE(focus.is_audible(block(1)));

  command("set_audio_follows", {QVariant::fromValue(AudioFocusMode::ALL)});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(focus.is_audible(block(i)), i != 2) << i;
}

}  // namespace
