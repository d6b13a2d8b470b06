/*
 * Tests how a video block changes playback: pausing, muting, stepping rate, zoom and volume,
 * choosing tracks, reloading on a timer, renaming, and applying a snapshot entry. Most tests
 * script the media or fill in a Video record first, because the block reads both while loading,
 * then call the block and compare three places that must agree: its own record in video_params(),
 * the driver or frame beneath it, and the overlay above it. Dialogs block their caller, so
 * when_modal() takes both the code that opens one and the code that operates it.
 */
#include "video_block_fixture.h"

#include "dialogs/color_palette.h"
#include "common/modal_helper.h"
#include "dialogs/spinbox_input.h"
#include "dialogs/video_rename_dialog.h"
#include "vlc_player/vlc_options.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <limits>

namespace {

class VideoBlockPlayback : public VideoBlockTest {};

TEST_F(VideoBlockPlayback, APauseRequestWaitsForTheConfirmationAndShowsTheSpinnerAfterHalfASecond) {
  // The frame withholds its confirmation, so the block stays between request and answer until
  // confirm_pause() is called.
  script.hold_pause = true;
  VideoBlock* block = loaded_block(local_video());
  QSignalSpy busy(block, &VideoBlock::is_in_progress_change);
  QSignalSpy paused(block, &VideoBlock::is_paused_change);

  // The block starts paused, so the first call asks for false. The other two arrive while that
  // request is pending and must not reach the frame, nor be queued for later.
  block->play_pause();
  block->play_pause();
  block->set_pause(true);
  EXPECT_EQ(frame(block)->pause_requests, QList<bool>({false})) << "requests during the wait are dropped";
  EXPECT_TRUE(block->is_state_change_in_progress());
  EXPECT_TRUE(block->video_params()->is_paused) << "the record changes only on confirmation";
  EXPECT_EQ(block->in_progress_timer().interval(), VideoBlock::IN_PROGRESS_THRESHOLD_MS);
  // The spinner appears only once the threshold has passed, so a quick confirmation never shows
  // it. The 5 seconds are just the limit of the wait.
  ASSERT_TRUE(busy.wait(5000));
  EXPECT_TRUE(block->overlay()->play_pause_button()->is_busy());

  // The confirmation ends the wait as a whole: the timer stops, the record changes, the signal
  // goes out and the button stops spinning.
  frame(block)->confirm_pause(false);
  EXPECT_FALSE(block->is_state_change_in_progress());
  EXPECT_FALSE(block->in_progress_timer().isActive());
  EXPECT_FALSE(block->video_params()->is_paused);
  EXPECT_FALSE(paused.last().at(0).toBool());
  EXPECT_FALSE(block->overlay()->play_pause_button()->is_busy());
  // Asking for the state the block is already in sends nothing, so the list still has one entry.
  // The toggle after it then adds true.
  block->set_pause(false);
  EXPECT_EQ(frame(block)->pause_requests.size(), 1) << "already playing";
  block->play_pause();
  EXPECT_EQ(frame(block)->pause_requests, QList<bool>({false, true}));
}

TEST_F(VideoBlockPlayback, TheOverlayButtonsToggleMuteAndPause) {
  // The media has to be scripted before the block loads it, because the volume button is visible
  // only when there is audio.
  script.media = media_with(LENGTH, 1);
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  OverlayBlock* overlay = block->overlay();
  ASSERT_TRUE(overlay->volume_button()->isVisible()) << "the media has audio";
  QTest::mouseClick(overlay->volume_button(), Qt::LeftButton);
  EXPECT_TRUE(block->video_params()->is_muted);
  EXPECT_TRUE(overlay->volume_button()->is_off());
  EXPECT_FALSE(overlay->volume_bar()->isVisible());
  // A click is a press and a release. If both toggled, the block would end up paused again, as it
  // began.
  QTest::mouseClick(overlay->play_pause_button(), Qt::LeftButton);
  EXPECT_FALSE(block->video_params()->is_paused) << "one toggle: the release on the button does not toggle again";

  QTest::mouseClick(overlay->volume_button(), Qt::LeftButton);
  OverlayVolumeBar* bar = overlay->volume_bar();
  ASSERT_TRUE(bar->isVisible()) << "unmuted again";
  // The bar counts from the bottom, so a press a quarter of the way down gives 1 - 0.25 = 0.75.
  // The tolerance absorbs the rounding to whole pixels.
  send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(bar->width() / 2, bar->height() / 4),
             Qt::LeftButton);
  EXPECT_NEAR(block->video_params()->volume, 0.75, 0.02);
  EXPECT_DOUBLE_EQ(block->video_params()->volume, std::round(block->video_params()->volume * 100) / 100)
      << "stored with two decimals";
}

// A setting, where it starts, the step taken, and where it ends with the text shown.
struct StepCase {
  // Chooses the field of the record under test: "rate", "scale", and anything else means volume.
  const char* what;
  double start;
  std::function<void(VideoBlock*)> step;
  double expected;
  const char* info;  // empty: no information text
};

class VideoBlockSteps : public VideoBlockTest, public ::testing::WithParamInterface<StepCase> {};

// Runs one step on a block that was loaded with the starting value, then checks the record, the
// information text and the widget or driver that mirrors the value.
TEST_P(VideoBlockSteps, StepAddRoundAndClamp) {
  const StepCase& c = GetParam();
  Video video = local_video();
  const QString what(c.what);
  // A pointer to member lets the same test body write the starting value and read the result for
  // whichever field the case names.
  double Video::*field = what == "rate" ? &Video::rate : what == "scale" ? &Video::scale : &Video::volume;
  video.*field = c.start;
  VideoBlock* block = loaded_block(video);
  // Made after the load, so that only messages caused by the step are counted.
  QSignalSpy infos(block, &VideoBlock::info_change);
  c.step(block);
  EXPECT_DOUBLE_EQ((*block->video_params()).*field, c.expected);
  if (QString(c.info).isEmpty()) {
    EXPECT_EQ(infos.count(), 0);
  } else {
    // Fatal, because the next line reads the first message. A count of exactly one also rules out
    // a step that reports twice.
    ASSERT_EQ(infos.count(), 1);
    EXPECT_EQ(infos.at(0).at(0).toString(), c.info);
    EXPECT_EQ(block->overlay()->info_label()->text(), c.info);
    EXPECT_FALSE(block->overlay()->info_label()->isHidden());
  }
  // The bar's position is compared with a tolerance of half a percent, unlike the record, which
  // must match as a double.
  if (what == "volume") { EXPECT_NEAR(block->overlay()->volume_bar()->fraction(), c.expected, 0.005); }
  if (what == "scale") { EXPECT_DOUBLE_EQ(block->video_driver()->scale(), c.expected); }
}

// Comparisons with NaN are false, so a plain clamp would let it through. The cases expect it to be
// ignored: the value stays as it was and no text appears. At namespace scope, the lambdas below
// can use it without a capture.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The cases pin down the ranges: rate 0.2 to 12 and zoom 1 to 3, both in steps of 0.1, and volume
// 0 to 1 in steps of 0.05. Volume 0.98 would step to 1.03 and ends at 1.0; 0.03 would step to
// -0.02 and ends at 0.0. A rate or zoom step at its limit changes nothing but still shows its
// text, while volume shows none. The second argument of set_rate() silences the text.
INSTANTIATE_TEST_SUITE_P(
    Bounds, VideoBlockSteps,
    ::testing::Values(StepCase{"rate", 11.9, [](VideoBlock* b) { b->rate_increase(); }, 12.0, "Speed: 12.0"},
                      StepCase{"rate", 12.0, [](VideoBlock* b) { b->rate_increase(); }, 12.0, "Speed: 12.0"},
                      StepCase{"rate", 0.2, [](VideoBlock* b) { b->rate_decrease(); }, 0.2, "Speed: 0.2"},
                      StepCase{"rate", 0.3, [](VideoBlock* b) { b->rate_decrease(); }, 0.2, "Speed: 0.2"},
                      StepCase{"rate", 1.4, [](VideoBlock* b) { b->rate_increase(); }, 1.5, "Speed: 1.5"},
                      StepCase{"rate", 3.0, [](VideoBlock* b) { b->rate_reset(); }, 1.0, "Speed: 1.0"},
                      StepCase{"rate", 1.0, [](VideoBlock* b) { b->set_rate(50.0); }, 12.0, "Speed: 12.0"},
                      StepCase{"rate", 1.0, [](VideoBlock* b) { b->set_rate(-3.0); }, 0.2, "Speed: 0.2"},
                      StepCase{"rate", 1.0, [](VideoBlock* b) { b->set_rate(2.5, true); }, 2.5, ""},
                      StepCase{"rate", 1.0, [](VideoBlock* b) { b->set_rate(NaN); }, 1.0, ""},
                      StepCase{"scale", 1.0, [](VideoBlock* b) { b->scale_decrease(); }, 1.0, "Zoom: 1.0"},
                      StepCase{"scale", 2.9, [](VideoBlock* b) { b->scale_increase(); }, 3.0, "Zoom: 3.0"},
                      StepCase{"scale", 3.0, [](VideoBlock* b) { b->scale_increase(); }, 3.0, "Zoom: 3.0"},
                      StepCase{"scale", 2.0, [](VideoBlock* b) { b->scale_reset(); }, 1.0, "Zoom: 1.0"},
                      StepCase{"scale", 1.0, [](VideoBlock* b) { b->set_scale(9.0); }, 3.0, "Zoom: 3.0"},
                      StepCase{"volume", 0.98, [](VideoBlock* b) { b->volume_increase(); }, 1.0, ""},
                      StepCase{"volume", 0.03, [](VideoBlock* b) { b->volume_decrease(); }, 0.0, ""},
                      StepCase{"volume", 0.5, [](VideoBlock* b) { b->volume_increase(); }, 0.55, ""},
                      StepCase{"volume", 0.5, [](VideoBlock* b) { b->set_volume(0.123); }, 0.12, ""},
                      StepCase{"volume", 0.5, [](VideoBlock* b) { b->set_volume(7.0); }, 1.0, ""},
                      StepCase{"volume", 0.5, [](VideoBlock* b) { b->set_volume(-1.0); }, 0.0, ""},
                      StepCase{"volume", 0.5, [](VideoBlock* b) { b->set_volume(NaN); }, 0.5, ""}));

TEST_F(VideoBlockPlayback, VolumeStepsUnmute) {
  Video video = local_video();
  video.is_muted = true;
  VideoBlock* block = loaded_block(video);
  ASSERT_TRUE(block->overlay()->volume_button()->is_off());
  // Even the step down unmutes, so a user who touches the volume hears the result.
  block->volume_decrease();
  EXPECT_FALSE(block->video_params()->is_muted);
  EXPECT_FALSE(block->overlay()->volume_button()->is_off());
}

TEST_F(VideoBlockPlayback, AspectGoesToTheFrameAndATransformReloadsWithItsFilter) {
  VideoBlock* block = loaded_block(local_video());
  block->set_aspect(VideoAspect::STRETCH);
  EXPECT_EQ(block->video_params()->aspect_mode, VideoAspect::STRETCH);
  EXPECT_EQ(block->video_driver()->aspect(), VideoAspect::STRETCH);

  // A position other than the start is needed to show that the reload resumes where playback was.
  block->seek(42000);
  block->set_transform(VideoTransform::HFLIP);
  EXPECT_EQ(block->video_params()->transform, VideoTransform::HFLIP);
  // The expected options are built from the record after the change, so the new frame must have
  // been made with the flip already stored. The check after it makes sure that two empty lists do
  // not pass as a match.
  EXPECT_EQ(frame_options.last(), get_vlc_options(&*block->video_params()));
  EXPECT_FALSE(frame_options.last().isEmpty());
  EXPECT_EQ(frame(block)->inputs.last().video.current_position, 42000);
  EXPECT_TRUE(block->is_video_initialized());
}

TEST_F(VideoBlockPlayback, TracksCannotAllBeSwitchedOffAndUnknownTracksAreRefused) {
  // Two audio tracks, so that there is a second one to switch to.
  script.media = media_with(LENGTH, 2);
  VideoBlock* block = loaded_block(local_video());
  ASSERT_EQ(block->video_params()->audio_track_id, 1);
  block->set_audio_track(2);
  EXPECT_EQ(block->video_driver()->cur_audio_track_id(), 2);
  // Switching the video off is allowed while audio track 2 still plays, hence no warning yet.
  block->set_video_track(DISABLED_TRACK);
  EXPECT_EQ(block->video_params()->video_track_id, DISABLED_TRACK);
  EXPECT_TRUE(warnings.isEmpty());

  // This would leave nothing playing. It is refused with a warning, and both the record and the
  // driver keep track 2.
  block->set_audio_track(DISABLED_TRACK);
  EXPECT_EQ(warnings, QStringList({"Cannot disable both video & audio tracks"}));
  EXPECT_EQ(block->video_params()->audio_track_id, 2);
  EXPECT_EQ(block->video_driver()->cur_audio_track_id(), 2);

  // Neither id belongs to a track of this media, so the record keeps its earlier choices.
  block->set_video_track(7);
  block->set_audio_track(-5);
  EXPECT_EQ(block->video_params()->video_track_id, DISABLED_TRACK);
  EXPECT_EQ(block->video_params()->audio_track_id, 2);

  // Accepted here because the media has audio tracks; the next test shows the refusal without
  // them.
  block->set_audio_channel_mode(AudioChannelMode::LEFT);
  EXPECT_EQ(block->video_params()->audio_channel_mode, AudioChannelMode::LEFT);
}

TEST_F(VideoBlockPlayback, ChannelModesNeedAudioTracks) {
  VideoBlock* block = loaded_block(local_video());
  const AudioChannelMode before = block->video_params()->audio_channel_mode;
  // Picks a mode that differs from the current one. Asking for the same mode would leave it
  // unchanged in any case and prove nothing.
  block->set_audio_channel_mode(before == AudioChannelMode::MONO ? AudioChannelMode::LEFT : AudioChannelMode::MONO);
  EXPECT_EQ(block->video_params()->audio_channel_mode, before);
}

TEST_F(VideoBlockPlayback, TheAutoReloadInputSetsClearsAndNamesTheTimer) {
  // The length of -1 together with the stream URL makes the media live, which the reload timer
  // requires.
  script.media = media_with(-1, 1);
  VideoBlock* block = loaded_block(url_video("rtsp://example.com/live"));
  EXPECT_EQ(block->get_auto_reload_timer(), "Disabled");
  // Copied out while the dialog is open, since the dialog is not used after when_modal() returns.
  QString title, special;
  const auto ask = [block] { block->auto_reload_timer(); };
  when_modal<QCustomSpinboxInput>(
      [&](QCustomSpinboxInput* dialog) {
        title = dialog->windowTitle();
        special = dialog->spin_box()->specialValueText();
        EXPECT_EQ(dialog->spin_box()->maximum(), 1000);
        // Selecting the old value first makes the typed 5 replace it instead of being added to its
        // digits.
        dialog->spin_box()->selectAll();
        QTest::keyClicks(dialog->spin_box(), "5");
        QTest::keyClick(dialog->spin_box(), Qt::Key_Return);
      },
      ask);
  EXPECT_EQ(title, "Set auto reload timer");
  EXPECT_EQ(special, "Disabled");
  EXPECT_EQ(block->video_params()->auto_reload_timer_min, 5);
  EXPECT_TRUE(block->reload_timer().isActive());
  // 5 minutes times 60 seconds times 1000 gives 300000 milliseconds.
  EXPECT_EQ(block->reload_timer().interval(), 300000);
  EXPECT_EQ(block->get_auto_reload_timer(), "5 minute(s)");

  when_modal<QCustomSpinboxInput>(
      [](QCustomSpinboxInput* dialog) {
        // Zero is the way to switch the timer off: it stops, its interval is cleared, and the name
        // goes back to "Disabled".
        dialog->spin_box()->setValue(0);
        QTest::keyClick(dialog->spin_box(), Qt::Key_Return);
      },
      ask);
  EXPECT_FALSE(block->reload_timer().isActive());
  EXPECT_EQ(block->reload_timer().interval(), 0);
  EXPECT_EQ(block->get_auto_reload_timer(), "Disabled");

  // Values set in code skip the dialog's own limits, so the block clamps them itself: 100000
  // becomes 1000 and -4 becomes 0.
  block->set_auto_reload_timer(100000);
  EXPECT_EQ(block->video_params()->auto_reload_timer_min, 1000);
  block->set_auto_reload_timer(-4);
  EXPECT_EQ(block->video_params()->auto_reload_timer_min, 0);
}

TEST_F(VideoBlockPlayback, TheAutoReloadTimerIsOnlyForLiveMedia) {
  VideoBlock* block = loaded_block(local_video());
  // A local file of known length is not live, so the value is ignored and the timer does not
  // start.
  block->set_auto_reload_timer(5);
  block->auto_reload_timer();  // would wait in a dialog if it ran
  EXPECT_FALSE(block->reload_timer().isActive());
  EXPECT_EQ(block->get_auto_reload_timer(), QString());
}

void press_ok(QDialog* dialog) {
  // The dialog must contain a button box with an OK button, because neither lookup is checked.
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Renames the block through its dialog: types the title (replacing the old one) and picks a
// fixed swatch.
void rename_as(VideoBlock* block, const QString& title, int swatch, QString* reset_to = nullptr) {
  // The lambda copies its captures, but reset_to is a pointer, so the text written through it
  // still reaches the caller.
  when_modal<QVideoRenameDialog>(
      [=](QVideoRenameDialog* dialog) {
        // With reset_to given, the dialog's reset button supplies the title and the title argument
        // is ignored.
        if (reset_to) {
          QTest::mouseClick(dialog->reset_button(), Qt::LeftButton);
          *reset_to = dialog->title_edit()->text();
        } else {
          // Deleting explicitly matters for an empty title: typing nothing over a selection would
          // leave the old text in place.
          dialog->title_edit()->selectAll();
          QTest::keyClick(dialog->title_edit(), Qt::Key_Delete);
          QTest::keyClicks(dialog->title_edit(), title);
        }
        // A negative index leaves the colour alone.
        if (swatch >= 0) QTest::mouseClick(dialog->color_palette()->fixed_circles()[swatch], Qt::LeftButton);
        press_ok(dialog);
      },
      [block] { block->rename(); });
}

TEST_F(VideoBlockPlayback, RenamingStoresTitleAndColourButNotTheDefaultTitle) {
  VideoBlock* block = loaded_block(local_video());
  QSignalSpy labels(block, &VideoBlock::label_change);
  QSignalSpy colors(block, &VideoBlock::color_change);

  // Swatch 7 is the colour (24, 168, 65), which in hexadecimal is 18, a8, 41, the name the signal
  // carries below.
  rename_as(block, "Holiday", 7);
  EXPECT_EQ(block->video_params()->title, QString("Holiday"));
  EXPECT_EQ(block->video_params()->color, QColor(24, 168, 65));
  EXPECT_EQ(labels.last().at(0).toString(), "Holiday");
  EXPECT_EQ(colors.last().at(0).toString(), "#18a841");
  EXPECT_EQ(block->overlay()->title_label()->text(), "Holiday");
  EXPECT_EQ(block->overlay()->progress_bar()->color(), QColor(24, 168, 65));

  // Only spaces, which count as an empty title once trimmed.
  rename_as(block, "   ", -1);
  EXPECT_EQ(block->video_params()->title, QString("Holiday")) << "an empty title keeps the current one";

  QString reset_to;
  // Going back to the default clears the stored title, so title() falls back to the file name.
  rename_as(block, QString(), -1, &reset_to);
  EXPECT_EQ(reset_to, "clip.mp4");
  EXPECT_FALSE(block->video_params()->title) << "the default title is not stored";
  EXPECT_EQ(block->title(), QString("clip.mp4"));

  // The earlier renames have already sent signals, so the count is compared with its value before
  // the cancelled dialog.
  const int before = labels.count();
  when_modal<QVideoRenameDialog>([](QVideoRenameDialog* dialog) { dialog->reject(); }, [block] { block->rename(); });
  EXPECT_EQ(labels.count(), before);
}

TEST_F(VideoBlockPlayback, AnEnormousTitleIsCutByTheDialogAndElidedOnTheOverlay) {
  VideoBlock* block = loaded_block(local_video());
  show_at(host, {640, 360});
  // 16 characters repeated 6000 times make 96000, far more than the field accepts.
  const QString huge = QString("Very long title ").repeated(6000);
  when_modal<QVideoRenameDialog>(
      [&](QVideoRenameDialog* dialog) {
        // Set directly, since typing this many characters key by key would take far too long.
        dialog->title_edit()->setText(huge);
        press_ok(dialog);
      },
      [block] { block->rename(); });
  // The title field takes Qt's line-edit maximum of 32 767 characters.
  EXPECT_EQ(block->video_params()->title, huge.left(32767).trimmed());
  const QString shown = block->overlay()->title_label()->shown_text();
  EXPECT_LT(shown.size(), 200);
  // U+2026 is the ellipsis character, the sign that the label shortened the text. Painting the
  // block afterwards exercises the drawing with the long title still stored.
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_FALSE(block->grab().isNull());
}

TEST_F(VideoBlockPlayback, ASnapshotEntryRestoresEveryFieldOfTheSameFile) {
  script.media = media_with(LENGTH, 2);
  Video video = local_video();
  // The new loop of the entry starts at 30000, past the end of this one at 20000. Applying the
  // start alone against the old end would make an impossible loop, so both ends have to change
  // together.
  video.loop_start = 10000;
  video.loop_end = 20000;
  VideoBlock* block = loaded_block(video);

  // Starting from the block's own record keeps the file the same, which is the condition for the
  // entry to be applied.
  Video entry = *block->video_params();
  entry.title = QStringLiteral("Snap");
  entry.color = QColor(87, 36, 194);
  entry.is_muted = true;
  entry.is_paused = false;
  entry.scale = 2.0;
  entry.volume = 0.25;
  entry.current_position = 35000;
  entry.loop_start = 30000;
  entry.loop_end = 40000;
  entry.rate = 0.5;
  entry.aspect_mode = VideoAspect::NONE;
  entry.audio_track_id = 2;
  // Made after the load and before the entry is applied, so a count of 0 speaks for
  // apply_snapshot() alone.
  QSignalSpy infos(block, &VideoBlock::info_change);

  block->apply_snapshot(entry);

  // Compares the whole record, so a field that apply_snapshot() leaves out fails here if the entry
  // changed it.
  EXPECT_EQ(*block->video_params(), entry);
  EXPECT_EQ(block->title(), QString("Snap"));
  EXPECT_EQ(block->color(), QString("#5724c2"));
  EXPECT_EQ(block->video_driver()->cur_audio_track_id(), 2);
  EXPECT_EQ(block->video_driver()->aspect(), VideoAspect::NONE);
  EXPECT_DOUBLE_EQ(block->video_driver()->scale(), 2.0);
  EXPECT_EQ(infos.count(), 0) << "zoom and speed are applied silently";
  EXPECT_TRUE(block->overlay()->volume_button()->is_off());
  // The bar holds fractions of the length: 30000 and 40000 come out as 0.3 and 0.4 for a length of
  // 100000.
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_start(), 0.3);
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_end(), 0.4);
}

TEST_F(VideoBlockPlayback, ASnapshotEntryOfAnotherFileChangesNothing) {
  VideoBlock* block = loaded_block(local_video("now.mp4"));
  // The title and rate differ from the block's, so an entry applied by mistake would be noticed.
  Video entry = local_video("before.mp4");
  entry.title = QStringLiteral("Old");
  entry.rate = 3.0;
  // A copy, not a reference, since a reference would be compared with itself after the call.
  const Video before = *block->video_params();
  QSignalSpy labels(block, &VideoBlock::label_change);
  block->apply_snapshot(entry);
  EXPECT_EQ(*block->video_params(), before);
  EXPECT_EQ(labels.count(), 0);
}

}  // namespace
