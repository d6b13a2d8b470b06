/*
 * Plays media through libVLC with an ImageDecoder between the media player and the shared frame
 * memory. Stage 2 of a load sets the decoder up once there is a picture size or known video; stage
 * 4 either finishes the load or stops and has the same input sent again. is_decoder_set_up_ is
 * what tells the two passes apart. init_player() must come before a load, since it creates the
 * decoder that set_up_decoder() sizes and attaches.
 */
#include "vlc_player/player_process_single_vlc_sw.h"

#include "settings/settings.h"
#include "vlc_player/decoder_threads.h"
#include "vlc_player/player_texts.h"
#include "vlc_player/vlc_user_options.h"

#include <QThread>

PlayerProcessSingleVLCSW::PlayerProcessSingleVLCSW(QString player_id, ReleaseFunc release,
                                                   std::shared_ptr<SafeSharedMemory> shared_memory,
                                                   QVariantMap init_data, libvlc_instance_t* instance, CrashFunc crash,
                                                   ChannelPair pipe)
    // The base's cleanup ends with the release: the decoder stops first, once the media player
    // is gone and libVLC no longer writes into the block.
    : VlcPlayerThreaded(
          QStringLiteral("PlayerProcessSingleVLCSW"), std::move(player_id), instance, std::move(pipe),
          std::move(init_data),
          [this, release = std::move(release)](const QString& id) {
            // The decoder is still null when cleanup comes before init_player().
            if (decoder_) decoder_->stop();
            if (release) release(id);
          },
          std::move(crash)),
      shared_memory_(std::move(shared_memory)) {
  // Appended before start(), so the loop thread cannot run before the option is in the list.
  media_options().append(QString::fromLatin1(MEDIA_OPTION));
  start();
}

// Both steps happen here because decoder_ and shared_memory_ are destroyed before the base's
// destructor runs. Joining first means no command is still using the media player when it is
// released.
PlayerProcessSingleVLCSW::~PlayerProcessSingleVLCSW() {
  cmd_loop_join();
  release_player_objects();
}

void PlayerProcessSingleVLCSW::init_player() {
  VlcPlayerThreaded::init_player();
  // Neither callback handles a picture itself; each only sends a message to the driver, and
  // "frame_block" carries the generation the decoder passes in.
  decoder_ = std::make_unique<ImageDecoder>(
      shared_memory_, [this] { ready_signal(); },
      [this](int generation) { cmd_send(QStringLiteral("frame_block"), generation); });
}

void PlayerProcessSingleVLCSW::ready_signal() { cmd_send(QStringLiteral("process_image")); }

void PlayerProcessSingleVLCSW::play() {
  // The decoder leaves its paused state before the base starts playback, so it already counts the
  // first new pictures as playing.
  if (decoder_) decoder_->set_paused(false);
  VlcPlayerThreaded::play();
}

void PlayerProcessSingleVLCSW::set_pause(bool is_paused) {
  if (decoder_) decoder_->set_paused(is_paused);
  VlcPlayerThreaded::set_pause(is_paused);
}

void PlayerProcessSingleVLCSW::adjust_view(QSize size, VideoAspect aspect, double scale) {
  if (decoder_) decoder_->set_view(size, aspect, scale);
}

void PlayerProcessSingleVLCSW::cleanup_final() { VlcPlayerThreaded::cleanup_final(); }

bool PlayerProcessSingleVLCSW::is_video_size_required() const {
  const std::shared_ptr<TracksManager> tracks = tracks_manager();
  // Without a tracks manager the answer is yes: only a track list that is present and holds no
  // video proves there is nothing to wait for.
  return !tracks || !tracks->video_tracks().is_empty();
}

bool PlayerProcessSingleVLCSW::has_video() const {
  // Unknown media counts as having no video, which lets the first pass of an unparsed stream start
  // without the decoder.
  const std::optional<Media> known = media();
  return known && !known->is_audio_only();
}

void PlayerProcessSingleVLCSW::load_video_st2_set_media() {
  if (!media_player()) return;
  std::optional<VideoTrack> track = parsed_video_track();
  // A file parsed as 1920x1080 gets its decoder here. A stream with no parsed size and no known
  // media skips this and plays on to stage 4. When the setup fails it has already reported the
  // error, so the load just ends.
  if (!is_decoder_set_up_) {
    const QSize parsed = track ? track->video_dimensions : QSize();
    if ((has_video() || !parsed.isEmpty()) && !set_up_decoder(parsed)) return;
  }
  // Without a parsed size, the track known from the media still gives a picture size and rate for
  // the thread count.
  if (const std::optional<Media> known = media(); !track && known) track = known->cur_video_track();
  if (track) limit_decoder_threads(*track);
  VlcPlayerThreaded::load_video_st2_set_media();
}

std::optional<VideoTrack> PlayerProcessSingleVLCSW::parsed_video_track() const {
  // The parse's tracks, without video ones for audio-only input.
  const std::shared_ptr<TracksManager> tracks = tracks_manager();
  if (!tracks) return std::nullopt;
  // Entries come in the media's order, and those without a size are passed over: with 0x0 followed
  // by 1280x720, the second is returned.
  for (const auto& entry : tracks->video_tracks())
    if (!entry.second.video_dimensions.isEmpty()) return entry.second;
  return std::nullopt;
}

void PlayerProcessSingleVLCSW::limit_decoder_threads(const VideoTrack& track) {
  const int threads = decoder_threads::for_picture(track.video_dimensions, track.fps, QThread::idealThreadCount());
  const std::shared_ptr<libvlc_media_t> vlc_media = current_vlc_media();
  if (threads <= 0 || !vlc_media) return;
  const QString user_options = Settings::instance().sync_get(QStringLiteral("misc/vlc_options")).toString();
  // A thread count in the user's own options takes precedence, so none is added to the media.
  if (decoder_threads::set_by_user(vlc_user_options(user_options))) return;
  log().debug(QStringLiteral("Decoding with %1 threads").arg(threads));
  // For 4 threads the option reads ":avcodec-threads=4". It has to be on the media before playback
  // starts, hence the call ahead of the base's stage.
  vlc().libvlc_media_add_option(vlc_media.get(),
                                QStringLiteral(":avcodec-threads=%1").arg(threads).toUtf8().constData());
}

bool PlayerProcessSingleVLCSW::set_up_decoder(QSize parsed) {
  is_decoder_set_up_ = true;
  // The fallbacks below run only while the size is empty. The last one may dereference media(),
  // because the caller passes an empty `parsed` only after has_video() found known media.
  QSize size = video_dimensions();
  if (size.isEmpty()) size = parsed;
  // The size of the first pass, should libVLC have forgotten it with its stopped output.
  if (size.isEmpty())
    if (const std::optional<VideoTrack> track = media()->cur_video_track()) size = track->video_dimensions;
  if (size.isEmpty()) {
    log().error(QStringLiteral("No video size to decode into"));
    notify_error(QString::fromLatin1(player_error::FAILED_TO_LOAD_MEDIA));
    return false;
  }
  try {
    // The memory must have its size before the media player is attached, as libVLC writes the
    // pictures into it.
    decoder_->set_frame(size.width(), size.height());
  } catch (const std::exception& failure) {
    // No room for the frames (a full /dev/shm): this load fails, the worker goes on.
    log().error(QStringLiteral("Cannot allocate frame memory: %1").arg(QString::fromUtf8(failure.what())));
    notify_error(QString::fromLatin1(player_error::MEMORY_NOT_ALLOCATED));
    return false;
  }
  decoder_->attach_media_player(media_player());
  // Sent only after the allocation succeeded, so the driver does not learn a size that has no
  // memory behind it.
  cmd_send(QStringLiteral("init_frame"), size.width(), size.height());
  return true;
}

void PlayerProcessSingleVLCSW::load_video_st4_loaded() {
  if (!media_player()) return;
  // Taken before stop(), so the input sent back does not depend on what stopping leaves behind.
  const std::optional<MediaInput> input = media_input();
  if (!is_decoder_set_up_ && has_video()) {
    log().debug(QStringLiteral("Restarting playback..."));
    stop();
    // The driver sends it straight back: the second pass, now with length and live flag known.
    if (input) cmd_send(QStringLiteral("load_video"), *input);
    return;
  }
  // Tracks are chosen only in the pass that finishes the load. An absent video or audio id keeps
  // libVLC's choice, while an absent subtitle id switches subtitles off.
  if (const std::shared_ptr<TracksManager> tracks = tracks_manager(); tracks && input) {
    tracks->set_video_track_id(input->video.video_track_id);
    tracks->set_audio_track_id(input->video.audio_track_id);
    tracks->set_subtitle_track_id(input->video.subtitle_track_id);
  }
  VlcPlayerThreaded::load_video_st4_loaded();
  // A playing video gets no play command after its load; while the decoder thinks it paused,
  // pictures whose top rows stay the same (black bars) would never be announced.
  if (decoder_) decoder_->set_paused(is_paused());
}
