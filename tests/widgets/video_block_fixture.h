#pragma once

#include "widget_test_helpers.h"

#include "player/commands.h"
#include "player/context.h"
#include "player/managers/video_driver_manager.h"
#include "settings/settings.h"
#include "utils/url_resolve/video_url_resolver.h"
#include "widgets/overlay/overlay_bars.h"
#include "widgets/overlay/overlay_block.h"
#include "widgets/overlay/overlay_border.h"
#include "widgets/overlay/overlay_buttons.h"
#include "widgets/overlay/overlay_labels.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_status.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <optional>

// How the frames of the next blocks behave.
struct FrameScript {
  // Absent: the dummy back-end's own fake media and clock.
  std::optional<Media> media;
  // Loading waits for finish_load().
  bool hold_load = false;
  // Pause requests wait for confirm_pause().
  bool hold_pause = false;
  bool is_opengl = false;
};

// The dummy back-end, recording what the block asks of it and answering as scripted. Without a
// scripted media it is the dummy back-end unchanged.
class ScriptedFrame : public VideoFrameDummy {
 public:
  ScriptedFrame(const FrameScript& script, QWidget* parent) : VideoFrameDummy(parent), script_(script) {}

  std::optional<bool> is_opengl() const override { return script_.is_opengl; }

  void load_video(const MediaInput& input) override {
    inputs.append(input);
    if (!script_.hold_load) finish_load();
  }
  void finish_load() {
    const MediaInput input = inputs.last();
    if (!script_.media) {
      VideoFrameDummy::load_video(input);
      return;
    }
    load_video_finish(*script_.media);
    Q_EMIT time_changed(0);
    Q_EMIT playback_status_changed(input.video.is_paused);
  }
  void set_pause(bool is_paused) override {
    pause_requests.append(is_paused);
    if (!script_.hold_pause) VideoFrameDummy::set_pause(is_paused);
  }
  void confirm_pause(bool is_paused) { Q_EMIT playback_status_changed(is_paused); }
  void set_time(qint64 seek_ms) override {
    seeks.append(seek_ms);
    VideoFrameDummy::set_time(seek_ms);
  }

  QList<MediaInput> inputs;
  QList<bool> pause_requests;
  QList<qint64> seeks;

 private:
  FrameScript script_;
};

// Resolves nothing by itself: the test answers through its signals.
class FakeResolver : public VideoURLResolver {
 public:
  using VideoURLResolver::VideoURLResolver;
  void resolve(const QString& url) override { requests.append(url); }
  void cleanup() override {
    ++cleanups;
    VideoURLResolver::cleanup();
  }
  QStringList requests;
  int cleanups = 0;
};

inline Media media_with(qint64 length, int audio_tracks) {
  Media media;
  media.length = length;
  VideoTrack video;
  video.codec = QStringLiteral("h264");
  video.video_dimensions = QSize(640, 360);
  video.fps = 25.0;
  media.video_tracks.insert(0, video);
  media.cur_video_track_id = 0;
  for (int i = 1; i <= audio_tracks; ++i) {
    AudioTrack audio;
    audio.codec = QStringLiteral("aac");
    media.audio_tracks.insert(i, audio);
  }
  if (audio_tracks > 0) media.cur_audio_track_id = 1;
  return media;
}

class VideoBlockTest : public LightThemeTest {
 protected:
  static constexpr qint64 LENGTH = VideoFrameDummy::FAKE_VIDEO_LENGTH;
  inline static const QString PROXY_URL = QStringLiteral("http://127.0.0.1:5555/stream/1");

  void SetUp() override {
    LightThemeTest::SetUp();
    qRegisterMetaType<MediaInput>();
    qRegisterMetaType<ResolvedVideo>();
    ctx.set_commands(&commands);
    commands.register_commands(QStringLiteral("test"),
                               {{QStringLiteral("warning"),
                                 [this](const QVariantList& args) {
                                   warnings.append(args.value(0).toString());
                                   return QVariant();
                                 }},
                                {QStringLiteral("add_stream"), [this](const QVariantList& args) {
                                   added_streams.append(args.value(0).value<Stream>());
                                   return QVariant(PROXY_URL);
                                 }}});
    ctx.video_driver.provide([this] {
      return VideoFrameFactory([this](const QStringList& options, QWidget* parent) {
        frame_options.append(options);
        return static_cast<VideoFrameVLC*>(VideoFrameVLC::create<ScriptedFrame>(options, script, parent));
      });
    });
    ctx.is_disable_click_pause = false;
    ctx.is_disable_wheel_seek = false;
    ctx.seek_sync_mode = SeekSyncMode::DISABLED;
    host.resize(640, 360);
  }

  void TearDown() override {
    for (const char* key : {"misc/overlay_hide", "misc/overlay_timeout", "player/show_overlay_border",
                            "internal/fake_overlay_invisibility", "internal/opaque_hw_overlay"})
      Settings::instance().reset(QString::fromLatin1(key));
    LightThemeTest::TearDown();
  }

  static void set_setting(const char* key, const QVariant& value) {
    Settings::instance().set(QString::fromLatin1(key), value);
  }

  VideoBlock* make_block() {
    auto* block = new VideoBlock(ctx, &host, [this](QObject* parent) {
      auto* resolver = new FakeResolver(parent);
      resolvers.append(resolver);
      return resolver;
    });
    block->resize(host.size());
    return block;
  }

  // An empty file is enough: the dummy back-end never opens it.
  QString media_file(const QString& name) {
    const QString path = QDir(media_dir.path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return QDir::toNativeSeparators(path);
  }

  // A paused record, so that the dummy clock stands still unless a test starts it.
  Video local_video(const QString& name = QStringLiteral("clip.mp4")) {
    return paused(Video::from_uri(media_file(name)));
  }

  static Video url_video(const QString& url) { return paused(Video::from_uri(url)); }

  static Video paused(Video video) {
    video.is_paused = true;
    video.is_muted = false;
    return video;
  }

  // A block playing (paused) the record, loaded by the dummy back-end.
  VideoBlock* loaded_block(const Video& video) {
    VideoBlock* block = make_block();
    block->set_video(video);
    EXPECT_TRUE(block->is_video_initialized());
    return block;
  }

  static ScriptedFrame* frame(const VideoBlock* block) { return static_cast<ScriptedFrame*>(block->video_driver()); }

  Commands commands;
  Context ctx;
  FrameScript script;
  QStringList warnings;
  QList<Stream> added_streams;
  QList<QStringList> frame_options;
  QList<QPointer<FakeResolver>> resolvers;
  QTemporaryDir media_dir;
  // Declared last: the blocks it holds go before the context they use.
  QWidget host;
};

// Where a click or a wheel turn over the middle of the video lands: the overlay's control layer,
// which passes it on to the block.
inline QWidget* video_area(VideoBlock* block) {
  QWidget* overlay = block->overlay();
  const QPoint middle = overlay->rect().center();
  QWidget* inner = overlay->childAt(middle);
  return inner ? inner : overlay;
}

// Delivers the event as the window system would: a spontaneous event travels up to the parents
// of a widget that ignores it.
inline void deliver(QWidget* target, QEvent* event) {
  QSpontaneKeyEvent::setSpontaneous(event);
  qApp->notify(target, event);
}

inline void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& pos,
                       Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, modifiers);
  deliver(target, &event);
}
