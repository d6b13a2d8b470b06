/*
 * Plays a made-up 100-second video without a decoder: a timer advances a stored clock, emits it
 * and repaints one random named colour. Loading hands an invented media record to the base's
 * load_video_finish(), as if a driver had reported it, then starts the timer unless the input is
 * paused. Play, pause and seek act on the timer and clock directly, so the base's guard flag for
 * status changes plays no part.
 */
#include "widgets/video_frame_dummy.h"

#include "vlc_player/video_driver_dummy.h"

#include <QPainter>
#include <QPaintEvent>
#include <QRandomGenerator>

namespace {

Media make_fake_media() {
  VideoTrack track;
  track.codec = QStringLiteral("Dummy");
  track.bitrate = 0;
  track.video_dimensions = QSize(640, 480);
  track.fps = VideoFrameDummy::FAKE_VIDEO_FPS;
  Media media;
  media.length = VideoFrameDummy::FAKE_VIDEO_LENGTH;
  media.video_tracks.insert(0, track);
  media.cur_video_track_id = 0;
  return media;
}

}  // namespace

VideoFrameDummy::VideoFrameDummy(QWidget* parent) : VideoFrameVLC(parent), fake_media_(make_fake_media()) {
  const QStringList names = QColor::colorNames();
  // bounded() excludes its upper limit, so the index stays within the list.
  color_ = QColor(names.at(static_cast<int>(QRandomGenerator::global()->bounded(names.size()))));
  timer_.setInterval(MS_PER_FRAME);
  connect(&timer_, &QTimer::timeout, this, &VideoFrameDummy::tick);
}

VLCVideoDriver* VideoFrameDummy::driver_setup(const QStringList&) { return new VideoDriverDummy(this); }

QWidget* VideoFrameDummy::ui_video_surface() { return new QWidget(this); }

void VideoFrameDummy::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), color_);
}

void VideoFrameDummy::load_video(const MediaInput& input) {
  // Track changes made through the frame stay on the one fake record for later loads.
  if (media()) fake_media_ = *media();
  load_video_finish(fake_media_);
  Q_EMIT time_changed(0);
  Q_EMIT playback_status_changed(input.video.is_paused);
  if (!input.video.is_paused) play();
}

void VideoFrameDummy::play() {
  timer_.start();
  Q_EMIT playback_status_changed(false);
}

void VideoFrameDummy::set_pause(bool is_paused) {
  if (is_paused) timer_.stop();
  else timer_.start();
  Q_EMIT playback_status_changed(is_paused);
}

// Nothing is emitted here: after a seek to 5000 the next tick reports 5100, and while paused no
// tick comes.
void VideoFrameDummy::set_time(qint64 seek_ms) { fake_time_ = seek_ms; }

void VideoFrameDummy::tick() {
  // The length itself is reached once before the clock wraps to 0.
  fake_time_ = fake_time_ + MS_PER_FRAME > FAKE_VIDEO_LENGTH ? 0 : fake_time_ + MS_PER_FRAME;
  Q_EMIT time_changed(fake_time_);
  update();
}
