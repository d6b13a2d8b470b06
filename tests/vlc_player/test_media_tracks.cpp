/*
 * Checks the texts that describe video, audio and other tracks. codec_info joins the codec name
 * and the known technical values with commas, and info adds language and description to that.
 * Values that are zero or absent are left out, so most cases differ in a single missing item.
 * Frame rates go through format_fps, which is also tested alone.
 */
#include "vlc_player/media_tracks.h"

#include <gtest/gtest.h>

namespace {

// Language and description stay absent, so info and codec_info differ only when a test sets them.
VideoTrack video_track(int width, int height, std::optional<double> fps, int bitrate) {
  VideoTrack track;
  track.codec = "H264 - MPEG-4 AVC (part 10)";
  track.video_dimensions = QSize(width, height);
  track.fps = fps;
  track.bitrate = bitrate;
  return track;
}

AudioTrack audio_track(int channels, int rate, int bitrate) {
  AudioTrack track;
  track.codec = "MPEG AAC Audio";
  track.channels = channels;
  track.rate = rate;
  track.bitrate = bitrate;
  return track;
}

}  // namespace

TEST(VideoTrack, InfoOfAFullyDescribedTrack) {
  // The bitrate is divided by 1024 and cut, not rounded: 5000000 / 1024 is 4882.8 and shows as
  // 4882 kbps.
  VideoTrack track = video_track(1920, 1080, 25.0, 5000000);
  track.language = "eng";
  EXPECT_EQ(track.info(), "H264 - MPEG-4 AVC (part 10), 1920x1080, 25.0 FPS, 4882 kbps, eng");
}

struct VideoInfoCase {
  // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
  // underscores.
  const char* label;
  VideoTrack track;
  QString expected;
};

class VideoCodecInfo : public ::testing::TestWithParam<VideoInfoCase> {};

TEST_P(VideoCodecInfo, ListsOnlyKnownItems) { EXPECT_EQ(GetParam().track.codec_info(), GetParam().expected); }

// The size needs both sides, so a single zero drops it whole. A frame rate of 0 counts as unknown,
// like an absent one. The bitrate is tested before it is divided: 0 is left out, while 1023 is
// known and shows as "0 kbps". 30000 / 1001 is 29.97003, which three decimals turn into 29.97.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoCodecInfo,
    ::testing::Values(
        VideoInfoCase{"width_zero", video_track(0, 1080, 30.0, 0), "H264 - MPEG-4 AVC (part 10), 30.0 FPS"},
        VideoInfoCase{"height_zero", video_track(1920, 0, std::nullopt, 0), "H264 - MPEG-4 AVC (part 10)"},
        VideoInfoCase{"no_fps", video_track(640, 360, std::nullopt, 2048),
                      "H264 - MPEG-4 AVC (part 10), 640x360, 2 kbps"},
        VideoInfoCase{"zero_fps", video_track(640, 360, 0.0, 0), "H264 - MPEG-4 AVC (part 10), 640x360"},
        VideoInfoCase{"ntsc_fps", video_track(640, 360, 29.97, 0), "H264 - MPEG-4 AVC (part 10), 640x360, 29.97 FPS"},
        VideoInfoCase{"film_fps", video_track(640, 360, 23.976, 0), "H264 - MPEG-4 AVC (part 10), 640x360, 23.976 FPS"},
        VideoInfoCase{"fps_rounded_to_three", video_track(640, 360, 30000.0 / 1001, 0),
                      "H264 - MPEG-4 AVC (part 10), 640x360, 29.97 FPS"},
        VideoInfoCase{"bitrate_below_one_kbps", video_track(640, 360, std::nullopt, 1023),
                      "H264 - MPEG-4 AVC (part 10), 640x360, 0 kbps"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioTrack, CodecInfoWithoutBitrate) {
  // The sample rate is divided by 1000 and cut, so 44100 shows as 44 kHz, whereas bitrates are
  // divided by 1024.
  EXPECT_EQ(audio_track(2, 44100, 0).codec_info(), "MPEG AAC Audio, 2 ch, 44 kHz");
}

TEST(AudioTrack, CodecInfoOmitsUnknownItems) {
  EXPECT_EQ(audio_track(0, 0, 0).codec_info(), "MPEG AAC Audio");
  EXPECT_EQ(audio_track(6, 0, 393216).codec_info(), "MPEG AAC Audio, 6 ch, 384 kbps");
  // As with the bitrate, a value that is known but below one unit is shown as 0 and not dropped.
  EXPECT_EQ(audio_track(0, 999, 0).codec_info(), "MPEG AAC Audio, 0 kHz");
}

// The texts are optional so that an absent one can be told from an empty one, which give different
// results.
struct LabelCase {
  const char* label;
  std::optional<QString> language;
  std::optional<QString> description;
  QString expected;
};

class TrackInfo : public ::testing::TestWithParam<LabelCase> {};

// The info of every kind builds on its own codec info.
TEST_P(TrackInfo, AddsLanguageAndDescription) {
  AudioTrack track = audio_track(2, 48000, 131072);
  track.language = GetParam().language;
  track.description = GetParam().description;
  EXPECT_EQ(track.info(), "MPEG AAC Audio, 2 ch, 48 kHz, 128 kbps" + GetParam().expected);
  // The plain base track must add the same ending as the audio track; only the part before it
  // differs.
  MediaTrack common;
  common.codec = "Opus";
  common.language = GetParam().language;
  common.description = GetParam().description;
  EXPECT_EQ(common.info(), "Opus" + GetParam().expected);
}

// With both texts the description goes in brackets, and alone it takes the language's place. Only
// absent texts are left out: two empty ones still give the separator, a space and empty brackets,
// hence the double space in ",  ()".
INSTANTIATE_TEST_SUITE_P(Cases, TrackInfo,
                         ::testing::Values(LabelCase{"both", QString("en"), QString("Commentary"), ", en (Commentary)"},
                                           LabelCase{"language", QString("de"), std::nullopt, ", de"},
                                           LabelCase{"description", std::nullopt, QString("Stereo"), ", Stereo"},
                                           LabelCase{"none", std::nullopt, std::nullopt, ""},
                                           LabelCase{"empty_texts", QString(""), QString(""), ",  ()"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MediaTrack, CommonCodecInfoHasTheBitrate) {
  MediaTrack track;
  track.codec = "Opus";
  track.bitrate = 100000;
  // 100000 / 1024 is 97.7, cut to 97.
  EXPECT_EQ(track.codec_info(), "Opus, 97 kbps");
}

// Code that asks whether a track is chosen must treat both "absent" and -1 as no. Other negative
// ids are not covered, as the check with -2 shows.
TEST(NoTrack, HoldsAbsentAndDisabled) {
  EXPECT_EQ(DISABLED_TRACK, -1);
  EXPECT_TRUE(NO_TRACK.contains(std::nullopt));
  EXPECT_TRUE(NO_TRACK.contains(-1));
  EXPECT_FALSE(NO_TRACK.contains(0));
  EXPECT_FALSE(NO_TRACK.contains(-2));
}

// The value is rounded to three decimals first, and trailing zeros are removed afterwards, down to
// one digit. So 59.9401 becomes 59.940 and then 59.94, and 119.9999 rounds up to 120.000 and then
// shows as 120.0.
TEST(FormatFps, FractionDigitsAfterRounding) {
  EXPECT_EQ(format_fps(25), "25.0");
  EXPECT_EQ(format_fps(29.97), "29.97");
  EXPECT_EQ(format_fps(23.976), "23.976");
  EXPECT_EQ(format_fps(59.9401), "59.94");
  EXPECT_EQ(format_fps(0.5), "0.5");
  EXPECT_EQ(format_fps(119.9999), "120.0");
}
