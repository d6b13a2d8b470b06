/*
 * Builds the short texts that describe tracks, and compares and streams the tracks. The texts are
 * lists of items joined by commas, where a number that is zero or a detail that is absent adds no
 * item. In the stream the common fields come first, then those of the kind, and reading has to
 * follow the same order.
 */
#include "vlc_player/media_tracks.h"

#include "vlc_player/datastream_helpers.h"

#include <cmath>

namespace {

QString join_items(const QStringList& items) { return items.join(QStringLiteral(", ")); }

void write_common(QDataStream& out, const MediaTrack& track) {
  // The cast fixes the width in the stream at 32 bits, which read_common relies on.
  out << track.codec << qint32(track.bitrate);
  datastream::write_optional(out, track.language);
  datastream::write_optional(out, track.description);
}

void read_common(QDataStream& in, MediaTrack& track) {
  qint32 bitrate = 0;
  in >> track.codec >> bitrate;
  track.bitrate = bitrate;
  datastream::read_optional(in, track.language);
  datastream::read_optional(in, track.description);
}

}  // namespace

QString MediaTrack::codec_info() const { return join_items(QStringList{codec} + bitrate_items()); }

QString MediaTrack::info() const {
  QStringList items{codec_info()};
  // Brackets are used only when both are present, as in "en (Commentary)"; either one alone stands
  // plain.
  if (language && description) items << QStringLiteral("%1 (%2)").arg(*language, *description);
  else if (language) items << *language;
  else if (description) items << *description;
  return join_items(items);
}

QStringList MediaTrack::bitrate_items() const {
  if (bitrate == 0) return {};
  // Integer division rounds down: 200000 gives 195 kbps.
  return {QStringLiteral("%1 kbps").arg(bitrate / 1024)};
}

bool MediaTrack::same_common_fields(const MediaTrack& other) const {
  return codec == other.codec && bitrate == other.bitrate && language == other.language &&
         description == other.description;
}

QString format_fps(double fps) {
  // Rounds to three decimals; the loop then cuts zeros but keeps one behind the point. So 25 goes
  // from "25.000" to "25.0", 29.97 from "29.970" to "29.97", and 23.976 stays.
  QString text = QString::number(std::round(fps * 1000) / 1000, 'f', 3);
  while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0"))) text.chop(1);
  return text;
}

QString VideoTrack::codec_info() const {
  QStringList items{codec};
  // A size with one side unknown is left out whole.
  if (video_dimensions.width() != 0 && video_dimensions.height() != 0)
    items << QStringLiteral("%1x%2").arg(video_dimensions.width()).arg(video_dimensions.height());
  if (fps && *fps != 0) items << format_fps(*fps) + QStringLiteral(" FPS");
  return join_items(items + bitrate_items());
}

bool VideoTrack::operator==(const VideoTrack& other) const {
  return same_common_fields(other) && video_dimensions == other.video_dimensions && fps == other.fps;
}

QString AudioTrack::codec_info() const {
  QStringList items{codec};
  if (channels != 0) items << QStringLiteral("%1 ch").arg(channels);
  // Whole kilohertz, rounded down: 44100 shows as 44 kHz.
  if (rate != 0) items << QStringLiteral("%1 kHz").arg(rate / 1000);
  return join_items(items + bitrate_items());
}

bool AudioTrack::operator==(const AudioTrack& other) const {
  return same_common_fields(other) && channels == other.channels && rate == other.rate;
}

QDataStream& operator<<(QDataStream& out, const VideoTrack& track) {
  write_common(out, track);
  out << track.video_dimensions;
  datastream::write_optional(out, track.fps);
  return out;
}

QDataStream& operator>>(QDataStream& in, VideoTrack& track) {
  return datastream::read_record(in, track, [&in](VideoTrack& read) {
    read_common(in, read);
    in >> read.video_dimensions;
    datastream::read_optional(in, read.fps);
  });
}

QDataStream& operator<<(QDataStream& out, const AudioTrack& track) {
  write_common(out, track);
  return out << qint32(track.channels) << qint32(track.rate);
}

QDataStream& operator>>(QDataStream& in, AudioTrack& track) {
  return datastream::read_record(in, track, [&in](AudioTrack& read) {
    // Read in the width the writer used, then assigned to the track's own fields.
    qint32 channels = 0, rate = 0;
    read_common(in, read);
    in >> channels >> rate;
    read.channels = channels;
    read.rate = rate;
  });
}

// Nothing follows the common fields for a subtitle track.
QDataStream& operator<<(QDataStream& out, const SubtitleTrack& track) {
  write_common(out, track);
  return out;
}

QDataStream& operator>>(QDataStream& in, SubtitleTrack& track) {
  return datastream::read_record(in, track, [&in](SubtitleTrack& read) { read_common(in, read); });
}
