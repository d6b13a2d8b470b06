/*
 * Looks up the current tracks of a media, compares two media and carries them through a
 * QDataStream. The stream holds no field names, so a new field has to go into the comparison and,
 * at the same place, into both stream operators.
 */
#include "vlc_player/media.h"

#include "vlc_player/datastream_helpers.h"

namespace {

template <class Track>
std::optional<Track> current_track(const TrackMap<Track>& tracks, const std::optional<int>& track_id) {
  // An absent id has to be caught here, since the next line dereferences it.
  if (NO_TRACK.contains(track_id)) return std::nullopt;
  return tracks.value(*track_id);
}

}  // namespace

std::optional<VideoTrack> Media::cur_video_track() const { return current_track(video_tracks, cur_video_track_id); }

std::optional<AudioTrack> Media::cur_audio_track() const { return current_track(audio_tracks, cur_audio_track_id); }

bool Media::operator==(const Media& other) const {
  return length == other.length && video_tracks == other.video_tracks && audio_tracks == other.audio_tracks &&
         cur_audio_track_id == other.cur_audio_track_id && cur_video_track_id == other.cur_video_track_id &&
         subtitle_tracks == other.subtitle_tracks && cur_subtitle_track_id == other.cur_subtitle_track_id;
}

QDataStream& operator<<(QDataStream& out, const Media& media) {
  out << media.length << media.video_tracks << media.audio_tracks;
  datastream::write_optional(out, media.cur_audio_track_id);
  datastream::write_optional(out, media.cur_video_track_id);
  out << media.subtitle_tracks;
  datastream::write_optional(out, media.cur_subtitle_track_id);
  return out;
}

QDataStream& operator>>(QDataStream& in, Media& media) {
  return datastream::read_record(in, media, [&in](Media& read) {
    in >> read.length >> read.video_tracks >> read.audio_tracks;
    // The audio id comes before the video id, as written. Both have the same type, so a swap would
    // exchange them without an error.
    datastream::read_optional(in, read.cur_audio_track_id);
    datastream::read_optional(in, read.cur_video_track_id);
    in >> read.subtitle_tracks;
    datastream::read_optional(in, read.cur_subtitle_track_id);
  });
}
