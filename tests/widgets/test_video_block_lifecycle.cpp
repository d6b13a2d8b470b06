/*
 * Takes whole video blocks through their life: made empty, given a record, loaded, reloaded,
 * switched to another quality, failed, restarted and closed. The tests emit the signals of a
 * block's driver and resolver themselves, then read the block's own signals, record and widgets. A
 * load starts within set_video, except that an http URL first waits for the resolver's answer;
 * load_video then carries the input to play, and an error hides the player until a reload. The
 * fixture's script sets how a load behaves, and its frame_options and resolvers lists grow as
 * frames and resolvers are made.
 */
#include "video_block_fixture.h"

#include "common/crash_death_test.h"
#include "utils/log_capture.h"
#include "vlc_player/video_driver.h"
#include "vlc_player/vlc_options.h"
#include "widgets/overlay/overlay_block_floating.h"
#include "widgets/overlay/overlay_fake_invisible.h"
#include "widgets/video_block_layout.h"

#include <QRegularExpression>
#include <QStackedLayout>
#include <QTimer>

#include <cstdlib>

namespace {

class VideoBlockLifeCycle : public VideoBlockTest {};

TEST_F(VideoBlockLifeCycle, ANewBlockShowsInitializingAndRefusesEveryCommandUntilItHasARecord) {
  VideoBlock* block = make_block();
  VideoBlock* other = make_block();
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{16}$").match(block->id()).hasMatch()) << block->id().toStdString();
  EXPECT_NE(block->id(), other->id());

  auto* layout = qobject_cast<QStackedLayout*>(block->layout());
  ASSERT_NE(layout, nullptr);
  // StackAll shows the layers over one another instead of one page at a time, so what is seen
  // depends on which of them are hidden.
  EXPECT_EQ(layout->stackingMode(), QStackedLayout::StackAll);
  EXPECT_EQ(layout->widget(0), block->video_status());
  EXPECT_EQ(layout->widget(1), block->video_driver());
  EXPECT_EQ(layout->widget(2), block->overlay());
  // Comparing meta-objects demands the exact class; a cast would also accept a derived overlay
  // such as the floating one.
  EXPECT_EQ(block->overlay()->metaObject(), &OverlayBlock::staticMetaObject);
  EXPECT_EQ(block->video_status()->status_text(), "Initializing");
  EXPECT_EQ(block->video_status()->icon(), "processing");
  EXPECT_FALSE(block->video_status()->isHidden());
  EXPECT_TRUE(block->overlay()->isHidden());
  EXPECT_TRUE(block->video_status()->testAttribute(Qt::WA_TransparentForMouseEvents));

  QSignalSpy any_label(block, &VideoBlock::label_change);
  block->seek(5000);
  block->play_pause();
  block->mute_unmute();
  block->rename();  // would block in a dialog if it ran
  block->reload();
  block->set_loop_start_time(1000);
  EXPECT_FALSE(block->video_params());
  EXPECT_FALSE(block->is_video_initialized());
  EXPECT_TRUE(block->video_tracks().is_empty());
  EXPECT_EQ(block->position(), 0.0);
  EXPECT_EQ(any_label.count(), 0);
  // One frame for each of the two blocks: none of the refused commands, the reload included, made
  // another.
  EXPECT_EQ(frame_options.size(), 2);
}

TEST_F(VideoBlockLifeCycle, LoadingAppliesTheRecordInOrderAndShowsTheOverlay) {
  Video video = local_video();
  video.current_position = 30000;
  video.loop_start = 10000;
  video.loop_end = 90000;
  video.volume = 0.5;
  video.rate = 1.5;
  video.color = QColor(24, 168, 65);
  VideoBlock* block = make_block();
  // The spies have to exist before set_video, because the whole load runs inside that call and its
  // signals would be missed afterwards.
  QSignalSpy loads(block, &VideoBlock::load_video);
  QSignalSpy labels(block, &VideoBlock::label_change);
  QSignalSpy colors(block, &VideoBlock::color_change);
  QSignalSpy starts(block, &VideoBlock::loop_start_change);
  QSignalSpy ends(block, &VideoBlock::loop_end_change);
  QSignalSpy volumes(block, &VideoBlock::volume_change);
  QSignalSpy mutes(block, &VideoBlock::is_muted_change);
  QSignalSpy infos(block, &VideoBlock::info_change);
  QSignalSpy audio(block, &VideoBlock::is_audio_present_change);
  QSignalSpy pauses(block, &VideoBlock::is_paused_change);

  block->set_video(video);

  EXPECT_EQ(frame_options.size(), 1) << "a first record without transform loads on the first frame";
  ASSERT_EQ(loads.count(), 1);
  const auto input = loads.at(0).at(0).value<MediaInput>();
  EXPECT_EQ(input.uri, video.uri.text());
  EXPECT_FALSE(input.is_live);
  EXPECT_FALSE(input.is_audio_only);
  EXPECT_EQ(input.size, QSize(640, 360));
  EXPECT_EQ(input.video.id, video.id);

  ASSERT_TRUE(block->is_video_initialized());
  EXPECT_EQ(block->title(), QString("clip.mp4"));
  EXPECT_EQ(labels.count(), 1);
  EXPECT_EQ(colors.at(0).at(0).toString(), "#18a841");
  // Loop points are signalled as fractions of the length: 10000 and 90000 of 100000 ms give 0.1
  // and 0.9.
  EXPECT_DOUBLE_EQ(starts.at(0).at(0).toDouble(), 0.1);
  EXPECT_DOUBLE_EQ(ends.at(0).at(0).toDouble(), 0.9);
  EXPECT_DOUBLE_EQ(volumes.at(0).at(0).toDouble(), 0.5);
  EXPECT_FALSE(mutes.at(0).at(0).toBool());
  EXPECT_EQ(infos.count(), 0) << "the rate is applied silently";
  EXPECT_FALSE(audio.at(0).at(0).toBool());
  EXPECT_TRUE(pauses.last().at(0).toBool());
  EXPECT_DOUBLE_EQ(block->video_params()->rate, 1.5);
  EXPECT_EQ(block->video_params()->video_track_id, 0);
  // The data for a drag is built from the record as it stands after loading, not from the one
  // passed in.
  EXPECT_EQ(block->drag_data(), (VideoBlockMime{block->id(), *block->video_params()}));
  EXPECT_FALSE(block->video_params()->audio_track_id);
  // A paused record seeks to its position; the dummy then reports 0, which is pulled to the loop start.
  EXPECT_EQ(frame(block)->seeks, QList<qint64>({30000, 10000}));
  EXPECT_EQ(block->time(), 10000);

  EXPECT_TRUE(block->video_status()->isHidden());
  EXPECT_FALSE(block->overlay()->isHidden());
  OverlayBlock* overlay = block->overlay();
  EXPECT_EQ(overlay->title_label()->text(), "clip.mp4");
  EXPECT_EQ(overlay->title_label()->color(), QColor(24, 168, 65));
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->loop_start(), 0.1);
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->loop_end(), 0.9);
  EXPECT_DOUBLE_EQ(overlay->progress_bar()->position(), 0.1);
  EXPECT_DOUBLE_EQ(overlay->volume_bar()->fraction(), 0.5);
  EXPECT_FALSE(overlay->play_pause_button()->is_off()) << "paused: the play triangle";
  EXPECT_TRUE(overlay->volume_button()->isHidden()) << "no audio tracks";
}

TEST_F(VideoBlockLifeCycle, ATransformResetsTheFirstLoadOnceAndAReloadTwice) {
  Video plain = local_video("plain.mp4");
  Video turned = local_video("turned.mp4");
  turned.transform = VideoTransform::ROTATE_90;
  // Taken from the function that builds the options, so the test checks when they are used and not
  // how they are spelled.
  const QStringList rotate = get_vlc_options(&turned);

  VideoBlock* block = loaded_block(plain);
  ASSERT_EQ(frame_options.size(), 1);
  block->reload();
  // Without a transform a reload needs a single new frame, which takes the list from 1 to 2.
  EXPECT_EQ(frame_options.size(), 2);
  EXPECT_TRUE(block->is_video_initialized());

  frame_options.clear();
  VideoBlock* rotated = loaded_block(turned);
  // The block's first frame is made before there is a record, so it has no options; the transform
  // then calls for a second frame that has them.
  EXPECT_EQ(frame_options, QList<QStringList>({{}, rotate}));
  rotated->reload();
  // The reload adds two frames, both with the transform's options, so the list grows from two
  // entries to four.
  EXPECT_EQ(frame_options, QList<QStringList>({{}, rotate, rotate, rotate}));
  EXPECT_TRUE(rotated->is_video_initialized());
}

TEST_F(VideoBlockLifeCycle, AReloadBringsTheVideoBackWithItsRecord) {
  Video video = local_video();
  video.loop_start = 20000;
  video.loop_end = 60000;
  video.rate = 2.0;
  video.volume = 0.3;
  video.title = QStringLiteral("Kept");
  VideoBlock* block = loaded_block(video);
  // The position lies between the loop points of 20000 and 60000, so the loop does not move it and
  // the reload has to bring back exactly 45000.
  block->seek(45000);
  const QUuid id = block->video_params()->id;
  // The pointer turns null when the frame is deleted, which lets the test check the release
  // without touching a dead object.
  QPointer<VideoFrameVLC> old_frame = block->video_driver();
  QSignalSpy loads(block, &VideoBlock::load_video);

  block->reload();

  ASSERT_EQ(loads.count(), 1);
  const auto input = loads.at(0).at(0).value<MediaInput>();
  EXPECT_EQ(input.video.id, id);
  EXPECT_EQ(input.video.current_position, 45000);
  EXPECT_EQ(input.video.loop_start, 20000);
  EXPECT_DOUBLE_EQ(input.video.rate, 2.0);
  EXPECT_NE(block->video_driver(), old_frame.data());
  EXPECT_EQ(block->title(), QString("Kept"));
  EXPECT_DOUBLE_EQ(block->overlay()->progress_bar()->loop_start(), 0.2);
  ASSERT_EQ(resolvers.size(), 2);
  EXPECT_GE(resolvers.first()->cleanups, 1);
  // Objects handed to deleteLater go only when their delete event is delivered. No event loop runs
  // here, so the events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old_frame.isNull()) << "the replaced frame is released";
  EXPECT_TRUE(resolvers.first().isNull()) << "the replaced resolver is released";
}

struct TitleCase {
  // An empty string stands for a local file, "clip.mp4" by name.
  const char* uri;
  std::optional<QString> own_title;
  // Reaches the block through the resolver's answer, so it plays a part only for the http URLs.
  const char* resolved_title;
  const char* shown;
};

// The fixture already brings in the googletest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class VideoBlockTitles : public VideoBlockTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(VideoBlockTitles, ShowsTheRecordsTitleElseTheResolvedOneElseTheFileName) {
  const TitleCase& c = GetParam();
  Video video = QString(c.uri).isEmpty() ? local_video() : url_video(c.uri);
  video.title = c.own_title;
  VideoBlock* block = make_block();
  block->set_video(video);
  // An http URL is still waiting at this point and the test answers in the resolver's place. Other
  // sources have already been loaded by set_video.
  if (video.is_http_url()) {
    ASSERT_EQ(resolvers.last()->requests, QStringList({c.uri}));
    Q_EMIT resolvers.last()->url_resolved(
        ResolvedVideo{c.resolved_title, false, Streams{{"720p", Stream("http://cdn.example.com/v.mp4", "direct")}}});
  }
  ASSERT_TRUE(block->is_video_initialized());
  EXPECT_EQ(block->title(), QString(c.shown));
  EXPECT_EQ(block->overlay()->title_label()->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, VideoBlockTitles,
    ::testing::Values(TitleCase{"https://example.com/watch?v=1", QString("Mine"), "Theirs", "Mine"},
                      TitleCase{"https://example.com/watch?v=1", std::nullopt, "Theirs", "Theirs"},
                      TitleCase{"", std::nullopt, "", "clip.mp4"}, TitleCase{"", QString("Named"), "", "Named"},
                      TitleCase{"rtsp://example.com/live", std::nullopt, "", "rtsp://example.com/live"}));

TEST_F(VideoBlockLifeCycle, AResolvedURLPlaysTheWishedQualityDirectlyOrThroughTheProxy) {
  Video video = url_video("https://example.com/watch?v=2");
  VideoBlock* block = make_block();
  QSignalSpy loads(block, &VideoBlock::load_video);
  block->set_video(video);
  EXPECT_EQ(loads.count(), 0) << "nothing plays before the URL is resolved";
  const Stream low("http://cdn.example.com/360.mp4", stream_protocol::DIRECT);
  // This stream uses HLS and carries session options with a Referer header. It is the one expected
  // to go through the proxy, while the direct sound stream further down is played from its own
  // URL.
  const Stream high("http://cdn.example.com/1080.m3u8", stream_protocol::HLS, false,
                    StreamSessionOpts("example", {{"Referer", "https://example.com/"}}));
  const Stream sound("http://cdn.example.com/a.m4a", stream_protocol::DIRECT, true);
  Q_EMIT resolvers.last()->url_resolved(
      ResolvedVideo{"Two", false, Streams{{"360p", low}, {"1080p", high}, {"audio", sound}}});

  ASSERT_EQ(loads.count(), 1);
  // Of the three streams offered, only the chosen one is registered with the proxy.
  EXPECT_EQ(added_streams, QList<Stream>({high}));
  auto input = loads.at(0).at(0).value<MediaInput>();
  EXPECT_EQ(input.uri, PROXY_URL);
  EXPECT_EQ(block->video_params()->stream_quality, "1080p") << "the wish \"best\" becomes the stream's name";
  // Changes made while playing have to reach the next load: the switch below must start at 30000
  // and keep the loop end of 70000.
  block->seek(30000);
  block->set_loop_end_time(70000);

  QPointer<VideoFrameVLC> before = block->video_driver();
  // Asking for the quality in use must not rebuild the player, so both the frame and the load
  // count stay as they are.
  block->switch_stream_quality("1080p");
  EXPECT_EQ(block->video_driver(), before.data()) << "the same quality changes nothing";
  EXPECT_EQ(loads.count(), 1);

  block->switch_stream_quality("audio");
  ASSERT_EQ(loads.count(), 2);
  input = loads.at(1).at(0).value<MediaInput>();
  EXPECT_EQ(input.uri, sound.url());
  EXPECT_TRUE(input.is_audio_only);
  EXPECT_EQ(input.video.current_position, 30000);
  EXPECT_EQ(input.video.loop_end, 70000);
  EXPECT_NE(block->video_driver(), before.data());
  EXPECT_EQ(block->title(), QString("Two")) << "a quality switch keeps the resolved title";
  EXPECT_TRUE(block->is_video_initialized());
}

TEST_F(VideoBlockLifeCycle, OtherURLsAndFilesNeverReachTheResolver) {
  for (const Video& video : {url_video("rtsp://example.com/live"), local_video()}) {
    VideoBlock* block = make_block();
    QSignalSpy loads(block, &VideoBlock::load_video);
    block->set_video(video);
    // Each block has a resolver of its own, the last in the list being that of the block just
    // made; it exists here but is asked for nothing.
    EXPECT_TRUE(resolvers.last()->requests.isEmpty());
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.at(0).at(0).value<MediaInput>().uri, video.uri.text());
  }
}

struct FailureCase {
  // Says which object reports the failure: "resolver" for the resolver, otherwise the driver.
  const char* what;
  const char* uri;  // empty: a local file
  const char* icon;
  const char* text;
};

class VideoBlockFailures : public VideoBlockTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VideoBlockFailures, ShowTheTextAndTheIconOfTheURIKindThenWaitForAReload) {
  const FailureCase& c = GetParam();
  // Keeps the load from finishing, so that the error strikes while it is still under way. It is
  // lifted again before the reload.
  script.hold_load = true;
  Video video = QString(c.uri).isEmpty() ? local_video() : url_video(c.uri);
  VideoBlock* block = make_block();
  block->set_video(video);
  if (QString(c.what) == "resolver") {
    // The resolver's error carries no text of its own, so the last status before it becomes the
    // message. The driver passes its text along with the error.
    Q_EMIT resolvers.last()->update_status("Stream is offline");
    Q_EMIT resolvers.last()->error();
  } else {
    Q_EMIT block->video_driver()->update_status("Buffering", 40);
    EXPECT_EQ(block->video_status()->percent(), 40);
    Q_EMIT block->video_driver()->error(c.text);
  }
  EXPECT_EQ(block->video_status()->icon(), c.icon);
  // The failure names what failed.
  EXPECT_EQ(block->video_status()->status_text(), QString(c.text) + ": " + block->video_params()->uri_name());
  EXPECT_FALSE(block->video_status()->isHidden());
  EXPECT_TRUE(block->overlay()->player_controls()->isHidden());
  EXPECT_TRUE(block->video_driver()->isHidden());
  EXPECT_FALSE(block->is_video_initialized());
  EXPECT_GE(resolvers.last()->cleanups, 1);

  script.hold_load = false;
  block->reload();
  // After a reload an http URL waits for its resolver once more, and nobody answers here, so only
  // the other kinds can be initialized by now.
  EXPECT_TRUE(block->is_video_initialized() || video.is_http_url());
}

// A local file gets the plain error icon and both network schemes the network one, whichever
// object failed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VideoBlockFailures,
    ::testing::Values(FailureCase{"driver", "", "error", "Failed to load media"},
                      FailureCase{"driver", "rtsp://example.com/live", "network-error", "Live stream ended"},
                      FailureCase{"driver", "https://example.com/v.mp4", "network-error", "Player error"},
                      FailureCase{"resolver", "https://example.com/v.mp4", "network-error", "Stream is offline"}));

// The player's reports travel through queues: a status text or the end of loading can arrive
// after the error that ended the load. They belong to a load that is over.
TEST_F(VideoBlockLifeCycle, ReportsArrivingAfterTheErrorAreDropped) {
  script.hold_load = true;
  VideoBlock* block = make_block();
  block->set_video(local_video());
  // The inner driver behind the frame, so that the reports below take the same way through the
  // frame as those of a player.
  VLCVideoDriver* player = block->video_driver()->video_driver();
  QSignalSpy times(block, &VideoBlock::time_change);
  QSignalSpy pauses(block, &VideoBlock::is_paused_change);

  // This first error ends the load. The five reports after it come too late: the second error must
  // not replace its text, and the finished load must not bring the player back.
  player->error_state("Video stopped before initialization");
  player->update_status_emit("Buffering", 30);
  player->load_video_done(media_with(LENGTH, 1));
  player->time_changed_emit(500);
  player->playback_status_changed_emit(0);
  player->error_state("Player error");

  EXPECT_EQ(block->video_status()->icon(), "error");
  EXPECT_EQ(block->video_status()->status_text(),
            "Video stopped before initialization: " + block->video_params()->uri_name());
  // The late "Buffering" report carried 30, so a 0 here shows that it was dropped.
  EXPECT_EQ(block->video_status()->percent(), 0);
  EXPECT_FALSE(block->is_video_initialized());
  // Only the title bar may show over the error, never the player's controls.
  EXPECT_TRUE(block->overlay()->player_controls()->isHidden());
  EXPECT_TRUE(block->video_driver()->isHidden());
  EXPECT_EQ(times.count(), 0);
  EXPECT_EQ(pauses.count(), 0);

  // A reload is a new load with a new frame: its reports count again.
  script.hold_load = false;
  block->reload();
  EXPECT_TRUE(block->is_video_initialized());
  EXPECT_TRUE(block->video_status()->isHidden());
}

using VideoBlockLifeCycleDeathTest = VideoBlockLifeCycle;

// The report reaches the crash hook from the signal itself, never as an exception through Qt.
TEST_F(VideoBlockLifeCycleDeathTest, APlayerCrashEndsTheProgramThroughTheCrashHookAsAPlayerException) {
  const QString text = crash_log_of([this] {
    VideoBlock* block = loaded_block(local_video());
    // Sent from a timer, so the signal is raised while Qt is handling an event, where an exception
    // would have to travel through Qt's own code.
    QTimer::singleShot(0, block, [block] {
      try {
        // If the crash came back here as an exception, the handler would exit at once with its own
        // code, and the expected log lines would be missing.
        Q_EMIT block->video_driver()->crash("Traceback: worker died");
      } catch (...) {
        std::_Exit(3);  // the crash came back as an exception
      }
    });
  });
  EXPECT_TRUE(text.contains("| UNHANDLED | CRITICAL | Traceback (most recent call last):")) << text.toStdString();
  EXPECT_TRUE(text.contains("PlayerException: Traceback: worker died")) << text.toStdString();
}

TEST_F(VideoBlockLifeCycle, TheCloseButtonNotifiesCleansUpAndDeletesTheBlock) {
  LogCapture log;
  QPointer<VideoBlock> block = loaded_block(local_video());
  // Makes Qt delete the block once it has closed; without it the pointer checked below would never
  // turn null.
  block->setAttribute(Qt::WA_DeleteOnClose);
  show_at(host, {640, 360});
  QSignalSpy closing(block.data(), &VideoBlock::about_to_close);
  // Copied now, because the block is gone by the time the signal and the log are compared with it.
  const QString id = block->id();

  QTest::mouseClick(block->overlay()->exit_button(), Qt::LeftButton);

  ASSERT_EQ(closing.count(), 1);
  EXPECT_EQ(closing.at(0).at(0).toString(), id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(block.isNull());
  const QString text = log.text();
  for (const QString& line : {"Closing video block " + id, id + ": cleaning up resolver", id + ": cleaning up driver ",
                              id + ": cleaning up done"})
    EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

TEST_F(VideoBlockLifeCycle, ASilentCloseDoesNotNotify) {
  QPointer<VideoBlock> block = loaded_block(local_video());
  block->setAttribute(Qt::WA_DeleteOnClose);
  QSignalSpy closing(block.data(), &VideoBlock::about_to_close);
  // Closes and deletes the block as the button does, but about_to_close stays silent.
  block->close_silently();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(block.isNull());
  EXPECT_EQ(closing.count(), 0);
}

TEST_F(VideoBlockLifeCycle, ALiveBlockThatFailedReloadsOnItsAutoReloadTimer) {
  // A length of -1 makes the media a live one, which is_live confirms before the timer is set.
  script.media = media_with(-1, 1);
  VideoBlock* block = loaded_block(url_video("rtsp://example.com/live"));
  ASSERT_TRUE(block->is_live());
  block->set_auto_reload_timer(5);
  Q_EMIT block->video_driver()->error("Live stream ended");
  ASSERT_EQ(block->video_status()->icon(), "network-error");
  EXPECT_TRUE(block->reload_timer().isActive()) << "cleanup leaves the reload timer running";

  QSignalSpy loads(block, &VideoBlock::load_video);
  // Fires the timer by hand instead of waiting five minutes. The accessor returns a const
  // reference, so the const has to be cast away for the call.
  QMetaObject::invokeMethod(const_cast<QTimer*>(&block->reload_timer()), "timeout");
  EXPECT_EQ(loads.count(), 1);
  EXPECT_TRUE(block->is_video_initialized());
  // The setting is in minutes and the timer in milliseconds: 5 becomes 300000.
  EXPECT_EQ(block->reload_timer().interval(), 5 * 60000);
}

TEST_F(VideoBlockLifeCycle, NativeWindowBackEndsGetAFloatingOverlayOfTheConfiguredKind) {
  // Set before the block is made, since the kind of overlay is settled while the block is being
  // built.
  script.is_opengl = true;
  VideoBlock* floating = loaded_block(local_video());
  EXPECT_EQ(floating->overlay()->metaObject(), &OverlayBlockFloating::staticMetaObject);
  EXPECT_NE(qobject_cast<QStackedLayoutFloating*>(floating->layout()), nullptr);
  show_at(host, {640, 360});
  // The floating overlay is placed in screen coordinates, so the block's corner has to be mapped
  // to the screen before the two can be compared.
  EXPECT_EQ(floating->overlay()->geometry().topLeft(), floating->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(floating->overlay()->size(), floating->size());

  // Affects blocks made from here on; the one above already has its overlay.
  set_setting("internal/fake_overlay_invisibility", true);
  VideoBlock* fake = make_block();
  EXPECT_NE(qobject_cast<OverlayFakeInvisible*>(fake->overlay()), nullptr);
}

// A block whose player's process died shows why, then comes back where it was, each time after a
// longer wait; the third death within a minute leaves its error, while its mates that died once
// come back. A user's reload starts afresh. A witness block's restart, scheduled after the others,
// shows when any earlier restart would have come.
TEST_F(VideoBlockLifeCycle, ADeadPlayerProcessRestartsTheBlockUntilItsMediaKillsItsWorkerThreeTimesInAMinute) {
  Video video = local_video();
  video.rate = 2.0;
  VideoBlock* block = loaded_block(video);
  block->seek(45000);
  VideoBlock* failed = loaded_block(local_video(QStringLiteral("failed.mp4")));
  VideoBlock* witness = loaded_block(local_video(QStringLiteral("witness.mp4")));
  auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
  // The three blocks read the same variable by reference, so moving it ages their deaths together.
  // Only the window for counting deaths follows this clock; the waits before a restart pass in
  // real time.
  for (VideoBlock* each : {block, failed, witness}) each->set_restart_clock([&now] { return now; });
  QSignalSpy loads(block, &VideoBlock::load_video);
  QSignalSpy failed_loads(failed, &VideoBlock::load_video);
  QSignalSpy witness_loads(witness, &VideoBlock::load_video);
  const auto die = [](VideoBlock* dying) { Q_EMIT dying->video_driver()->error("Player process ended unexpectedly"); };

  die(block);
  EXPECT_EQ(block->video_status()->icon(), "error");
  // The countdown comes first and the cause on a second line, parted by a line separator
  // character.
  EXPECT_EQ(block->video_status()->status_text(),
            QString("Reconnecting in 1 s") + QChar(QChar::LineSeparator) + "Player process ended unexpectedly");
  ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() == 1; }, 10000)) << "no restart";
  EXPECT_TRUE(block->is_video_initialized());
  const auto input = loads.at(0).at(0).value<MediaInput>();
  EXPECT_EQ(input.video.current_position, 45000);
  EXPECT_TRUE(input.video.is_paused);
  EXPECT_DOUBLE_EQ(input.video.rate, 2.0);

  // The deaths fall at 0, 20 and 40 s on the test's clock, so the third is within a minute of the
  // first.
  now += std::chrono::seconds(20);
  die(block);
  ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() == 2; }, 10000)) << "no second restart";

  now += std::chrono::seconds(20);
  die(block);
  // A reported load failure is no death of the process: this block has to stay in its error with
  // no restart.
  Q_EMIT failed->video_driver()->error("Failed to load media");
  die(witness);
  ASSERT_TRUE(QTest::qWaitFor([&] { return witness_loads.count() == 1; }, 10000)) << "no witness restart";
  // The witness waits only for a first restart. A restart after a third death would come later
  // than that, so the test waits on before it concludes that there is none.
  QTest::qWait(4500);
  EXPECT_EQ(loads.count(), 2) << "restarted after its third death within a minute";
  EXPECT_EQ(block->video_status()->icon(), "error");
  // With no restart to come, the countdown is gone and the message names the file, as for an
  // ordinary failure.
  EXPECT_EQ(block->video_status()->status_text(),
            "Player process ended unexpectedly: " + block->video_params()->uri_name());
  EXPECT_EQ(failed_loads.count(), 0) << "an ordinary error of a local file restarted";

  // The user reloads: a fresh start, and a death a minute later is restarted again.
  block->reload();
  // The user's reload loads at once, without a wait, and clears the way for restarts again.
  EXPECT_EQ(loads.count(), 3);
  now += std::chrono::seconds(61);
  die(block);
  ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() == 4; }, 10000)) << "no restart after the window";

  // The user reloads before the restart comes: one reload, not two.
  now += std::chrono::seconds(1);
  die(block);
  die(witness);
  // Has to cancel the restart still pending: the count goes from 4 to 5 here and must still be 5
  // once the witness is back.
  block->reload();
  EXPECT_EQ(loads.count(), 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return witness_loads.count() == 2; }, 10000)) << "no witness restart";
  EXPECT_EQ(loads.count(), 5) << "the pending restart reloaded again";
}

}  // namespace
