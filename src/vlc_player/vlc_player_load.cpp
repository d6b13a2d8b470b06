// The staged load: stage 1 makes the media, stage 2 plays it and waits for full buffering,
// stage 3 reads its tracks and duration, stage 4 sets the record's initial state.
#include "vlc_player/vlc_player_base.h"

#include "params/env.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"
#include "vlc_player/not_paused_error.h"
#include "vlc_player/player_texts.h"

#include <QFile>

namespace {

// Milliseconds, passed for network media only; local files pass -1, which leaves the limit to
// libVLC's default.
constexpr int URL_PARSE_TIMEOUT_MS = 60000;

}  // namespace

// Takes over the caller's reference to `media`; null just empties the slot. The old media is
// released after the lock is dropped, since libVLC must not be called under media_mutex_.
void VlcPlayerBase::replace_vlc_media(libvlc_media_t* media) {
  libvlc_media_t* old = nullptr;
  {
    const std::lock_guard<std::mutex> lock(media_mutex_);
    old = std::exchange(vlc_media_, media);
  }
  if (old) vlc().libvlc_media_release(old);
}

// Retaining under the lock keeps a concurrent replace_vlc_media from releasing the last reference
// between the read and the retain. The deleter gives that reference back, so the media outlives
// its replacement for as long as a caller holds it.
std::shared_ptr<libvlc_media_t> VlcPlayerBase::current_vlc_media() const {
  const std::lock_guard<std::mutex> lock(media_mutex_);
  if (!vlc_media_) return nullptr;
  vlc().libvlc_media_retain(vlc_media_);
  return std::shared_ptr<libvlc_media_t>(vlc_media_, [](libvlc_media_t* media) { vlc().libvlc_media_release(media); });
}

void VlcPlayerBase::load_video(const MediaInput& input) {
  // One time budget covers the whole load: parsing and the waits of later stages all draw on the
  // clock started here. With a setting of 30 and 8 seconds spent parsing, stage 2 has about 22
  // left.
  init_timeout_ = Settings::instance().sync_get(QStringLiteral("player/video_init_timeout")).toInt();
  init_start_ms_ = monotonic_ms();
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    time_retries_ = 0;
    // The later stages take no arguments; they find the input here.
    media_input_ = input;
  }
  muted_audio_.forget();
  log_.info(QStringLiteral("Loading %1").arg(input.uri));
  reset_loop_throttle();
  if (!media_player_) {
    error(player_error::FAILED_TO_LOAD_MEDIA);
    return;
  }

  libvlc_media_t* media = nullptr;
  libvlc_media_parse_flag_t parse_flag;
  int parse_timeout_ms;
  if (is_url(input.uri)) {
    log_.debug(QStringLiteral("Loading URL"));
    parse_flag = libvlc_media_parse_network;
    parse_timeout_ms = URL_PARSE_TIMEOUT_MS;
    media = vlc().libvlc_media_new_location(instance_, input.uri.toUtf8().constData());
  } else {
    log_.debug(QStringLiteral("Loading local file"));
    parse_flag = libvlc_media_parse_local;
    parse_timeout_ms = -1;
    media = vlc().libvlc_media_new_path(instance_, QFile::encodeName(input.uri).constData());
  }
  if (!media) {
    error(player_error::FAILED_TO_LOAD_MEDIA);
    return;
  }
  // Attached before it is shared, so its parse event cannot be missed.
  event_manager_.attach_to_media(media);
  replace_vlc_media(media);
  // Until the new media reports a time, a paused seek has to play for a moment instead of only
  // stepping.
  has_played_ = false;

  if (!input.is_live && input.video.is_paused) media_options_.append(QStringLiteral(":start-paused"));
  if (input.is_audio_only) media_options_.append(QStringLiteral(":no-video"));
  // Options count when libVLC opens the media, so they are added before parsing or playback
  // starts.
  for (const QString& option : qAsConst(media_options_))
    vlc().libvlc_media_add_option(media, option.toUtf8().constData());
  // libVLC's own picture reader shows the first picture of a GIF only; FFmpeg's animates it.
  if (!is_url(input.uri) && input.uri.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
    vlc().libvlc_media_add_option(media, ":demux=avformat");

  // With preparsing, the load goes on from on_media_parsed_changed, which schedules stage 2;
  // otherwise stage 2 is scheduled right here.
  if (is_preparse_required()) {
    vlc().libvlc_media_parse_with_options(media, parse_flag, parse_timeout_ms);
    notify_update_status(QString::fromLatin1(player_status::PARSING_MEDIA), 0);
  } else {
    loopback_load_video_st2_set_media();
  }
}

void VlcPlayerBase::load_video_st2_set_media() {
  if (!media_player_) return;
  log_.debug(QStringLiteral("Setting parsed media to player and waiting for buffering"));
  libvlc_media_list_t* media_list = vlc().libvlc_media_list_new(instance_);
  // The list retains the media itself, so the reference held here may go at the end of the
  // statement.
  if (const std::shared_ptr<libvlc_media_t> media = current_vlc_media())
    vlc().libvlc_media_list_add_media(media_list, media.get());
  vlc().libvlc_media_list_player_set_media_list(list_player_, media_list);
  if (libvlc_media_list_t* old = std::exchange(media_list_, media_list)) vlc().libvlc_media_list_release(old);

  // Registered before playback starts below, so that quick buffering cannot finish unnoticed.
  event_waiter_.async_wait_for(QStringLiteral("buffering"),
                               guarded([this] { loopback_load_video_st3_extract_media_track(); }),
                               guarded([this] { error(player_error::BUFFERING_TIMEOUT); }), init_time_left());
  vlc().libvlc_media_list_player_play_item_at_index(list_player_, 0);
}

// Repeats itself every 0.1 seconds through a timer until read_media has filled the record or the
// load's time is used up.
void VlcPlayerBase::load_video_st3_extract_media_track() {
  if (!media_player_) return;
  notify_update_status(QString::fromLatin1(player_status::PREPARING_VIDEO_OUTPUT), 0);
  log_.debug(QStringLiteral("Extracting media track"));
  // Waits for a reading begun by the parse event. If that one filled the record, this call changes
  // nothing and the stage moves straight on.
  read_media();
  if (!media()) {
    if (init_time_left() == 0) {
      error(player_error::EXTRACT_TRACK_TIMEOUT);
      return;
    }
    log_.debug(QStringLiteral("No media track yet, waiting..."));
    auto retry = std::make_shared<AsyncTimer>(MEDIA_EXTRACT_RETRY_TIME_S,
                                              guarded([this] { loopback_load_video_st3_extract_media_track(); }));
    // Receives the old timer so that it is destroyed outside state_mutex_: joining its thread
    // while holding the lock could block a callback that needs it.
    std::shared_ptr<AsyncTimer> previous;
    {
      const std::lock_guard<std::mutex> lock(state_mutex_);
      previous = std::exchange(extract_retry_timer_, retry);
    }
    // The previous retry has fired already (it scheduled this stage); this only joins its thread.
    previous.reset();
    retry->start();
    return;
  }
  loopback_load_video_st4_loaded();
}

// Each early return before the record is stored leaves it as it was, so stage 3 can simply call
// again. libVLC is asked with state_mutex_ free; only read_media_mutex_ is held throughout.
void VlcPlayerBase::read_media(bool wait_if_busy) {
  std::unique_lock<std::mutex> reading(read_media_mutex_, std::defer_lock);
  if (wait_if_busy) {
    reading.lock();
  } else if (!reading.try_lock()) {
    log_.debug(QStringLiteral("Media is being read already"));
    return;
  }
  const std::shared_ptr<libvlc_media_t> vlc_media = current_vlc_media();
  if (!vlc_media) return;
  MediaInput input;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    // Checked after taking the reading lock: a reader that waited for another finds the record
    // filled and leaves it alone.
    if (media_ || !media_input_) return;
    input = *media_input_;
  }

  libvlc_media_track_t** tracks = nullptr;
  const unsigned count = vlc().libvlc_media_tracks_get(vlc_media.get(), &tracks);
  if (count == 0) {
    log_.debug(QStringLiteral("No media tracks found"));
    return;
  }
  const auto manager = std::make_shared<TracksManager>(media_player_, tracks, count, input.is_audio_only);
  vlc().libvlc_media_tracks_release(tracks, count);
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    // Stored before size and duration are settled, so a manager can exist while the record is
    // still empty; the next attempt replaces it.
    tracks_manager_ = manager;
  }

  if (!manager->is_video_size_initialized()) {
    log_.debug(QStringLiteral("Video size is not initialized yet"));
    if (is_video_size_required()) return;
  }

  qint64 duration = input.is_live ? -1 : vlc().libvlc_media_get_duration(vlc_media.get());
  // Zero means not known yet and is folded into -1, the record's value for an unknown length.
  if (duration == 0) duration = -1;
  if (!input.is_live && duration == -1) {
    int attempt = 0;
    {
      const std::lock_guard<std::mutex> lock(state_mutex_);
      // Calls one to ten raise the counter to 10 and return for another try. The eleventh leaves
      // `attempt` at 0 and falls through with a length of -1.
      if (time_retries_ < MAX_TIME_RETRIES) attempt = ++time_retries_;
    }
    if (attempt > 0) {
      log_.debug(QStringLiteral("Video time not initialized yet, attempt %1...").arg(attempt));
      return;
    }
    log_.debug(QStringLiteral("Failed to initialize video time, probably live"));
  }

  // The wanted tracks are set before the current ids are copied into the record below.
  manager->set_video_track_id(input.video.video_track_id);
  manager->set_audio_track_id(input.video.audio_track_id);
  manager->set_subtitle_track_id(input.video.subtitle_track_id);
  Media media;
  media.length = duration;
  media.video_tracks = manager->video_tracks();
  media.audio_tracks = manager->audio_tracks();
  media.cur_video_track_id = manager->current_video_track_id();
  media.cur_audio_track_id = manager->current_audio_track_id();
  media.subtitle_tracks = manager->subtitle_tracks();
  media.cur_subtitle_track_id = manager->current_subtitle_track_id();

  bool became_live = false;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    media_ = media;
    if (media_input_) {
      // An input not marked live whose length stayed unknown becomes live here, so stage 4 stops
      // it instead of expecting a pause, and does not seek.
      if (media.length == -1 && !media_input_->is_live) {
        media_input_->is_live = true;
        became_live = true;
      }
      media_input_->length = media.length;
    }
  }
  if (became_live) log_.debug(QStringLiteral("Media length is not known, probably live stream"));
}

void VlcPlayerBase::load_video_st4_loaded() {
  if (!media_player_) return;
  log_.debug(QStringLiteral("Load finished"));
  try {
    ensure_initial_state();
  } catch (const WaitTimeoutError&) {
    error(player_error::INITIAL_STATE_TIMEOUT);
    return;
  } catch (const NotPausedError&) {
    error(player_error::NOT_PAUSED);
    return;
  }
  // Set only after the initial state is reached: until then on_stopped ignores the stop made for a
  // paused live stream, and on_time_changed does not report the initial seek.
  is_video_initialized_ = true;
  Media loaded;
  bool paused = false;
  qint64 position = 0;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    // Stage 4 is scheduled only once the record exists. The values are copied so that the reports
    // go out without the lock.
    loaded = *media_;
    paused = paused_;
    position = media_input_->initial_time();
  }
  notify_load_finished(loaded);
  notify_playback_status_changed(paused);
  notify_time_changed(position);
  // Only now: the media reported the track libVLC chose, not the silenced one.
  silence_muted_audio();
}

// The pause comes first because set_initial_position reads the paused flag it stores. A wait that
// times out leaves by exception and is reported by stage 4.
void VlcPlayerBase::ensure_initial_state() {
  log_.debug(QStringLiteral("Ensuring initial state"));
  const MediaInput input = *media_input();
  const Media loaded = *media();
  set_initial_pause(input);
  set_initial_view(input, loaded);
  set_initial_position(loaded);
}

void VlcPlayerBase::set_initial_pause(const MediaInput& input) {
  if (input.video.is_paused) {
    if (!input.is_live) {
      // ":start-paused" must have held it.
      if (vlc().libvlc_media_player_get_state(media_player_) != libvlc_Paused) throw NotPausedError();
    } else {
      // A live stream is stopped instead; its last picture stays as a snapshot.
      snapshot();
      // Prepared before the stop is requested, so the event cannot slip by in between.
      EventWaiter::PreparedWait stopped = event_waiter_.waiting_for(QStringLiteral("stopped"), init_time_left());
      vlc().libvlc_media_player_stop(media_player_);
      stopped.wait();
    }
  }
  const std::lock_guard<std::mutex> lock(state_mutex_);
  // Stored directly, since on_paused and on_stopped leave the flag alone during the load.
  paused_ = input.video.is_paused;
}

void VlcPlayerBase::set_initial_view(const MediaInput& input, const Media& loaded) {
  if (loaded.is_audio_only()) return;
  // A paused video opens its output only once a picture is decoded (after the seek below).
  if (!env().IS_MACOS && !input.video.is_paused) event_waiter_.wait_for(QStringLiteral("vout"), init_time_left());
  // The latest view the interface asked for, which may be newer than the input's.
  apply_view();
}

void VlcPlayerBase::set_initial_position(const Media& loaded) {
  qint64 position = 0;
  bool paused = false;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (media_input_->is_live) return;
    position = media_input_->initial_time();
    paused = paused_;
  }
  // A playing media at 0 is already in place. A paused one seeks even to 0, because its picture is
  // decoded only after a seek.
  if (!paused && position <= 0) return;
  if (env().IS_MACOS) {
    vlc().libvlc_media_player_set_time(media_player_, position);
    return;
  }
  // Prepared before the seek, so that the buffering the seek causes is the one waited for.
  EventWaiter::PreparedWait buffered = event_waiter_.waiting_for(QStringLiteral("buffering"), init_time_left());
  vlc().libvlc_media_player_set_time(media_player_, position);
  buffered.wait();
  if (!loaded.is_audio_only()) event_waiter_.wait_for(QStringLiteral("vout"), init_time_left());
}
