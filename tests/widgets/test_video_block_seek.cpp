/*
 * Checks how a video block moves its playback position and keeps it inside the loop range, on
 * media 100000 ms long or live. Absolute seeks outside the range land on the loop start, while
 * relative ones wrap around. The tests call the block directly, send it wheel, click and drag
 * events, or emit time reports in the driver's place. They then compare the block's time with the
 * seeks its frame recorded and with the sync signals meant for other blocks. A block has to be
 * loaded first, so the tests begin with loaded_block().
 */
#include "video_block_fixture.h"

#include "common/modal_helper.h"
#include "dialogs/time_input.h"

#include <QTimeEdit>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <set>

namespace {

// Also the base of the parameterised suites below, which add a row of inputs through
// WithParamInterface.
class VideoBlockSeek : public VideoBlockTest {
 protected:
  Video looped(qint64 start, qint64 end) {
    Video video = local_video();
    video.loop_start = start;
    video.loop_end = end;
    return video;
  }
};

// Adding MAX_MS to a position such as 15000 overflows a signed 64-bit value, which is undefined in
// C++, so the block has to bound a target or shift before it calculates with it.
constexpr qint64 MAX_MS = std::numeric_limits<qint64>::max();
constexpr qint64 MIN_MS = std::numeric_limits<qint64>::min();

// With no loop marks the range runs from 0 to LENGTH - 500, here 99500. The end itself can be
// reached, but 99800 is past it and goes to 0, as do -5 and both extremes.
TEST_F(VideoBlockSeek, SeeksOutsideTheDefaultRangeGoToTheLoopStart) {
  VideoBlock* block = loaded_block(local_video());
  EXPECT_EQ(block->loop_start(), 0);
  EXPECT_EQ(block->loop_end(), LENGTH - 500);
  QSignalSpy times(block, &VideoBlock::time_change);
  const struct {
    qint64 target;
    qint64 expected;
  } cases[] = {{50000, 50000}, {0, 0}, {99500, 99500}, {99800, 0}, {-5, 0}, {MAX_MS, 0}, {MIN_MS, 0}};
  for (const auto& c : cases) {
    block->seek(c.target);
    EXPECT_EQ(block->time(), c.expected) << c.target;
    // The driver side must get the corrected target, not the requested one: for 99800 the frame
    // records 0.
    EXPECT_EQ(frame(block)->seeks.last(), c.expected) << c.target;
    EXPECT_EQ(times.last().at(0).toLongLong(), c.expected) << c.target;
    EXPECT_EQ(times.last().at(1).toLongLong(), LENGTH) << c.target;
  }
  // The last case left the block at 0, and the length of 100000 ms reads as 01:40.
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->position(), 0.0);
  EXPECT_EQ(block->overlay()->time_label()->text(), "00:00 / 01:40");
}

// A fraction is taken of the full length, not of the loop range, and then treated like an absolute
// seek: 0.995 gives 99500, the last reachable point, while 1.0 gives 100000 and falls back to 0.
// 1e300 times the length does not fit a qint64, so it has to be caught before the conversion.
TEST_F(VideoBlockSeek, PercentSeeksUseTheLengthAndSurviveNonsense) {
  VideoBlock* block = loaded_block(local_video());
  const struct {
    double fraction;
    qint64 expected;
  } cases[] = {{0.5, 50000},  {0.995, 99500}, {1.0, 0},
               {0.25, 25000}, {-3.0, 0},      {std::numeric_limits<double>::infinity(), 0},
               {1e300, 0}};
  for (const auto& c : cases) {
    block->seek_percent(c.fraction);
    EXPECT_EQ(block->time(), c.expected) << c.fraction;
  }
  // Starting from 40000 keeps the two outcomes apart: NaN leaves the position alone, whereas
  // infinity and the oversized fraction go to 0.
  block->seek(40000);
  block->seek_percent(std::nan(""));
  EXPECT_EQ(block->time(), 40000);
}

// A shift wraps by the span of the range, here 10000. 18000 + 25000 is 43000, or 33000 past the
// start, and the remainder of 3000 gives 13000. Both ends are valid positions, so 19000 + 1000
// stays at 20000, and 1 ms more wraps to 10001. Going back whole spans from the start lands on the
// end: 10000 - 20000 gives 20000.
TEST_F(VideoBlockSeek, ShiftsWrapAroundInsideTheLoopRange) {
  VideoBlock* block = loaded_block(looped(10000, 20000));
  const struct {
    qint64 from;
    qint64 shift;
    qint64 expected;
  } cases[] = {{18000, 5000, 13000},  {12000, -5000, 17000}, {18000, 25000, 13000},
               {15000, 1000, 16000},  {15000, -1000, 14000}, {19000, 1000, 20000},
               {11000, -1000, 10000}, {19000, 1001, 10001},  {10000, -20000, 20000}};
  for (const auto& c : cases) {
    block->seek(c.from);
    block->seek_shift_ms(c.shift);
    EXPECT_EQ(block->time(), c.expected) << c.from << " + " << c.shift;
  }
  // Just the bounds are checked here: the exact landing point matters less than that huge shifts
  // stay inside the loop.
  for (const qint64 shift : {MAX_MS, MIN_MS, MAX_MS - 1, MIN_MS + 1}) {
    block->seek(15000);
    block->seek_shift_ms(shift);
    EXPECT_GE(block->time(), 10000) << shift;
    EXPECT_LE(block->time(), 20000) << shift;
  }
}

// One percent is 1000 ms of the length, but the wrap uses the 99500 range. 99000 + 1000 is 100000,
// which is 500 past the end and becomes 500. Backwards, 500 - 1000 is -500 and becomes 99000.
TEST_F(VideoBlockSeek, PercentShiftsAreShiftsOfThatShareOfTheLength) {
  VideoBlock* block = loaded_block(local_video());
  const struct {
    qint64 from;
    int percent;
    qint64 expected;
  } cases[] = {{50000, 1, 51000}, {50000, -5, 45000}, {50000, 10, 60000}, {99000, 1, 500}, {500, -1, 99000}};
  for (const auto& c : cases) {
    block->seek(c.from);
    block->seek_shift_percent(c.percent);
    EXPECT_EQ(block->time(), c.expected) << c.from << " + " << c.percent << "%";
  }
}

// The range 10000 to 10020 holds 21 positions. If the draws are even, the chance that 400 of them
// miss one is below one in ten million, so a smaller set means that a position cannot be drawn.
TEST_F(VideoBlockSeek, RandomSeeksCoverTheLoopRangeOnly) {
  VideoBlock* block = loaded_block(looped(10000, 10020));
  std::set<qint64> seen;
  for (int i = 0; i < 400; ++i) {
    block->seek_random();
    ASSERT_GE(block->time(), 10000);
    ASSERT_LE(block->time(), 10020);
    seen.insert(block->time());
  }
  EXPECT_EQ(seen.size(), 21u) << "both ends included";
}

// With the start at 99700 and the default end at 99500 the span is -200, which can neither be
// drawn from nor used as a divisor for wrapping. Random seeks and shifts therefore settle on the
// start.
TEST_F(VideoBlockSeek, AnEmptyRangeLeavesOnlyItsStartWithoutFailing) {
  Video video = local_video();
  video.loop_start = 99700;  // beyond the default end, allowed while no end is set
  VideoBlock* block = loaded_block(video);
  ASSERT_GT(block->loop_start(), block->loop_end());
  block->seek_random();
  EXPECT_EQ(block->time(), 99700);
  block->seek_shift_ms(1234);
  EXPECT_EQ(block->time(), 99700);
  block->seek_shift_percent(-50);
  EXPECT_EQ(block->time(), 99700);
}

// A step on a playing block pauses it where it is; the steps after that move by one frame of 100
// ms. Two steps back from 50100 therefore give 49900.
TEST_F(VideoBlockSeek, TheFirstFrameStepPausesThenStepsMoveOneFrame) {
  Video video = local_video();
  video.is_paused = false;
  VideoBlock* block = loaded_block(video);
  block->seek(50000);
  ASSERT_FALSE(block->video_params()->is_paused);

  block->next_frame();
  EXPECT_TRUE(block->video_params()->is_paused);
  EXPECT_EQ(block->time(), 50000) << "the first step only pauses";
  block->next_frame();
  EXPECT_EQ(block->time(), 50000 + VideoFrameDummy::MS_PER_FRAME);
  block->previous_frame();
  block->previous_frame();
  EXPECT_EQ(block->time(), 50000 - VideoFrameDummy::MS_PER_FRAME);
  // From 49900, going back 500 frames of 100 ms gives -100, which wraps by the 99500 range to
  // 99400.
  block->step_frame(-500);
  EXPECT_EQ(block->time(), 99400) << "a step back past the start wraps round to the end";
}

// manual_seek() runs the command of the given name and then reports where the block ended up, once
// as a fraction and once as a time. Receivers get the resulting position, so a random or wrapped
// seek reaches them as a plain target.
TEST_F(VideoBlockSeek, ManualSeeksReportThePositionForTheOtherBlocks) {
  VideoBlock* block = loaded_block(local_video());
  QSignalSpy percents(block, &VideoBlock::sync_percent);
  QSignalSpy times(block, &VideoBlock::sync_time);
  QSignalSpy paused(block, &VideoBlock::sync_paused);
  QSignalSpy single_percents(block, &VideoBlock::sync_percent_single);
  QSignalSpy single_times(block, &VideoBlock::sync_time_single);

  block->manual_seek("seek_percent", {0.4});
  ASSERT_EQ(percents.count(), 1);
  EXPECT_DOUBLE_EQ(percents.at(0).at(0).toDouble(), 0.4);
  EXPECT_EQ(times.at(0).at(0).toLongLong(), 40000);
  EXPECT_EQ(paused.count(), 0);

  block->manual_seek("next_frame");
  EXPECT_EQ(block->time(), 40100);
  // A frame step also sends the paused state, since stepping can pause the block; the percent seek
  // above sent none. The time moved at once because the block was already paused.
  ASSERT_EQ(paused.count(), 1);
  EXPECT_TRUE(paused.at(0).at(0).toBool());
  EXPECT_EQ(times.last().at(0).toLongLong(), 40100);

  // These four commands add to the reports from seek_percent and next_frame, which makes the six
  // expected below.
  for (const auto& [command, args] : std::initializer_list<std::pair<const char*, QVariantList>>{
           {"seek", {qint64(70000)}}, {"seek_shift_ms", {-5000}}, {"seek_shift_percent", {10}}, {"seek_random", {}}})
    block->manual_seek(command, args);
  EXPECT_EQ(percents.count(), 6);
  EXPECT_DOUBLE_EQ(percents.last().at(0).toDouble(), block->position());

  // An unknown command name and an argument that is not a number both end in CommandError.
  EXPECT_THROW(block->manual_seek("seek_sideways", {}), CommandError);
  EXPECT_THROW(block->manual_seek("seek", {"soon"}), CommandError);

  // The sync_others calls send the current position through the separate single signals: 25000 of
  // 100000 is 0.25.
  block->seek(25000);
  block->sync_others_percent();
  block->sync_others_time();
  EXPECT_DOUBLE_EQ(single_percents.at(0).at(0).toDouble(), 0.25);
  EXPECT_EQ(single_times.at(0).at(0).toLongLong(), 25000);
}

// A report 50 ms before the loop start is taken as it is and causes no seek. At 101 ms before it,
// the block seeks back to 10000 and shows that time at once.
TEST_F(VideoBlockSeek, TimeReportsJustBeforeTheLoopStartAreToleratedAndEarlierOnesPulledIn) {
  VideoBlock* block = loaded_block(looped(10000, 20000));
  // Drops whatever loading may have recorded, so that the list holds just the reactions to the
  // reports below.
  frame(block)->seeks.clear();
  Q_EMIT block->video_driver()->time_changed(9950);
  EXPECT_EQ(block->time(), 9950);
  EXPECT_TRUE(frame(block)->seeks.isEmpty());
  Q_EMIT block->video_driver()->time_changed(9899);
  EXPECT_EQ(frame(block)->seeks, QList<qint64>({10000}));
  EXPECT_EQ(block->time(), 10000);
}

struct LoopEndCase {
  const char* what;
  // Empty means the default end, LENGTH - 500; a value is the user's own mark.
  std::optional<qint64> loop_end;
  VideoRepeat repeat;
  bool is_start_random;
};

class VideoBlockLoopEnd : public VideoBlockSeek, public ::testing::WithParamInterface<LoopEndCase> {};

// Passing the end restarts inside the same file when that file repeats, and also in the folder
// modes when the user set the end. The report comes 100 ms late: at 99600 for the default end, at
// 20100 for the user's mark of 20000.
TEST_P(VideoBlockLoopEnd, RestartsInsideTheFileWhenTheFileRepeatsOrTheEndIsTheUsers) {
  const LoopEndCase& c = GetParam();
  // The end of 0 set here is overwritten at once by the row's own value, which may be empty.
  Video video = looped(10000, 0);
  video.loop_end = c.loop_end;
  video.repeat_mode = c.repeat;
  video.is_start_random = c.is_start_random;
  // Gives the folder modes a second file, so that staying in the first one means something.
  media_file("other.mp4");
  VideoBlock* block = loaded_block(video);
  frame(block)->seeks.clear();
  const qint64 end = block->loop_end();
  Q_EMIT block->video_driver()->time_changed(end + 100);
  ASSERT_EQ(frame_options.size(), 1) << "no other file was loaded";
  ASSERT_EQ(frame(block)->seeks.size(), 1);
  const qint64 landed = frame(block)->seeks.first();
  // A random start may land on either end of the range as well as between them.
  if (c.is_start_random) {
    EXPECT_GE(landed, 10000);
    EXPECT_LE(landed, end);
  } else {
    EXPECT_EQ(landed, 10000);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VideoBlockLoopEnd,
    ::testing::Values(LoopEndCase{"single file, default end", std::nullopt, VideoRepeat::SINGLE_FILE, false},
                      LoopEndCase{"single file, random start", std::nullopt, VideoRepeat::SINGLE_FILE, true},
                      LoopEndCase{"folder, user end", 20000, VideoRepeat::DIR, false},
                      LoopEndCase{"shuffled folder, user end, random", 20000, VideoRepeat::DIR_SHUFFLE, true}));

// An end at or before the start, a start at or after the end, and negative marks are ignored
// without a signal. Equal marks count as inverted, so an end of 10000 is refused just like 5000.
TEST_F(VideoBlockSeek, LoopMarksRefuseInvertedRangesAndResetToNoMarks) {
  VideoBlock* block = loaded_block(looped(10000, 20000));
  QSignalSpy starts(block, &VideoBlock::loop_start_change);
  QSignalSpy ends(block, &VideoBlock::loop_end_change);
  block->set_loop_end_time(10000);
  block->set_loop_end_time(5000);
  block->set_loop_start_time(20000);
  block->set_loop_start_time(25000);
  block->set_loop_start_time(-1);
  block->set_loop_end_time(-1);
  EXPECT_EQ(starts.count() + ends.count(), 0);
  EXPECT_EQ(block->video_params()->loop_start, 10000);
  EXPECT_EQ(block->video_params()->loop_end, 20000);
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_start(), 0.1);
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_end(), 0.2);

  // Without an argument the mark comes from the current position. Both seeks stay inside the range
  // in force at that moment, or they would land on the loop start instead. The signals carry
  // fractions of the length: 0.15 for 15000 and 0.12 for 12000.
  block->seek(15000);
  block->set_loop_end();
  EXPECT_EQ(block->video_params()->loop_end, 15000);
  block->seek(12000);
  block->set_loop_start();
  EXPECT_EQ(block->video_params()->loop_start, 12000);
  EXPECT_DOUBLE_EQ(ends.last().at(0).toDouble(), 0.15);
  EXPECT_DOUBLE_EQ(starts.last().at(0).toDouble(), 0.12);

  block->reset_loop();
  EXPECT_DOUBLE_EQ(starts.last().at(0).toDouble(), 0.0);
  // A cleared end is reported as 100.0 and not as the fraction 1.0; the progress bar holds the
  // same value for "no mark".
  EXPECT_DOUBLE_EQ(ends.last().at(0).toDouble(), 100.0);
  EXPECT_FALSE(block->video_params()->loop_start);
  EXPECT_FALSE(block->video_params()->loop_end);
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_end(), 100.0);

  // With no end mark set, the start is not checked against the default end of 99500.
  block->set_loop_start_time(99700);
  EXPECT_EQ(block->video_params()->loop_start, 99700) << "a start may lie past the default end";
  const bool was_random = block->video_params()->is_start_random;
  block->toggle_loop_random();
  EXPECT_NE(block->video_params()->is_start_random, was_random);
  block->set_repeat_mode(VideoRepeat::DIR_SHUFFLE);
  EXPECT_EQ(block->video_params()->repeat_mode, VideoRepeat::DIR_SHUFFLE);
}

// A length of -1 makes the block live, with no range to seek in. The commands are dropped before
// they reach the frame, so next_frame() does not even pause, and nothing is sent to the other
// blocks.
TEST_F(VideoBlockSeek, ALiveBlockShowsElapsedTimeAndIgnoresSeeksAndLoops) {
  script.media = media_with(-1, 1);
  VideoBlock* block = loaded_block(url_video("rtsp://example.com/live"));
  ASSERT_TRUE(block->is_live());
  QSignalSpy percents(block, &VideoBlock::sync_percent);
  block->seek(5000);
  block->seek_percent(0.5);
  block->seek_shift_ms(1000);
  block->manual_seek("seek_random");
  block->next_frame();
  block->set_loop_start_time(1000);
  block->sync_others_percent();
  EXPECT_TRUE(frame(block)->seeks.isEmpty());
  EXPECT_TRUE(frame(block)->pause_requests.isEmpty());
  EXPECT_FALSE(block->video_params()->loop_start);
  EXPECT_EQ(percents.count(), 0);

  // 65000 ms goes straight to the label as 01:05, without a total, since there is no length to
  // show.
  Q_EMIT block->video_driver()->time_changed(65000);
  EXPECT_EQ(block->time(), 0) << "a live position is not stored";
  EXPECT_EQ(block->overlay()->time_label()->text(), "01:05");
  EXPECT_TRUE(block->overlay()->progress_bar()->isHidden());
}

// Counts the wheel turns and button releases that reach the window behind the blocks.
struct EventCounter : QObject {
  int wheels = 0;
  int releases = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) ++wheels;
    if (event->type() == QEvent::MouseButtonRelease) ++releases;
    // False lets the event go on to its receiver, so counting does not change what is tested.
    return false;
  }
};

// The angle is in eighths of a degree, as Qt reports it, so 120 is one notch of an ordinary mouse
// wheel. moved is the signed change of position in milliseconds.
struct WheelCase {
  int angle;
  Qt::KeyboardModifiers modifiers;
  bool is_disabled;
  qint64 moved;
};

class VideoBlockWheel : public VideoBlockSeek, public ::testing::WithParamInterface<WheelCase> {};

// A negative angle moves forward by 1000 ms, or by 5000 ms with Shift. With wheel seeking disabled
// or an angle of 0 the position stays and no sync_time is sent, but the window still gets the
// event exactly once.
TEST_P(VideoBlockWheel, TurningTowardsTheUserSeeksForwardAndTheWindowStillSeesTheTurn) {
  const WheelCase& c = GetParam();
  ctx.is_disable_wheel_seek = c.is_disabled;
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  block->seek(50000);
  EventCounter counter;
  // The filter sits on the host and not on the video area, so it counts the events that arrive at
  // the host.
  host.installEventFilter(&counter);
  QSignalSpy times(block, &VideoBlock::sync_time);

  QWidget* target = video_area(block);
  const QPoint at = target->rect().center();
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, c.angle), Qt::NoButton, c.modifiers,
                    Qt::NoScrollPhase, false);
  deliver(target, &wheel);

  EXPECT_EQ(block->time(), 50000 + c.moved);
  EXPECT_EQ(times.count(), c.moved ? 1 : 0);
  EXPECT_EQ(counter.wheels, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, VideoBlockWheel,
    ::testing::Values(WheelCase{-120, Qt::NoModifier, false, 1000}, WheelCase{-120, Qt::ShiftModifier, false, 5000},
                      WheelCase{120, Qt::NoModifier, false, -1000}, WheelCase{120, Qt::ShiftModifier, false, -5000},
                      WheelCase{-120, Qt::NoModifier, true, 0}, WheelCase{0, Qt::NoModifier, false, 0}));

struct ClickCase {
  Qt::MouseButton button;
  bool is_disabled;
  bool toggles;
};

class VideoBlockClick : public VideoBlockSeek, public ::testing::WithParamInterface<ClickCase> {};

// The block starts paused, so a click that toggles leaves it playing; that is why is_paused is
// expected to be the opposite of toggles.
TEST_P(VideoBlockClick, ALeftClickOnTheVideoTogglesPauseUnlessDisabled) {
  const ClickCase& c = GetParam();
  ctx.is_disable_click_pause = c.is_disabled;
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  EventCounter counter;
  host.installEventFilter(&counter);
  QWidget* target = video_area(block);
  send_mouse(target, QEvent::MouseButtonPress, c.button, target->rect().center(), c.button);
  send_mouse(target, QEvent::MouseButtonRelease, c.button, target->rect().center());
  EXPECT_EQ(block->video_params()->is_paused, !c.toggles);
  EXPECT_EQ(block->overlay()->play_pause_button()->is_off(), c.toggles);
  EXPECT_EQ(counter.releases, 1) << "the window sees the release for drag and drop";
}

INSTANTIATE_TEST_SUITE_P(Buttons, VideoBlockClick,
                         ::testing::Values(ClickCase{Qt::LeftButton, false, true},
                                           ClickCase{Qt::RightButton, false, false},
                                           ClickCase{Qt::LeftButton, true, false}));

TEST_F(VideoBlockSeek, DraggingTheProgressBarSeeksKeepsTheOverlayUpAndDoesNotTogglePause) {
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  OverlayProgressBar* bar = block->overlay()->progress_bar();
  ASSERT_TRUE(bar->isVisible());
  QSignalSpy percents(block, &VideoBlock::sync_percent);
  const int y = bar->height() / 2;

  send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(bar->width() / 2, y), Qt::LeftButton);
  // The tolerance is one pixel's worth of time, plus 1 for the integer division: a bar 500 pixels
  // wide allows 201 ms.
  EXPECT_NEAR(block->time(), 50000, LENGTH / bar->width() + 1);
  // A move has no button of its own; the left button in the last argument, still held down, makes
  // it a drag.
  send_mouse(bar, QEvent::MouseMove, Qt::NoButton, QPoint(bar->width() / 4, y), Qt::LeftButton);
  EXPECT_NEAR(block->time(), 25000, LENGTH / bar->width() + 1);
  EXPECT_TRUE(block->overlay_hide_timer().isActive());
  // This point is beyond the bar's right edge, so the target is past 99500 and the seek falls back
  // to the loop start.
  send_mouse(bar, QEvent::MouseMove, Qt::NoButton, QPoint(bar->width() * 2, y), Qt::LeftButton);
  EXPECT_EQ(block->time(), 0) << "the very end lies past the default loop end";
  // The release sends no report and does not toggle pause: the three reports come from the press
  // and the two moves.
  send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(bar->width() / 4, y));
  EXPECT_TRUE(block->video_params()->is_paused);
  EXPECT_EQ(percents.count(), 3);
}

// Return accepts the typed time, 1 min 10 s or 70000 ms, and reports it to the other blocks;
// Escape leaves both the position and the report count as they were.
TEST_F(VideoBlockSeek, TheTimeCodeDialogSeeksByHandOrChangesNothingWhenCancelled) {
  VideoBlock* block = loaded_block(local_video());
  QSignalSpy times(block, &VideoBlock::sync_time);
  QString title;
  const auto seek_timecode = [block] { block->seek_timecode(); };
  when_modal<QCustomSpinboxTimeInput>(
      [&](QCustomSpinboxTimeInput* dialog) {
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->parentWidget(), &host);
        dialog->time_edit()->setTime(QTime(0, 1, 10));
        QTest::keyClick(dialog->time_edit(), Qt::Key_Return);
      },
      seek_timecode);
  EXPECT_EQ(title, "Enter timecode");
  EXPECT_EQ(block->time(), 70000);
  ASSERT_EQ(times.count(), 1);
  EXPECT_EQ(times.at(0).at(0).toLongLong(), 70000);

  when_modal<QCustomSpinboxTimeInput>(
      [](QCustomSpinboxTimeInput* dialog) {
        // Five seconds differ from the current 70000 ms, so a value taken in spite of Escape would
        // show.
        dialog->time_edit()->setTime(QTime(0, 0, 5));
        QTest::keyClick(dialog->time_edit(), Qt::Key_Escape);
      },
      seek_timecode);
  EXPECT_EQ(block->time(), 70000);
  EXPECT_EQ(times.count(), 1);
}

}  // namespace
