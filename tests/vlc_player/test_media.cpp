/*
 * Checks when a Media counts as live or audio-only, which of its tracks are current, and what
 * makes two of them differ. Most tests take the record from two_kinds() and change one field at a
 * time. The current track ids refer to entries of the two track maps, whose order is part of the
 * value.
 */
#include "vlc_player/media.h"

#include <gtest/gtest.h>

namespace {

VideoTrack video_track(const QString& codec) {
  VideoTrack track;
  track.codec = codec;
  return track;
}

AudioTrack audio_track(const QString& codec) {
  AudioTrack track;
  track.codec = codec;
  return track;
}

Media two_kinds() {
  Media media;
  media.length = 60000;
  media.video_tracks.insert(0, video_track("h264"));
  media.audio_tracks.insert(1, audio_track("aac"));
  media.audio_tracks.insert(2, audio_track("opus"));
  media.cur_video_track_id = 0;
  media.cur_audio_track_id = 2;
  return media;
}

}  // namespace

TEST(Media, LiveWhenLengthIsMinusOne) {
  Media media = two_kinds();
  EXPECT_FALSE(media.is_live());
  media.length = -1;
  EXPECT_TRUE(media.is_live());
  // Zero is a length like others here; -1 alone marks a live source.
  media.length = 0;
  EXPECT_FALSE(media.is_live());
}

TEST(Media, AudioOnlyWithoutVideoTracksOrWithVideoDisabled) {
  Media media = two_kinds();
  EXPECT_FALSE(media.is_audio_only());
  // An unset id is not a disabled track: the media still has video, so it is not audio-only.
  media.cur_video_track_id = std::nullopt;
  EXPECT_FALSE(media.is_audio_only());
  media.cur_video_track_id = DISABLED_TRACK;
  EXPECT_TRUE(media.is_audio_only());
  Media sound = two_kinds();
  sound.video_tracks = {};
  EXPECT_TRUE(sound.is_audio_only());
}

TEST(Media, CurrentTracks) {
  Media media = two_kinds();
  EXPECT_EQ(media.cur_video_track(), video_track("h264"));
  EXPECT_EQ(media.cur_audio_track(), audio_track("opus"));
  media.cur_audio_track_id = DISABLED_TRACK;
  media.cur_video_track_id = std::nullopt;
  EXPECT_FALSE(media.cur_audio_track());
  EXPECT_FALSE(media.cur_video_track());
  // An id the media does not have names no track rather than failing.
  media.cur_audio_track_id = 7;
  EXPECT_FALSE(media.cur_audio_track());
}

// Inserting id 5 again replaces its track but keeps its first place, so the order stays 5, 2 and
// is not sorted by id.
TEST(TrackMap, KeepsTheMediaOrderAndReplacesInPlace) {
  TrackMap<AudioTrack> tracks;
  tracks.insert(5, audio_track("a"));
  tracks.insert(2, audio_track("b"));
  tracks.insert(5, audio_track("c"));
  EXPECT_EQ(tracks.ids(), QList<int>({5, 2}));
  EXPECT_EQ(tracks.value(5), audio_track("c"));
  EXPECT_FALSE(tracks.value(3));
  EXPECT_TRUE(tracks.contains(2));
  EXPECT_EQ(tracks.size(), 2);
  QStringList codecs;
  for (const auto& [id, track] : tracks) codecs << QString::number(id) + track.codec;
  EXPECT_EQ(codecs, QStringList({"5c", "2b"}));
}

// Each variant differs from the base in one respect. The last holds the same audio tracks in the
// opposite order and must still be unequal; a new field of Media needs a variant of its own.
TEST(Media, EqualityCoversEveryField) {
  const Media base = two_kinds();
  std::vector<Media> variants(6, base);
  variants[0].length = 1;
  variants[1].video_tracks.insert(3, video_track("vp9"));
  variants[2].audio_tracks.insert(1, audio_track("mp3"));
  variants[3].cur_audio_track_id = std::nullopt;
  variants[4].cur_video_track_id = DISABLED_TRACK;
  variants[5].audio_tracks = {{2, audio_track("opus")}, {1, audio_track("aac")}};
  for (const Media& variant : variants) EXPECT_NE(base, variant);
  EXPECT_EQ(base, two_kinds());
}
