/*
 * Decides where playback of an input starts and carries the input through a QDataStream. The
 * chosen start travels in initial_seek_, so whoever reads the input back keeps the same point
 * instead of drawing a new one.
 */
#include "vlc_player/media_input.h"

#include "vlc_player/datastream_helpers.h"

#include <QRandomGenerator>

#include <random>
#include <stdexcept>

MediaInput::MediaInput(QString uri, bool is_live, bool is_audio_only, QSize size, Video video)
    : uri(std::move(uri)), is_live(is_live), is_audio_only(is_audio_only), size(size), video(std::move(video)) {}

qint64 MediaInput::initial_time() {
  if (!initial_seek_) {
    const bool random = !is_live && video.current_position == 0 && video.is_start_random;
    // When random_start throws, nothing is stored, so a later call can still succeed once the
    // length is known.
    initial_seek_ = random ? random_start() : video.current_position;
  }
  return *initial_seek_;
}

qint64 MediaInput::random_start() const {
  if (!length) throw std::runtime_error("Length is not set");
  const qint64 start = video.loop_start.value_or(0);
  // A loop end of 0 counts as unset: with loop_start 5000, loop_end 0 and length 60000 the draw
  // runs from 5000 to 60000.
  const qint64 end = video.loop_end.value_or(0) != 0 ? *video.loop_end : *length;
  // A range that ends before it starts has only its start to offer.
  if (end < start) return start;
  // Both ends can be drawn; equal ends give that one value.
  std::uniform_int_distribution<qint64> draw(start, end);
  return draw(*QRandomGenerator::global());
}

bool MediaInput::operator==(const MediaInput& other) const {
  return uri == other.uri && is_live == other.is_live && is_audio_only == other.is_audio_only && size == other.size &&
         video == other.video && length == other.length && initial_seek_ == other.initial_seek_;
}

QDataStream& operator<<(QDataStream& out, const MediaInput& input) {
  out << input.uri << input.is_live << input.is_audio_only << input.size << input.video;
  datastream::write_optional(out, input.length);
  datastream::write_optional(out, input.initial_seek_);
  return out;
}

QDataStream& operator>>(QDataStream& in, MediaInput& input) {
  return datastream::read_record(in, input, [&in](MediaInput& read) {
    in >> read.uri >> read.is_live >> read.is_audio_only >> read.size >> read.video;
    datastream::read_optional(in, read.length);
    datastream::read_optional(in, read.initial_seek_);
  });
}
