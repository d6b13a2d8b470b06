/*
 * Supplies two sorts of input: filled-in records that must survive encoding whole, and byte
 * strings put together field by field that the decoder must refuse. Wire appends big-endian
 * numbers and length-prefixed texts without checking that they fit together, and malformed_cases
 * chains its calls to depart from the format at a chosen point. A case holds only bytes and a
 * flag; whoever decodes it opens the pipe end when the flag is set. The free functions are inline
 * so that several source files can include them.
 */
#pragma once

// Sample records and hand-made wire bytes shared by the message tests.
#include "multiprocess/channel.h"
#include "multiprocess/message_codec.h"
#include "params/enums.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>
#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

namespace test_messages {

namespace codec = message_codec;

// Each track map holds one filled track and one left at its defaults, so set and unset fields both
// have to survive the trip.
inline Media media_with_tracks() {
  Media media;
  media.length = 3723000;
  VideoTrack video;
  video.codec = QString::fromUtf8("H264 \u2013 MPEG-4 AVC");
  video.bitrate = 5000000;
  video.language = "eng";
  video.video_dimensions = QSize(1920, 1080);
  video.fps = 29.97;
  // Tracks are keyed by id, not by position: 4 goes in before 0 and the ids between are missing.
  media.video_tracks.insert(4, video);
  media.video_tracks.insert(0, VideoTrack());
  AudioTrack audio;
  audio.codec = "Opus";
  audio.description = "Kommentar";
  audio.channels = 6;
  audio.rate = 48000;
  media.audio_tracks.insert(1, audio);
  media.audio_tracks.insert(2, AudioTrack());
  media.cur_audio_track_id = 1;
  // The current video track is the marker for a disabled one, while the current audio track is a
  // key inserted above.
  media.cur_video_track_id = DISABLED_TRACK;
  return media;
}

inline MediaInput full_input() {
  // The escaped character must stay escaped in the address, while the title below holds the same
  // character as real text.
  Video video = Video::from_uri("https://example.com/live/stream.m3u8?token=%C3%A9");
  video.title = QString::fromUtf8("Caf\u00e9");
  video.loop_start = 1000;
  video.loop_end = 50000;
  video.audio_track_id = 2;
  video.audio_channel_mode = AudioChannelMode::RSTEREO;
  MediaInput input("http://127.0.0.1:8080/stream/abc", true, true, QSize(1280, 720), video);
  input.length = 99000;
  input.set_initial_time(7000);
  return input;
}

// Hand-made wire bytes, for messages no encoder writes.
class Wire {
 public:
  // The calls return the object itself, so a message is written as one chain in wire order.
  Wire& u8(quint8 value) { return put(value); }
  Wire& tag(codec::Tag value) { return put(quint8(value)); }
  Wire& u32(quint32 value) { return put(value); }
  Wire& i32(qint32 value) { return put(value); }
  // The length counts bytes, not characters: text("m") writes 00 00 00 01 6d.
  Wire& text(const QByteArray& data) { return put(quint32(data.size())).raw(data); }
  // Adds no length, so a case can announce more than follows, as u32(1000).raw("abc") does.
  Wire& raw(const QByteArray& data) {
    bytes_.append(data);
    return *this;
  }
  // A message named "m" with `count` arguments to follow.
  static Wire message(quint32 count) {
    // The count is written as given and never compared with what follows, so message(2) with one
    // argument is a message that ends too early.
    Wire wire;
    wire.text("m").u32(count);
    return wire;
  }
  // A reference into the object, so it must be copied before a temporary Wire goes away. The cases
  // below copy it within the same statement.
  const QByteArray& bytes() const { return bytes_; }

 private:
  template <class T>
  Wire& put(T value) {
    // The width on the wire is that of T, which is why the callers fix the type first: i32(5) is
    // the four bytes 00 00 00 05, half of an int64.
    const T big_endian = qToBigEndian(value);
    bytes_.append(reinterpret_cast<const char*>(&big_endian), sizeof(T));
    return *this;
  }
  QByteArray bytes_;
};

inline QByteArray record_bytes(const Media& media) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The version must match the one the decoder reads with; otherwise the record would be refused
  // for that and not for the bytes added after it.
  out.setVersion(QDataStream::Qt_5_15);
  out << media;
  return bytes;
}

struct MalformedCase {
  const char* label;
  QByteArray bytes;
  // The datagram carries one end that is a pipe, not a channel.
  bool with_pipe_end = false;
};

inline std::vector<MalformedCase> malformed_cases() {
  using codec::Tag;
  // The ids come from the codec, so these cases still name the intended enumerations if the
  // numbering changes.
  const int mode_id = codec::enum_id(qMetaTypeId<AudioChannelMode>());
  const int aspect_id = codec::enum_id(qMetaTypeId<VideoAspect>());
  Wire too_deep = Wire::message(1);
  // Each turn opens a map with one entry under "k" whose value is the next map, one level more
  // than allowed. The absent value after the loop completes the innermost entry, leaving the depth
  // as the only thing wrong.
  for (int depth = 0; depth <= codec::MAX_MAP_DEPTH; ++depth) too_deep.tag(Tag::Map).u32(1).text("k");
  too_deep.tag(Tag::Absent);
  // Count and arguments agree here, both one over the limit, so the limit itself has to refuse the
  // message and not a lack of bytes.
  Wire too_many = Wire::message(codec::MAX_ARGS + 1);
  for (int i = 0; i <= codec::MAX_ARGS; ++i) too_many.tag(Tag::Absent);
  return {
      {"empty datagram", {}},
      {"name length past the end", Wire().u32(0xfffffff0).raw("ab").bytes()},
      {"name over the limit", Wire().text(QByteArray(codec::MAX_NAME_BYTES + 1, 'n')).u32(0).bytes()},
      {"argument count past the end", Wire::message(0xffffffff).bytes()},
      {"argument count over the limit", too_many.bytes()},
      {"fewer arguments than counted", Wire::message(2).tag(Tag::Absent).bytes()},
      {"unknown tag", Wire::message(1).u8(99).bytes()},
      {"boolean of 2", Wire::message(1).tag(Tag::Bool).u8(2).bytes()},
      {"truncated int64", Wire::message(1).tag(Tag::Int64).i32(5).bytes()},
      {"truncated size", Wire::message(1).tag(Tag::Size).i32(5).bytes()},
      {"string length past the end", Wire::message(1).tag(Tag::String).u32(1000).raw("abc").bytes()},
      {"huge string length", Wire::message(1).tag(Tag::String).u32(0x7fffffff).bytes()},
      {"unknown enumeration", Wire::message(1).tag(Tag::Enum).u8(200).text("fit").bytes()},
      {"unknown member", Wire::message(1).tag(Tag::Enum).u8(mode_id).text("bogus").bytes()},
      {"member of another enumeration", Wire::message(1).tag(Tag::Enum).u8(aspect_id).text("stereo").bytes()},
      {"record length past the end", Wire::message(1).tag(Tag::Media).u32(5000).raw("0123456789").bytes()},
      {"garbled record", Wire::message(1).tag(Tag::Media).text("\x01\x02\x03\x04\x05\x06\x07\x08").bytes()},
      {"record with bytes left over",
       Wire::message(1).tag(Tag::Media).text(record_bytes(media_with_tracks()) + "xx").bytes()},
      {"garbled input record", Wire::message(1).tag(Tag::MediaInput).text(QByteArray(40, '\xff')).bytes()},
      {"map count past the end", Wire::message(1).tag(Tag::Map).u32(0x7fffffff).bytes()},
      {"map count over the limit", Wire::message(1).tag(Tag::Map).u32(codec::MAX_MAP_ENTRIES + 1).bytes()},
      {"maps nested too deep", too_deep.bytes()},
      {"channel end index out of range", Wire::message(1).tag(Tag::ChannelPair).u8(0).u8(1).bytes()},
      {"channel end that is a pipe", Wire::message(1).tag(Tag::ChannelPair).u8(0).u8(0).bytes(), true},
      {"bytes after the last argument", Wire::message(1).tag(Tag::Absent).raw("x").bytes()},
  };
}

// The read end of a pipe whose writer is closed: an open handle that is no channel.
inline ChannelEnd pipe_end() {
  int fds[2];
  // The function returns a value, so ASSERT cannot be used here.
  EXPECT_EQ(::pipe(fds), 0);
  ::close(fds[1]);
  // The read end stays open and passes to the returned ChannelEnd.
  return ChannelEnd::adopt(fds[0]);
}

}  // namespace test_messages
