// The records that travel in command messages between processes: every field survives, and a
// truncated or garbled message fails through the stream's status without touching the target.
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Writes the record alone, with no header, in the default stream version, which decode uses as
// well.
template <class T>
QByteArray encode(const T& record) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << record;
  return bytes;
}

// A failed read shows only in the returned status, so callers have to check it before they trust
// the target.
template <class T>
QDataStream::Status decode(const QByteArray& bytes, T& target) {
  QDataStream in(bytes);
  in >> target;
  return in.status();
}

VideoTrack full_video_track() {
  VideoTrack track;
  // The dash lies outside ASCII, so a text sent in a narrower encoding would not survive the trip.
  track.codec = QString::fromUtf8("H264 \u2013 MPEG-4 AVC");
  track.bitrate = 5000000;
  track.language = "eng";
  track.description = "Main";
  track.video_dimensions = QSize(1920, 1080);
  track.fps = 29.97;
  return track;
}

AudioTrack full_audio_track() {
  AudioTrack track;
  track.codec = "Opus";
  track.bitrate = 131072;
  track.language = "deu";
  track.description = "Kommentar";
  track.channels = 6;
  track.rate = 48000;
  return track;
}

// Id 4 goes in before id 0, so a container that sorted its ids on the way would be noticed. Empty
// tracks stand beside full ones, which mixes present and absent optional fields in one message.
Media full_media() {
  Media media;
  media.length = 3723000;
  media.video_tracks.insert(4, full_video_track());
  media.video_tracks.insert(0, VideoTrack());
  media.audio_tracks.insert(1, full_audio_track());
  media.audio_tracks.insert(2, AudioTrack());
  media.cur_audio_track_id = 1;
  media.cur_video_track_id = DISABLED_TRACK;
  return media;
}

Media bare_media() {
  Media media;
  media.length = -1;
  return media;
}

MediaInput full_input() {
  // The percent escapes must come back as they were written, since a URL decoded on the way would
  // no longer compare equal.
  Video video = Video::from_uri("https://example.com/live/stream.m3u8?token=%C3%A9");
  video.title = QString::fromUtf8("Caf\u00e9");
  video.color = QColor(87, 36, 194);
  video.current_position = 42000;
  video.loop_start = 1000;
  video.loop_end = 50000;
  video.is_start_random = true;
  video.rate = 1.5;
  video.volume = 0.35;
  video.audio_track_id = 2;
  video.video_track_id = DISABLED_TRACK;
  // A fixed id makes two calls give equal records. The tests rely on it when they build the record
  // again for a comparison.
  video.id = QUuid("{6f1c9a52-1b7e-4f0a-9d3c-2a5b8e7f4c10}");
  MediaInput input("http://127.0.0.1:8080/stream/abc", true, true, QSize(1280, 720), video);
  input.length = 99000;
  input.set_initial_time(7000);
  return input;
}

MediaInput bare_input() {
  Video video = Video::from_uri("https://example.com/a.mp4");
  video.id = QUuid("{0b7d4e21-8c3f-4a6e-b1d2-7e9f0a3c5b84}");
  return MediaInput("https://example.com/a.mp4", false, false, QSize(), video);
}

// Every strict prefix of an encoded record runs out of data somewhere while being read.
template <class T>
void expect_every_truncation_fails(const T& record, const T& untouched) {
  const QByteArray bytes = encode(record);
  for (int length = 0; length < bytes.size(); ++length) {
    // A fresh copy for each length, so damage done by one prefix cannot hide or cause a failure at
    // the next.
    T target = untouched;
    EXPECT_NE(decode(bytes.left(length), target), QDataStream::Ok) << "prefix of " << length << " bytes";
    EXPECT_EQ(target, untouched) << "prefix of " << length << " bytes";
  }
}

// Random bytes may happen to decode, but must never crash or leave a half-read record.
template <class T>
void expect_garbage_is_safe(const T& untouched) {
  // The fixed seed gives the same bytes in each run, so the round named in a failure can be
  // repeated.
  QRandomGenerator random(1234);
  for (int round = 0; round < 300; ++round) {
    // The upper bound is exclusive, so a message has between 1 and 199 bytes.
    QByteArray bytes(int(random.bounded(1, 200)), '\0');
    for (char& byte : bytes) byte = char(random.bounded(256));
    T target = untouched;
    // When the bytes happen to decode, the target may rightly hold anything, so it is compared
    // only after a failure.
    if (decode(bytes, target) != QDataStream::Ok) { EXPECT_EQ(target, untouched) << "round " << round; }
  }
}

}  // namespace

// The type parameter is not the record itself but one of the structs below, whose full() and
// bare() supply the records.
template <class T>
class RecordDataStream : public ::testing::Test {};

// Each case: records whose optional fields are all present, all absent, and a third target.
struct VideoTrackRecords {
  static VideoTrack full() { return full_video_track(); }
  static VideoTrack bare() { return VideoTrack(); }
};
struct AudioTrackRecords {
  static AudioTrack full() { return full_audio_track(); }
  static AudioTrack bare() { return AudioTrack(); }
};
struct MediaRecords {
  static Media full() { return full_media(); }
  static Media bare() { return bare_media(); }
};
struct MediaInputRecords {
  static MediaInput full() { return full_input(); }
  static MediaInput bare() { return bare_input(); }
};

using RecordKinds = ::testing::Types<VideoTrackRecords, AudioTrackRecords, MediaRecords, MediaInputRecords>;
TYPED_TEST_SUITE(RecordDataStream, RecordKinds);

TYPED_TEST(RecordDataStream, RoundTripKeepsEveryField) {
  for (const auto& record : {TypeParam::full(), TypeParam::bare()}) {
    // The target begins as the other record. Decoding a bare record over a full one then shows
    // whether absent optional fields are cleared and not merely skipped.
    auto target = TypeParam::full() == record ? TypeParam::bare() : TypeParam::full();
    ASSERT_NE(target, record);
    EXPECT_EQ(decode(encode(record), target), QDataStream::Ok);
    EXPECT_EQ(target, record);
  }
}

TYPED_TEST(RecordDataStream, TruncatedMessagesFail) {
  // Both directions are needed: a field written too early shows only where the target held
  // something different before.
  expect_every_truncation_fails(TypeParam::full(), TypeParam::bare());
  expect_every_truncation_fails(TypeParam::bare(), TypeParam::full());
}

TYPED_TEST(RecordDataStream, GarbageNeverCorruptsTheTarget) { expect_garbage_is_safe(TypeParam::full()); }

TEST(RecordDataStream, RoundTripKeepsTrackOrderAndOptionalTracks) {
  Media media = full_media();
  Media read;
  ASSERT_EQ(decode(encode(media), read), QDataStream::Ok);
  EXPECT_EQ(read.video_tracks.ids(), QList<int>({4, 0}));
  EXPECT_EQ(read.cur_video_track_id, DISABLED_TRACK);
  // The video tracks are still listed, but the current one is disabled, and that alone makes the
  // media count as audio only.
  EXPECT_TRUE(read.is_audio_only());
  EXPECT_EQ(read.cur_audio_track()->info(), "Opus, 6 ch, 48 kHz, 128 kbps, deu (Kommentar)");
}

TEST(RecordDataStream, InputKeepsTheDecidedInitialTime) {
  MediaInput input = bare_input();
  input.video.is_start_random = true;
  input.length = 100000;
  // The draw happens once, before the first hop. A receiver that lost the value would draw again
  // from 0 to 100000 and almost surely get another start.
  const qint64 start = input.initial_time();
  for (int hop = 0; hop < 3; ++hop) {
    MediaInput received;
    ASSERT_EQ(decode(encode(input), received), QDataStream::Ok);
    input = received;
  }
  EXPECT_EQ(input.initial_time(), start);
}

TEST(RecordDataStream, NegativeTrackCountIsCorrupt) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // A media begins with its length, followed by the number of entries in its first track list,
  // here -1.
  out << qint64(1000) << qint32(-1);
  Media target = full_media();
  EXPECT_EQ(decode(bytes, target), QDataStream::ReadCorruptData);
  EXPECT_EQ(target, full_media());
}

TEST(RecordDataStream, HugeTrackCountRunsPastTheEnd) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The count promises 2147483647 tracks, but only one id and track follow. Reading has to stop at
  // the missing second entry and report the end of the data. Reserving room for the whole count
  // beforehand would ask for a huge amount of memory.
  out << qint64(1000) << qint32(2147483647) << qint32(0) << full_video_track();
  Media target = full_media();
  EXPECT_EQ(decode(bytes, target), QDataStream::ReadPastEnd);
  EXPECT_EQ(target, full_media());
}

TEST(RecordDataStream, BadVideoInsideAnInputFails) {
  QByteArray bytes = encode(full_input());
  // The URL of the record inside is replaced by one that is no longer a valid video URL.
  const QByteArray url = encode(QString("https://example.com/live/stream.m3u8?token=%C3%A9"));
  const int at = bytes.indexOf(url);
  ASSERT_GE(at, 0);
  bytes.replace(at, url.size(), encode(QString("ftp://example.com/live/stream.m3u8?token=%C3")));
  MediaInput target = bare_input();
  EXPECT_NE(decode(bytes, target), QDataStream::Ok);
  EXPECT_EQ(target, bare_input());
}
