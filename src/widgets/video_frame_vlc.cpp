/*
 * Joins the widget layers of a video frame to the driver that plays into it. Commands go down to
 * the driver, and its signals come back through handlers that drop late reports, update the
 * frame's state and emit the frame's own signals. setup() must run before any command, since it
 * creates both surface and driver. One flag blocks overlapping play and pause requests until the
 * driver reports a status; another, raised by cleanup(), ends the frame's working life for good.
 */
#include "widgets/video_frame_vlc.h"

#include "vlc_player/video_driver.h"
#include "widgets/pause_snapshot.h"
#include "widgets/video_status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedLayout>

#include <cmath>

void VideoFrameVLC::make_transparent_for_input(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->setWindowFlag(Qt::WindowTransparentForInput);
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

VideoFrameVLC::VideoFrameVLC(QWidget* parent) : QWidget(parent) {
  make_transparent_for_input(this);
  layout_ = new QStackedLayout(this);
  // StackAll lets layers be visible together, so the pause picture can lie over a surface that is
  // still shown.
  layout_->setStackingMode(QStackedLayout::StackAll);
  layout_->setSpacing(0);
  layout_->setContentsMargins(0, 0, 0, 0);

  audio_only_placeholder_ = new VideoStatus(this, QStringLiteral("audio-only"), QString());
  pause_snapshot_ = new PauseSnapshot(this);
  for (QWidget* aux : {static_cast<QWidget*>(audio_only_placeholder_), static_cast<QWidget*>(pause_snapshot_)}) {
    make_transparent_for_input(aux);
    aux->hide();
  }
}

VideoFrameVLC::~VideoFrameVLC() = default;

// Kept out of the constructor because virtual calls there would not reach the derived class. The
// surface comes before the driver, as driver_setup() may need it: the software frame passes its
// surface to the driver.
void VideoFrameVLC::setup(const QStringList& vlc_options) {
  video_surface_ = ui_video_surface();
  layout_->addWidget(video_surface_);
  layout_->addWidget(pause_snapshot_);
  layout_->addWidget(audio_only_placeholder_);
  // A stacked layout shows only its first widget; the auxiliary views stay hidden until needed.
  pause_snapshot_->hide();
  audio_only_placeholder_->hide();

  video_driver_ = driver_setup(vlc_options);
  connect(video_driver_, &VLCVideoDriver::playback_status_changed, this, &VideoFrameVLC::playback_status_changed_emit);
  connect(video_driver_, &VLCVideoDriver::time_changed, this, &VideoFrameVLC::time_changed_emit);
  connect(video_driver_, &VLCVideoDriver::load_finished, this, &VideoFrameVLC::load_video_finish);
  connect(video_driver_, &VLCVideoDriver::snapshot_taken, this, &VideoFrameVLC::snapshot_taken);
  connect(video_driver_, &VLCVideoDriver::error, this, &VideoFrameVLC::error_emit);
  connect(video_driver_, &VLCVideoDriver::crash, this, &VideoFrameVLC::crash_emit);
  connect(video_driver_, &VLCVideoDriver::update_status, this, &VideoFrameVLC::update_status_emit);
}

const Logger& VideoFrameVLC::log() const {
  // Created on first use: by then metaObject() names the derived class, which it would not do
  // inside this base's constructor.
  if (!log_) log_.emplace(QString::fromLatin1(metaObject()->className()));
  return *log_;
}

void VideoFrameVLC::load_video(const MediaInput& input) {
  // Stored before the driver starts, so that the view adjustment in load_video_finish() already
  // uses this input's aspect and scale.
  aspect_ = input.video.aspect_mode;
  scale_ = input.video.scale;
  video_driver_->load_video(input);
}

void VideoFrameVLC::play() {
  if (is_status_change_in_progress) return;
  is_status_change_in_progress = true;
  video_driver_->play();
}

void VideoFrameVLC::set_pause(bool is_paused) {
  if (!media_ || is_status_change_in_progress) return;
  is_status_change_in_progress = true;
  // Pausing live video takes two steps: the still picture is requested first, and snapshot_taken()
  // sends the actual pause once it arrives. The flag stays raised in between, so further requests
  // are dropped.
  if (is_paused && is_live_video()) take_snapshot();
  else video_driver_->set_pause(is_paused);
}

void VideoFrameVLC::take_snapshot() { video_driver_->snapshot(); }
void VideoFrameVLC::set_time(qint64 seek_ms) { video_driver_->set_time(seek_ms); }

#define TESSAMORPH_PASS_COMMAND(name, params, args) \
  void VideoFrameVLC::name params { video_driver_->name args; }
TESSAMORPH_PLAYER_PASS_THROUGH_COMMANDS(TESSAMORPH_PASS_COMMAND)
#undef TESSAMORPH_PASS_COMMAND

int VideoFrameVLC::get_ms_per_frame() const {
  // The default serves when there is no media, no current track, or no positive frame rate. The
  // result is cut to whole milliseconds: 25 fps gives 40, 30 fps gives 33.
  double fps = DEFAULT_FPS;
  if (media_) {
    const std::optional<VideoTrack> track = media_->cur_video_track();
    if (track && track->fps && *track->fps > 0) fps = *track->fps;
  }
  return static_cast<int>(1000.0 / fps);
}

void VideoFrameVLC::set_aspect_ratio(VideoAspect aspect) {
  aspect_ = aspect;
  adjust_view();
}

void VideoFrameVLC::set_scale(double scale) {
  scale_ = scale;
  adjust_view();
}

void VideoFrameVLC::set_audio_track(int track_id) {
  // The frame's own copy is changed at once, so its getters give the new id without waiting for
  // the driver.
  if (media_) media_->cur_audio_track_id = track_id;
  video_driver_->set_audio_track(track_id);
}

void VideoFrameVLC::set_subtitle_track(int track_id) {
  if (media_) media_->cur_subtitle_track_id = track_id;
  video_driver_->set_subtitle_track(track_id);
}

void VideoFrameVLC::set_video_track(int track_id) {
  if (media_) media_->cur_video_track_id = track_id;
  // Disabling the video track swaps the surface for the placeholder; choosing a real track swaps
  // it back.
  show_placeholder(track_id == DISABLED_TRACK);
  video_driver_->set_video_track(track_id);
  adjust_view();
}

void VideoFrameVLC::cleanup() {
  if (is_cleanup_requested_) {
    log().debug(QStringLiteral("Cleanup already done"));
    return;
  }
  // Raised before the driver is told, so anything it reports during its own cleanup is already
  // dropped. Nothing lowers it again.
  is_cleanup_requested_ = true;
  // From here length(), is_live() and the track getters have no value to read; callers must check
  // is_video_initialized() first.
  media_.reset();
  video_driver_->cleanup();
}

VideoFrameVLC::ViewOutcome VideoFrameVLC::adjust_view_base() {
  // Stop means there is no picture to fit. NotLoaded is kept apart from it so that a back-end can
  // still pass its size on before the media arrives.
  if (is_cleanup_requested_ || (media_ && media_->is_audio_only())) return ViewOutcome::Stop;
  if (!media_) return ViewOutcome::NotLoaded;
  if (media_->is_live()) pause_snapshot_->adjust_view(size(), aspect_, scale_);
  return ViewOutcome::Proceed;
}

void VideoFrameVLC::adjust_view() { adjust_view_base(); }

void VideoFrameVLC::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  adjust_view();
}

void VideoFrameVLC::show_placeholder(bool placeholder) {
  video_surface_->setVisible(!placeholder);
  audio_only_placeholder_->setVisible(placeholder);
}

void VideoFrameVLC::playback_status_changed_emit(int is_paused) {
  if (is_late_report("playback status") || !media_) return;
  // Live video is running again, so the still picture that covered it is hidden and dropped.
  if (!is_paused && is_live_video()) {
    pause_snapshot_->hide();
    pause_snapshot_->reset();
  }
  // Lowered before the signal, so a slot connected to it can request the next change straight
  // away.
  is_status_change_in_progress = false;
  Q_EMIT playback_status_changed(is_paused != 0);
}

// Once the frame is cleaned up (an error, a reset, a close), whatever its player still reports
// belongs to a load that is over: it must not bring the frame or its block back to life. A crash
// still counts.
bool VideoFrameVLC::is_late_report(const char* what) const {
  if (!is_cleanup_requested_) return false;
  log().debug(QStringLiteral("Dropped a late %1 report").arg(QLatin1String(what)));
  return true;
}

void VideoFrameVLC::time_changed_emit(qint64 time_ms) {
  if (!is_late_report("time")) Q_EMIT time_changed(time_ms);
}

void VideoFrameVLC::crash_emit(const QString& report) { Q_EMIT crash(report); }

void VideoFrameVLC::update_status_emit(const QString& status, int percent) {
  if (!is_late_report("status")) Q_EMIT update_status(status, percent);
}

void VideoFrameVLC::error_emit(const QString& error_text) {
  if (is_late_report("error")) return;
  // Cleaning up first means listeners find the frame without media, and a second error from the
  // driver is dropped as late.
  cleanup();
  Q_EMIT error(error_text);
}

void VideoFrameVLC::load_video_finish(const Media& media) {
  if (is_late_report("load finished")) return;
  // Must precede adjust_view(), which would otherwise find no media; video_ready() comes last,
  // when the getters and layers are up to date.
  media_ = media;
  if (media.is_audio_only()) show_placeholder(true);
  else adjust_view();
  Q_EMIT video_ready();
}

// The player writes each snapshot into a folder of its own.
void VideoFrameVLC::remove_snapshot_file(const QString& path) {
  // The file goes first because rmdir() removes only an empty folder.
  QFile::remove(path);
  QDir().rmdir(QFileInfo(path).path());
}

void VideoFrameVLC::snapshot_taken(const QString& path) {
  if (is_late_report("snapshot")) {
    // A late snapshot is not shown, but its file still has to be deleted or it would stay on disk.
    if (!path.isEmpty()) remove_snapshot_file(path);
    return;
  }
  pause_snapshot_->set_snapshot_file(path);
  pause_snapshot_->adjust_view(size(), aspect_, scale_);
  pause_snapshot_->show();
  pause_snapshot_->raise();
  // The file is gone after this, so the pause picture cannot go back to it later.
  if (!path.isEmpty()) remove_snapshot_file(path);
  // Completes the pause begun in set_pause(). A snapshot taken with no status change pending does
  // not pause the player.
  if (is_status_change_in_progress) video_driver_->set_pause(true);
}
