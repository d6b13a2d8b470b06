/*
 * Copies libVLC's track list into the program's own records and translates ids between media and
 * player when a track is read or chosen. The constructor sorts the tracks by kind once; after that
 * only the pairing of ids is asked from the media player again. The media player is neither
 * retained nor released here, so it has to outlive this object.
 */
#include "vlc_player/tracks_manager.h"

#include <cmath>

namespace {

std::optional<QString> optional_text(const char* text) {
  // A missing text stays absent, which keeps it distinct from an empty one.
  if (!text) return std::nullopt;
  return QString::fromUtf8(text);
}

void fill_common(MediaTrack& record, const libvlc_media_track_t& track) {
  const char* codec = vlc().libvlc_media_get_codec_description(track.i_type, track.i_codec);
  // Unlike language and description, a codec without a description becomes an empty string.
  record.codec = QString::fromUtf8(codec ? codec : "");
  record.bitrate = int(track.i_bitrate);
  record.language = optional_text(track.psz_language);
  record.description = optional_text(track.psz_description);
}

// The player's ids of one kind, without libVLC's leading entry for switching the kind off.
QList<int> player_ids(libvlc_track_description_t* descriptions) {
  QList<int> ids;
  // Starting at the second entry turns a list of -1, 0, 1 into 0, 1. A null list gives no ids.
  for (const libvlc_track_description_t* d = descriptions ? descriptions->p_next : nullptr; d; d = d->p_next)
    ids.append(d->i_id);
  // The list passed in is owned by this function; the ids were copied out, so nothing points into
  // it afterwards.
  vlc().libvlc_track_description_list_release(descriptions);
  return ids;
}

// Keeps the tracks whose ids the player offers, in their old order. Tracks 1, 2, 3 with 1 and 3
// offered become 1, 3; with 7 and 8 offered, or nothing at all, they stay as they are.
template <class Track>
void drop_unoffered(TrackMap<Track>& tracks, const QList<int>& offered) {
  bool any_offered = false;
  for (int id : offered) any_offered = any_offered || tracks.contains(id);
  // Without a shared id the lists number tracks apart, and position pairs them.
  if (!any_offered) return;
  TrackMap<Track> kept;
  for (const auto& [id, track] : tracks)
    if (offered.contains(id)) kept.insert(id, track);
  tracks = kept;
}

}  // namespace

TracksManager::TracksManager(libvlc_media_player_t* media_player, libvlc_media_track_t* const* tracks, unsigned count,
                             bool is_audio_only)
    : media_player_(media_player) {
  for (unsigned i = 0; i < count; ++i) {
    const libvlc_media_track_t& track = *tracks[i];
    // For audio-only input a video track fails this test and the two after it, so it is left out
    // like a track of unknown type.
    if (track.i_type == libvlc_track_video && !is_audio_only)
      video_tracks_.insert(track.i_id, convert_video_track(track));
    else if (track.i_type == libvlc_track_audio) audio_tracks_.insert(track.i_id, convert_audio_track(track));
    else if (track.i_type == libvlc_track_text) subtitle_tracks_.insert(track.i_id, convert_subtitle_track(track));
  }
  // An adaptive stream lists a rendition twice, once as announced and once as playing; only the
  // one the player offers can be chosen.
  drop_unoffered(audio_tracks_, player_ids(vlc().libvlc_audio_get_track_description(media_player_)));
}

VideoTrack TracksManager::convert_video_track(const libvlc_media_track_t& track) {
  VideoTrack record;
  fill_common(record, track);
  // The video details share a union with those of the other kinds, so the caller must have checked
  // the track's type first.
  const libvlc_video_track_t& video = *track.video;
  record.video_dimensions = QSize(int(video.i_width), int(video.i_height));
  // Rounds to three decimals: 30000/1001 is 29.97003 and becomes 29.97. A zero on either side
  // means the rate is unknown, and fps keeps its default.
  if (video.i_frame_rate_num != 0 && video.i_frame_rate_den != 0)
    record.fps = std::round(double(video.i_frame_rate_num) / video.i_frame_rate_den * 1000) / 1000;
  return record;
}

AudioTrack TracksManager::convert_audio_track(const libvlc_media_track_t& track) {
  AudioTrack record;
  fill_common(record, track);
  record.channels = int(track.audio->i_channels);
  record.rate = int(track.audio->i_rate);
  return record;
}

SubtitleTrack TracksManager::convert_subtitle_track(const libvlc_media_track_t& track) {
  SubtitleTrack record;
  fill_common(record, track);
  return record;
}

// Shared ids are taken out first so that they cannot shift the positions of the rest: player ids
// 0, 1, 7 and media ids 0, 1, 2 give (0,0), (1,1) and (7,2).
QList<QPair<int, int>> TracksManager::pair_ids(const QList<int>& player_ids, const QList<int>& media_ids) {
  QList<QPair<int, int>> pairs;
  QList<int> other_player_ids, other_media_ids;
  for (int id : player_ids) {
    if (media_ids.contains(id)) pairs.append({id, id});
    else other_player_ids.append(id);
  }
  for (int id : media_ids)
    if (!player_ids.contains(id)) other_media_ids.append(id);
  return pairs + pair_by_position(other_player_ids, other_media_ids);
}

QList<QPair<int, int>> TracksManager::pair_by_position(const QList<int>& player_ids, const QList<int>& media_ids) {
  QList<QPair<int, int>> pairs;
  // Stops at the shorter list: 3, 4, 5 against 1, 2 gives (3,1) and (4,2).
  for (int i = 0; i < qMin(player_ids.size(), media_ids.size()); ++i) pairs.append({player_ids.at(i), media_ids.at(i)});
  return pairs;
}

QList<QPair<int, int>> TracksManager::tracks_map() const {
  // Each call makes libVLC build three description lists, which player_ids() frees again. Pairing
  // every kind separately keeps a position from matching audio with subtitles.
  return pair_ids(player_ids(vlc().libvlc_video_get_track_description(media_player_)), video_tracks_.ids()) +
         pair_ids(player_ids(vlc().libvlc_audio_get_track_description(media_player_)), audio_tracks_.ids()) +
         pair_ids(player_ids(vlc().libvlc_video_get_spu_description(media_player_)), subtitle_tracks_.ids());
}

std::optional<int> TracksManager::media_track_id(int player_id) const {
  // Searches all kinds and takes the first match, so it relies on a player id naming one track
  // only. The id for "off" finds nothing, as player_ids() skips that entry.
  for (const auto& [player, media] : tracks_map())
    if (player == player_id) return media;
  return std::nullopt;
}

std::optional<int> TracksManager::player_track_id(std::optional<int> media_id) const {
  // Answered before the search because the pairs hold no entry for "off". An absent id matches no
  // pair and comes back absent.
  if (media_id == DISABLED_TRACK) return DISABLED_TRACK;
  for (const auto& [player, media] : tracks_map())
    if (media == media_id) return player;
  return std::nullopt;
}

std::optional<int> TracksManager::current_video_track_id() const {
  return media_track_id(vlc().libvlc_video_get_track(media_player_));
}

std::optional<int> TracksManager::current_audio_track_id() const {
  return media_track_id(vlc().libvlc_audio_get_track(media_player_));
}

std::optional<int> TracksManager::current_subtitle_track_id() const {
  return media_track_id(vlc().libvlc_video_get_spu(media_player_));
}

bool TracksManager::is_video_size_initialized() const {
  if (video_tracks_.is_empty()) return false;
  unsigned width = 0, height = 0;
  // libVLC returns nonzero when it has no video to measure; a zero width or height also counts as
  // not ready.
  if (vlc().libvlc_video_get_size(media_player_, 0, &width, &height) != 0) return false;
  return width != 0 && height != 0;
}

void TracksManager::set_video_track_id(std::optional<int> track_id) { set_track_id(Kind::VIDEO, track_id); }

void TracksManager::set_audio_track_id(std::optional<int> track_id) { set_track_id(Kind::AUDIO, track_id); }

void TracksManager::set_subtitle_track_id(std::optional<int> track_id) {
  // Turning absent into DISABLED_TRACK here is what makes subtitles differ from video and audio,
  // where an absent id changes nothing.
  const std::optional<int> player_id = player_track_id(track_id.value_or(DISABLED_TRACK));
  if (!player_id) return;
  log_.debug(QStringLiteral("Set subtitle track %1 [%2]").arg(track_id.value_or(DISABLED_TRACK)).arg(*player_id));
  vlc().libvlc_video_set_spu(media_player_, *player_id);
}

void TracksManager::set_track_id(Kind kind, std::optional<int> track_id) {
  const std::optional<int> player_id = player_track_id(track_id);
  if (!player_id) return;
  const bool video = kind == Kind::VIDEO;
  // Looks at the other kind's current track: switching video off while audio is already off is
  // refused, and the reverse likewise.
  if (*player_id == DISABLED_TRACK && NO_TRACK.contains(video ? current_audio_track_id() : current_video_track_id())) {
    log_.warning(QStringLiteral("Cannot disable both audio & video tracks"));
    return;
  }
  // track_id holds a value here, since player_track_id() finds no player id for an absent one.
  log_.debug(QStringLiteral("Set %1 track %2 [%3]").arg(video ? "video" : "audio").arg(*track_id).arg(*player_id));
  if (video) vlc().libvlc_video_set_track(media_player_, *player_id);
  else vlc().libvlc_audio_set_track(media_player_, *player_id);
}
