/*
 * Runs the life cycle of one video cell: building its parts, loading, showing status and failures,
 * reloading and closing. set_video() stores the record and either hands a web page to the
 * resolver, whose answer comes back through set_video_url(), or emits load_video to the frame.
 * When the frame reports that it is ready, load_video_finish() applies the record's settings to
 * the player and uncovers the picture. reset() swaps frame and resolver for new ones while the
 * overlay, the status display and the record stay. Errors of both meet in show_failure(), which
 * stops them but keeps the record, so that reload() can start again from it.
 */
#include "widgets/video_block.h"

#include "main/crash_hook.h"
#include "params/constants.h"
#include "player/commands.h"
#include "player/context.h"
#include "settings/settings.h"
#include "utils/player_exception.h"
#include "utils/qt_helpers.h"
#include "utils/url_redaction.h"
#include "vlc_player/vlc_options.h"
#include "vlc_player/player_texts.h"
#include "widgets/cell_health.h"
#include "widgets/overlay/overlay_block.h"
#include "widgets/overlay/overlay_block_floating.h"
#include "widgets/overlay/overlay_fake_invisible.h"
#include "widgets/video_block_layout.h"
#include "widgets/video_frame_vlc.h"
#include "widgets/video_status.h"

#include <QCloseEvent>
#include <QRandomGenerator>
#include <QStackedLayout>

#include <stdexcept>

namespace {

// PLAYER_ID_LENGTH random bytes from the system's secure source, as lower-case hexadecimal.
QString random_block_id() {
  static_assert(constants::PLAYER_ID_LENGTH == sizeof(quint64), "one 64-bit draw makes the id");
  // Padded with zeros to 16 digits, so a small draw keeps the full length: 0xff becomes
  // 00000000000000ff.
  return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), constants::PLAYER_ID_LENGTH * 2, 16,
                                  QLatin1Char('0'));
}

VideoURLResolver* make_plain_resolver(QObject* parent) { return new VideoURLResolver(parent); }

}  // namespace

VideoBlock::VideoBlock(Context& ctx, QWidget* parent, VideoURLResolverFactory make_resolver)
    : QWidget(parent), ctx_(ctx), log_(QStringLiteral("VideoBlock")), id_(random_block_id()),
      video_driver_cls_(ctx.video_driver()),
      make_resolver_(make_resolver ? std::move(make_resolver) : make_plain_resolver) {
  // Blocks are made in slots: a missing factory ends the program here rather than unwinding through Qt.
  if (!video_driver_cls_) crash_with(std::logic_error("The context holds no video driver factory"));

  overlay_hide_timer_.setSingleShot(true);
  connect(&overlay_hide_timer_, &QTimer::timeout, this, &VideoBlock::hide_overlay);
  // The signal goes out only when the timer runs its full 500 ms; an answer that stops it earlier
  // leaves the overlay unchanged.
  in_progress_timer_.setSingleShot(true);
  in_progress_timer_.setInterval(IN_PROGRESS_THRESHOLD_MS);
  connect(&in_progress_timer_, &QTimer::timeout, this, &VideoBlock::is_in_progress_change);
  // Not single-shot, unlike the two timers above: once started it reloads the block at every
  // interval until it is stopped. It is only set up here, not started.
  reload_timer_.setInterval(0);
  connect(&reload_timer_, &QTimer::timeout, this, &VideoBlock::reload);
  // Made before the driver, because make_driver() asks it whether the cell is isolated.
  health_ = new CellHealth(*this);
  connect(this, &VideoBlock::time_change, health_, &CellHealth::moved);

  url_resolver_ = this->make_resolver();
  // The order from here on matters: the driver tells whether it draws with OpenGL, that decides
  // the kind of overlay and of layout, and make_layout() needs both widgets to stack them. The
  // status display exists only after make_layout().
  video_driver_ = make_driver();
  const bool is_opengl = video_driver_->is_opengl().value_or(false);
  make_overlay(is_opengl);
  make_layout(is_opengl);
  video_status_->show();
  overlay_->set_status_mode(true);
  overlay_->hide();
}

VideoBlock::~VideoBlock() {
  // The children outlive this part of the block: nothing they report on their way out may reach it.
  for (QObject* child : children()) child->disconnect(this);
}

VideoURLResolver* VideoBlock::make_resolver() {
  VideoURLResolver* resolver = make_resolver_(this);
  // network_error() takes no text, so a resolver failure is shown with the last status text that
  // was set.
  connect(resolver, &VideoURLResolver::error, this, &VideoBlock::network_error);
  connect(resolver, &VideoURLResolver::url_resolved, this, &VideoBlock::set_video_url);
  // The signal carries a status alone; the lambda lets the percent fall back to 0.
  connect(resolver, &VideoURLResolver::update_status, this, [this](const QString& status) { update_status(status); });
  return resolver;
}

VideoFrameVLC* VideoBlock::make_driver() {
  // Built from the current record, or from none before the first one. A new record must therefore
  // be stored before the frame for it is made, as set_video() does.
  QStringList options = get_vlc_options(video_params_ ? &*video_params_ : nullptr);
  // Harmless, and unlike any other cell's options: the player gets a worker of its own.
  if (health_ && health_->is_isolated()) options.append(QStringLiteral("--meta-title=isolated-") + id_);
  VideoFrameVLC* driver = video_driver_cls_(options, this);
  connect(driver, &VideoFrameVLC::video_ready, this, &VideoBlock::load_video_finish);
  connect(driver, &VideoFrameVLC::time_changed, this, &VideoBlock::time_changed);
  connect(driver, &VideoFrameVLC::playback_status_changed, this, &VideoBlock::playback_status_changed);
  connect(driver, &VideoFrameVLC::error, this, &VideoBlock::video_driver_error);
  connect(driver, &VideoFrameVLC::crash, this, &VideoBlock::crash);
  connect(driver, &VideoFrameVLC::update_status, this, &VideoBlock::update_status);
  // The one connection that runs from the block to the frame; replace_driver() has to cut it
  // separately.
  connect(this, &VideoBlock::load_video, driver, &VideoFrameVLC::load_video);
  return driver;
}

void VideoBlock::make_overlay(bool is_opengl) {
  if (is_opengl) {
    // A native video window covers child widgets, so the overlay becomes a window of its own.
    if (Settings::instance().value<bool>(QStringLiteral("internal/fake_overlay_invisibility")))
      overlay_ = new OverlayFakeInvisible(this);
    else overlay_ = new OverlayBlockFloating(this);
    // A window of its own does not follow the block's geometry by itself, so the overlay is given
    // the block's events to watch.
    installEventFilter(overlay_);
  } else {
    overlay_ = new OverlayBlock(this);
  }
  // Goes through manual_seek() and not straight to seek_percent(), so that it counts as a seek by
  // the user and other blocks may follow.
  connect(overlay_, &OverlayBlock::set_vid_pos, this,
          [this](double fraction) { manual_seek(QStringLiteral("seek_percent"), {fraction}); });
  connect(overlay_, &OverlayBlock::set_volume, this, &VideoBlock::set_volume);
  // Calls close() with its default argument, so about_to_close is emitted before the block goes.
  connect(overlay_, &OverlayBlock::exit_clicked, this, [this] { close(); });
  connect(overlay_, &OverlayBlock::play_pause_clicked, this, &VideoBlock::play_pause);
  connect(overlay_, &OverlayBlock::mute_unmute_clicked, this, &VideoBlock::mute_unmute);
  connect(overlay_, &OverlayBlock::reload_clicked, this, &VideoBlock::reload);
  // From here on the block reports its state to the overlay. These connections are made once,
  // since reset() does not replace the overlay.
  connect(this, &VideoBlock::time_change, overlay_, &OverlayBlock::set_position);
  connect(this, &VideoBlock::volume_change, overlay_, &OverlayBlock::set_volume_position);
  connect(this, &VideoBlock::label_change, overlay_, &OverlayBlock::set_label);
  connect(this, &VideoBlock::color_change, overlay_, &OverlayBlock::set_color);
  connect(this, &VideoBlock::loop_start_change, overlay_, &OverlayBlock::set_loop_start);
  connect(this, &VideoBlock::loop_end_change, overlay_, &OverlayBlock::set_loop_end);
  connect(this, &VideoBlock::is_paused_change, overlay_, &OverlayBlock::set_is_paused);
  connect(this, &VideoBlock::is_in_progress_change, overlay_, &OverlayBlock::set_is_in_progress);
  connect(this, &VideoBlock::is_muted_change, overlay_, &OverlayBlock::set_is_muted);
  connect(this, &VideoBlock::info_change, overlay_, &OverlayBlock::set_info_label);
  connect(this, &VideoBlock::is_active_change, overlay_, &OverlayBlock::set_is_active);
  connect(this, &VideoBlock::is_audio_present_change, overlay_, &OverlayBlock::set_volume_button_visible);
}

void VideoBlock::make_layout(bool is_opengl) {
  setMouseTracking(true);
  layout_ = is_opengl ? new QStackedLayoutFloating(this) : new QStackedLayout(this);
  // All layers stay visible at once, so the controls can lie over the picture instead of taking
  // its place.
  layout_->setStackingMode(QStackedLayout::StackAll);
  layout_->setSpacing(0);
  layout_->setContentsMargins(0, 0, 0, 0);

  video_status_ = new VideoStatus(this, QStringLiteral("processing"), translate("Video Status", "Initializing"));
  // Mouse events pass through the status display to the widgets around it.
  video_status_->setAttribute(Qt::WA_TransparentForMouseEvents);
  video_status_->setMouseTracking(true);
  // The order fixes the indexes: status 0, frame 1, overlay 2. replace_driver() relies on the
  // frame being at 1.
  layout_->addWidget(video_status_);
  layout_->addWidget(video_driver_);
  layout_->addWidget(overlay_);
  // The first widget added becomes the layout's current one and lies on top, which here is the
  // status display; without this call it would cover the controls.
  if (!is_opengl) overlay_->raise();
}

// With no guards the answer is simply whether there is a record. The guards are tested in the
// order given and the first that fails ends the check. The two track guards also fail while no
// media is loaded, since the track maps are empty then.
bool VideoBlock::can_run(std::initializer_list<Guard> guards) const {
  if (!video_params_) return false;
  for (const Guard guard : guards) {
    switch (guard) {
      case Guard::Initialized:
        if (!is_video_initialized()) return false;
        break;
      case Guard::Seekable:
        if (is_live_) return false;
        break;
      case Guard::WithVideoTracks:
        if (video_tracks().is_empty()) return false;
        break;
      case Guard::WithAudioTracks:
        if (audio_tracks().is_empty()) return false;
        break;
      case Guard::Live:
        if (!is_live_) return false;
        break;
      case Guard::LocalFile:
        if (!is_local_file()) return false;
        break;
      case Guard::Streamable:
        if (streams_.is_empty()) return false;
        break;
    }
  }
  return true;
}

bool VideoBlock::is_video_initialized() const { return video_driver_ && video_driver_->is_video_initialized(); }

bool VideoBlock::is_local_file() const { return video_params_ && video_params_->is_local_file(); }

qint64 VideoBlock::media_length() const { return is_video_initialized() ? video_driver_->length() : 0; }

TrackMap<VideoTrack> VideoBlock::video_tracks() const {
  return is_video_initialized() ? video_driver_->video_tracks() : TrackMap<VideoTrack>();
}

TrackMap<AudioTrack> VideoBlock::audio_tracks() const {
  return is_video_initialized() ? video_driver_->audio_tracks() : TrackMap<AudioTrack>();
}

TrackMap<SubtitleTrack> VideoBlock::subtitle_tracks() const {
  return is_video_initialized() ? video_driver_->subtitle_tracks() : TrackMap<SubtitleTrack>();
}

// Before the first record the drag carries the block's id with a default Video.
VideoBlockMime VideoBlock::drag_data() const { return {id_, video_params_.value_or(Video())}; }

void VideoBlock::set_shown_title(const QString& title) {
  title_ = title;
  Q_EMIT label_change(title);
}

void VideoBlock::set_shown_color(const QString& color) {
  color_ = color;
  Q_EMIT color_change(color);
}

void VideoBlock::warning(const QString& message) { ctx_.commands().call(QStringLiteral("warning"), {message}); }

// The frame in place is kept only for a first record whose options equal those made without a
// record. A first record with a transform, and every later record even with equal options, goes
// through reset().
void VideoBlock::set_video(const Video& video) {
  const Video* previous = video_params_ ? &*video_params_ : nullptr;
  const bool is_first = previous == nullptr;
  // Compared before the assignment below: previous points into video_params_ and would show the
  // new record afterwards.
  const bool same_options = get_vlc_options(previous) == get_vlc_options(&video);
  video_params_ = video;
  // A transform lives in the libVLC options a frame is made with, so it needs a new frame.
  if (!(is_first && same_options)) reset();

  if (video_params_->is_resolved_url()) {
    // Nothing is loaded yet; the work goes on in set_video_url() when the resolver answers.
    url_resolver_->resolve(video_params_->uri.text());
    return;
  }
  Q_EMIT load_video(MediaInput(video_params_->uri.text(), false, false, size(), *video_params_));
}

void VideoBlock::set_video_url(const ResolvedVideo& resolved) {
  if (!video_params_) return;
  // A title made from the URL shows no user name or password.
  default_title_ = redact_url_userinfo(resolved.title);
  // A title of the record's own is left to load_video_finish(), which shows it if title_ is still
  // empty.
  if (!video_params_->title) set_shown_title(*default_title_);
  streams_ = resolved.streams;
  is_live_ = resolved.is_live;
  // Comes last, when the streams and the live flag of this answer are in place.
  load_stream_quality(video_params_->stream_quality);
}

void VideoBlock::load_video_finish() {
  if (!video_params_ || !is_video_initialized()) return;
  log_.debug(id_ + QStringLiteral(": video ready"));
  // The player's own answer replaces what the resolver said.
  is_live_ = video_driver_->is_live();
  if (!default_title_) default_title_ = redact_url_userinfo(video_params_->uri_name());
  // A title already shown wins, then the record's own, then the default one.
  if (!title_) set_shown_title(video_params_->title.value_or(*default_title_));
  set_shown_color(video_params_->color.name());

  // Copies: each command writes the record it reads from.
  const Video wanted = *video_params_;
  set_audio_channel_mode(wanted.audio_channel_mode);
  set_volume(wanted.volume);
  set_muted(wanted.is_muted);
  set_loop_start_time(wanted.loop_start);
  set_loop_end_time(wanted.loop_end);
  set_rate(wanted.rate, true);
  set_auto_reload_timer(wanted.auto_reload_timer_min);

  // Read back from the player, so the record names the tracks that are really playing.
  video_params_->video_track_id = video_driver_->cur_video_track_id();
  video_params_->audio_track_id = video_driver_->cur_audio_track_id();
  Q_EMIT is_audio_present_change(!audio_tracks().is_empty());

  // Undoes set_status(): the status display goes, the frame is shown and the overlay leaves its
  // status mode.
  video_status_->hide();
  video_driver_->show();
  overlay_->set_status_mode(false);
  show_overlay();
  if (video_params_->is_paused) seek(video_params_->current_position);
  video_driver_->adjust_view();
  // Told last, when the settings are applied and the picture is uncovered.
  health_->loaded();
}

// set_status() comes first because it hides the frame that is still in place. The record is left
// alone, and make_driver() takes the new frame's options from it.
void VideoBlock::reset() {
  set_status(QStringLiteral("processing"));
  replace_driver();
  replace_resolver();
}

void VideoBlock::replace_driver() {
  VideoFrameVLC* old = video_driver_;
  // Both directions are cut. If the block's own load_video stayed connected, the next load would
  // start in the old frame as well as in the new one.
  old->disconnect(this);
  disconnect(this, &VideoBlock::load_video, old, nullptr);
  layout_->removeWidget(old);
  old->hide();
  video_driver_ = make_driver();
  // Back into the place between status display and overlay that make_layout() gave it.
  layout_->insertWidget(1, video_driver_);
  // By now video_driver_ points at the new frame, so code that runs during this cleanup does not
  // reach the old one through the block.
  old->cleanup();
  // Later: the old frame may be the sender of the signal that led here.
  old->deleteLater();
}

void VideoBlock::replace_resolver() {
  VideoURLResolver* old = url_resolver_;
  // Cut off before the cleanup, so that a late answer or error for the previous URL cannot change
  // the block. No connection runs the other way, as the block calls resolve() directly.
  old->disconnect(this);
  old->cleanup();
  old->deleteLater();
  url_resolver_ = make_resolver();
}

void VideoBlock::reload() {
  if (!video_params_) return;
  health_->loading();
  is_live_ = false;
  streams_ = Streams();
  // Emptied so that the next load sets both titles afresh; a title still held here would win over
  // the record's in load_video_finish().
  title_.reset();
  default_title_.reset();
  // Done while the record is still there, so that set_status() has a title and a colour to show.
  // The set_video() below resets a second time only if the record's options differ from those made
  // without a record.
  reset();
  // Loaded as a first record, so a transform gets the frame it needs.
  const Video record = std::move(*video_params_);
  video_params_.reset();
  set_video(record);
}

void VideoBlock::set_status(const QString& icon) {
  // Any new status ends the failed state, which is why show_failure() sets the flag only after
  // this call.
  is_failed_ = false;
  video_driver_->hide();
  video_status_->set_icon(icon);
  video_status_->show();
  // Draws at once; update() would wait for the event loop, which gets no turn while the calling
  // slot goes on to stop and make players.
  video_status_->repaint();
  // The title bar stays, so that the pointer finds the block's own close and reload buttons.
  overlay_->set_status_mode(true);
  if (video_params_) {
    // Sent to the overlay without being stored: title_ stays empty after a reload, so
    // load_video_finish() can still set the final title.
    Q_EMIT label_change(title_.value_or(video_params_->title.value_or(name_for_user())));
    Q_EMIT color_change(color_.value_or(video_params_->color.name()));
  }
  show_status_overlay();
}

QString VideoBlock::name_for_user() const {
  return video_params_ ? redact_url_userinfo(video_params_->uri_name()) : QString();
}

void VideoBlock::show_status_text(const QString& text, int percent) {
  // Kept without the name, so that show_failure() can pass the same text again and have the name
  // added once.
  status_text_ = text;
  // A failure names what failed.
  const QString shown = is_failed_ && video_params_ ? translate("Video Error", "{ERROR}: {NAME}")
                                                          .replace(QStringLiteral("{ERROR}"), text)
                                                          .replace(QStringLiteral("{NAME}"), name_for_user())
                                                    : text;
  // Once per text: progress updates repeat it.
  if (shown != shown_status_text_) log_.debug(id_ + QStringLiteral(": status ") + shown);
  shown_status_text_ = shown;
  video_status_->set_status_text(shown);
  video_status_->set_percent(percent);
}

void VideoBlock::update_status(const QString& status, int percent) {
  // The text arrives at run time and serves as the lookup key; one without a translation is shown
  // as it came.
  show_status_text(QCoreApplication::translate("Video Status", status.toUtf8().constData()), percent);
}

void VideoBlock::video_driver_error(const QString& error_text) {
  // Stores the text before the failure is shown, since show_failure() takes it from status_text_.
  show_status_text(QCoreApplication::translate("Video Error", error_text.toUtf8().constData()));
  // Compared untranslated, as a translated text would not match. It is noted before the failure
  // below, so the health already knows of the death when failed() is called.
  if (error_text == QLatin1String(player_error::PROCESS_ENDED)) health_->note_worker_death();
  // The source picks the icon: a URL gives the network one, a local file or a missing record the
  // plain one.
  if (video_params_ && video_params_->uri.is_url()) network_error();
  else error();
}

void VideoBlock::error() { show_failure(QStringLiteral("error")); }

void VideoBlock::network_error() { show_failure(QStringLiteral("network-error")); }

// The order matters: set_status() clears is_failed_, so the flag is raised after it, and only then
// is the text shown again, now with the name. A status text "Timed out" for clip.mp4 becomes
// "Timed out: clip.mp4" in the untranslated form.
void VideoBlock::show_failure(const QString& icon) {
  cleanup();
  set_status(icon);
  is_failed_ = true;
  show_status_text(status_text_);
  health_->failed(status_text_);
}

void VideoBlock::crash(const QString& traceback) { crash_with(PlayerException(traceback.toStdString())); }

// Stops the resolver and the frame but does not delete them; both pointers stay valid until
// reset() replaces them.
void VideoBlock::cleanup() {
  overlay_hide_timer_.stop();
  in_progress_timer_.stop();
  // The reload timer keeps running: a live block that failed comes back on its own.
  log_.debug(id_ + QStringLiteral(": cleaning up resolver"));
  url_resolver_->cleanup();
  log_.debug(id_ + QStringLiteral(": cleaning up driver "));
  video_driver_->cleanup();
  log_.debug(id_ + QStringLiteral(": cleaning up done"));
}

void VideoBlock::close(bool notify) {
  log_.debug(QStringLiteral("Closing video block ") + id_);
  // Emitted before the widget closes, so listeners get the id while the block is still running.
  if (notify) Q_EMIT about_to_close(id_);
  // Sends the close event, so the player is stopped in closeEvent() whether or not the close was
  // announced.
  QWidget::close();
}

void VideoBlock::close_silently() { close(false); }

void VideoBlock::closeEvent(QCloseEvent* event) {
  // Stopped before the player, so that shutting it down is not watched as if the cell were still
  // in use.
  health_->stop();
  cleanup();
  event->accept();
}
