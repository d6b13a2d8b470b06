#include "vlc_player/vlc_player_base.h"

#include "params/constants.h"
#include "vlc_player/view_geometry.h"

#include <chrono>
#include <cmath>

int audio_channel_value(AudioChannelMode mode) {
  switch (mode) {
    case AudioChannelMode::UNSET: return 0;
    case AudioChannelMode::STEREO: return 1;
    case AudioChannelMode::RSTEREO: return 2;
    case AudioChannelMode::LEFT: return 3;
    case AudioChannelMode::RIGHT: return 4;
    case AudioChannelMode::DOLBYS: return 5;
    case AudioChannelMode::HEADPHONES: return 6;
    case AudioChannelMode::MONO: return 7;
  }
  // Reached only by a value outside the enum, which is then treated like UNSET.
  return 0;
}

int volume_percent(double volume) { return int(volume * 100); }

VlcPlayerBase::VlcPlayerBase(QString class_name, libvlc_instance_t* instance)
    : log_(std::move(class_name)), instance_(instance) {
  // The waiter first: its flags are set before the player's own callbacks hear of an event.
  event_waiter_.subscribe(event_manager_);
  // The handlers are registered before a media player exists; init_player later attaches the event
  // manager to the one it makes.
  subscribe_events();
}

VlcPlayerBase::~VlcPlayerBase() { release_player_objects(); }

void VlcPlayerBase::init_player() {
  // Without a player every load reports "Failed to load media".
  if (!instance_) {
    log_.error(QStringLiteral("No libVLC instance to make a player with"));
    return;
  }
  list_player_ = vlc().libvlc_media_list_player_new(instance_);
  if (!list_player_) {
    log_.error(QStringLiteral("libVLC made no media list player"));
    return;
  }
  vlc().libvlc_media_list_player_set_playback_mode(list_player_, libvlc_playback_mode_repeat);
  // The call returns a reference that the caller owns, so release_player_objects releases the
  // media player as well as the list player.
  media_player_ = vlc().libvlc_media_list_player_get_media_player(list_player_);
  if (!media_player_) {
    log_.error(QStringLiteral("libVLC made no media player"));
    return;
  }
  vlc().libvlc_audio_set_mute(media_player_, 1);
  vlc().libvlc_video_set_mouse_input(media_player_, 0);
  vlc().libvlc_video_set_key_input(media_player_, 0);
  event_manager_.attach_to_media_player(media_player_);
}

bool VlcPlayerBase::is_paused() const {
  const std::lock_guard<std::mutex> lock(state_mutex_);
  return paused_;
}

std::optional<Media> VlcPlayerBase::media() const {
  const std::lock_guard<std::mutex> lock(state_mutex_);
  return media_;
}

std::optional<MediaInput> VlcPlayerBase::media_input() const {
  const std::lock_guard<std::mutex> lock(state_mutex_);
  return media_input_;
}

// The returned copy keeps the manager object alive for the caller even if the member is reset in
// the meantime.
std::shared_ptr<TracksManager> VlcPlayerBase::tracks_manager() const {
  const std::lock_guard<std::mutex> lock(state_mutex_);
  return tracks_manager_;
}

bool VlcPlayerBase::is_live() const {
  const std::lock_guard<std::mutex> lock(state_mutex_);
  return media_input_ && media_input_->is_live;
}

QSize VlcPlayerBase::video_dimensions() const {
  // media() locks state_mutex_, which is not recursive, so this must not be called with that mutex
  // held.
  if (!media_player_ || !media()) return {0, 0};
  unsigned width = 0, height = 0;
  if (vlc().libvlc_video_get_size(media_player_, 0, &width, &height) != 0) return {0, 0};
  return QSize(int(width), int(height));
}

// The steady clock does not jump when the system time is changed, so elapsed times stay correct.
qint64 VlcPlayerBase::monotonic_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// With a time-out of 20 and 3.2 seconds gone, 16.8 is cut to 16. A time-out that has run out gives
// 0, the same as one that was not set, so callers cannot tell the two apart. Each atomic is read
// once, so the check and the sum use the same values.
int VlcPlayerBase::init_time_left() const {
  const int timeout = init_timeout_;
  const qint64 start = init_start_ms_;
  if (timeout == 0 || start == 0) return 0;
  const double elapsed = double(monotonic_ms() - start) / 1000;
  return std::max(0, int(std::trunc(timeout - elapsed)));
}

void VlcPlayerBase::error(const char* text) {
  log_.error(QString::fromLatin1(text));
  notify_error(QString::fromLatin1(text));
}

void VlcPlayerBase::stop() {
  if (!media_player_) return;
  vlc().libvlc_media_player_stop(media_player_);
}

void VlcPlayerBase::play() {
  if (!media_player_) return;
  vlc().libvlc_media_player_play(media_player_);
}

void VlcPlayerBase::set_pause(bool is_paused) {
  if (!media_player_) return;
  log_.debug(QStringLiteral("Set pause %1").arg(is_paused ? "true" : "false"));
  // The user's word wins over a paused seek still showing its picture.
  end_pending_paused_seek();
  if (pause_between_passes(is_paused)) return;
  // A live stream cannot be held: it is stopped and started again.
  if (is_live()) {
    if (is_paused) vlc().libvlc_media_player_stop(media_player_);
    else vlc().libvlc_media_player_play(media_player_);
    return;
  }
  vlc().libvlc_media_player_set_pause(media_player_, is_paused ? 1 : 0);
}

void VlcPlayerBase::set_time(qint64 seek_ms) {
  if (!media_player_) return;
  const std::optional<Media> loaded = media();
  if (!loaded || is_live()) return;
  // Seeking into the last moments would end the video before the loop can take over.
  if (seek_ms > loaded->length - constants::VIDEO_END_LOOP_MARGIN_MS) return;
  // A polled paused seek under way goes to the newest position instead.
  if (is_peeking_) peek_target_ms_ = seek_ms;
  // A paused player already at the position (a block asks for it after the load) shows its picture.
  if (vlc().libvlc_media_player_get_state(media_player_) == libvlc_Paused &&
      vlc().libvlc_media_player_get_time(media_player_) != seek_ms)
    seek_paused(seek_ms);
  else vlc().libvlc_media_player_set_time(media_player_, seek_ms);
}

void VlcPlayerBase::set_playback_rate(double rate) {
  if (!media_player_ || is_live()) return;
  vlc().libvlc_media_player_set_rate(media_player_, float(rate));
}

void VlcPlayerBase::audio_set_mute(bool is_muted) {
  if (!media_player_) return;
  vlc().libvlc_audio_set_mute(media_player_, is_muted ? 1 : 0);
  muted_audio_.set_muted(media_player_, is_muted);
}

void VlcPlayerBase::silence_muted_audio() {
  if (media_player_) muted_audio_.apply(media_player_);
}

void VlcPlayerBase::audio_set_volume(double volume) {
  if (!media_player_) return;
  vlc().libvlc_audio_set_volume(media_player_, volume_percent(volume));
}

void VlcPlayerBase::set_audio_track(int track_id) {
  if (!media_player_) return;
  const std::shared_ptr<TracksManager> tracks = tracks_manager();
  if (!tracks) return;
  tracks->set_audio_track_id(track_id);
  if (muted_audio_.silenced_track()) muted_audio_.track_chosen(media_player_, track_id);
}

void VlcPlayerBase::set_subtitle_track(int track_id) {
  if (!media_player_) return;
  const std::shared_ptr<TracksManager> tracks = tracks_manager();
  if (!tracks) return;
  tracks->set_subtitle_track_id(track_id);
  // The demuxer has read ahead past the cues of the coming seconds; reading again from here shows
  // a chosen track at once rather than seconds later.
  if (track_id != DISABLED_TRACK && vlc().libvlc_media_player_is_seekable(media_player_))
    vlc().libvlc_media_player_set_time(media_player_, vlc().libvlc_media_player_get_time(media_player_));
}

void VlcPlayerBase::set_video_track(int track_id) {
  if (!media_player_) return;
  const std::shared_ptr<TracksManager> tracks = tracks_manager();
  if (!tracks) return;
  // libVLC refuses to switch video off while audio is: the sound comes back first.
  if (track_id == DISABLED_TRACK) muted_audio_.resume(media_player_);
  tracks->set_video_track_id(track_id);
  muted_audio_.apply(media_player_);
}

void VlcPlayerBase::set_audio_channel_mode(AudioChannelMode mode) {
  if (!media_player_) return;
  vlc().libvlc_audio_set_channel(media_player_, audio_channel_value(mode));
}

void VlcPlayerBase::adjust_view(QSize size, VideoAspect aspect, double scale) {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!media_input_) return;
    media_input_->size = size;
    media_input_->video.aspect_mode = aspect;
    media_input_->video.scale = scale;
  }
  // The lock has to be released by now, because apply_view takes the same mutex.
  apply_view();
}

void VlcPlayerBase::apply_view() {
  if (!media_player_) return;
  QSize size;
  VideoAspect aspect;
  double scale;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!media_ || !media_input_) return;
    size = media_input_->size;
    aspect = media_input_->video.aspect_mode;
    scale = media_input_->video.scale;
  }
  // Without a picture libVLC knows no video size; the next video output brings the view here again.
  const QSize video = video_dimensions();
  if (video.isEmpty()) return;
  // For FIT with a 1920x1080 video in a 960x1080 cell, the aspect ratio is "1920:1080" and the
  // crop "960:1080", which cuts the sides off.
  const ViewCrop crop = calc_crop(video, size, aspect);
  vlc().libvlc_video_set_aspect_ratio(media_player_, ratio_text(crop.aspect_ratio).toLatin1().constData());
  vlc().libvlc_video_set_crop_geometry(media_player_, ratio_text(crop.crop_geometry).toLatin1().constData());
  vlc().libvlc_video_set_scale(media_player_, float(calc_resize_scale(video, size, aspect, scale)));
}

void VlcPlayerBase::cleanup() {
  // Cleared first, so that a stopped event arriving before the handlers are detached is ignored by
  // on_stopped and not reported as an error.
  is_video_initialized_ = false;
  release_player_objects();
}

void VlcPlayerBase::release_player_objects() {
  std::shared_ptr<AsyncTimer> extract_timer, unpause_timer, loop_timer;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    extract_timer.swap(extract_retry_timer_);
    unpause_timer.swap(unpause_timer_);
    loop_timer.swap(loop_restart_timer_);
    // It refers to the media player released below.
    tracks_manager_.reset();
  }
  if (extract_timer) extract_timer->cancel();
  if (unpause_timer) unpause_timer->cancel();
  if (loop_timer) loop_timer->cancel();
  event_waiter_.abort();
  // After this no handler runs, so nothing below races with libVLC's threads.
  event_manager_.detach_all();

  if (libvlc_media_list_player_t* list_player = std::exchange(list_player_, nullptr)) {
    log_.debug(QStringLiteral("Releasing playlist player"));
    vlc().libvlc_media_list_player_release(list_player);
    log_.debug(QStringLiteral("Playlist player released"));
  }
  if (libvlc_media_player_t* media_player = media_player_.exchange(nullptr)) {
    log_.debug(QStringLiteral("Releasing player"));
    vlc().libvlc_media_player_release(media_player);
    log_.debug(QStringLiteral("Player released"));
  }
  if (libvlc_media_list_t* media_list = std::exchange(media_list_, nullptr))
    vlc().libvlc_media_list_release(media_list);
  replace_vlc_media(nullptr);
}
