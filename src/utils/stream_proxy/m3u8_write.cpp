/*
 * Parses an upstream HLS media playlist, points its URIs at other addresses and writes it out as
 * text again. rewrite_media_playlist does this in order: parse, reject through require_playable,
 * swap the segment, map and key URIs in place through the caller's callbacks, then hand the result
 * to write_media_playlist. The writer walks the segments once and remembers the keys and the map
 * line it wrote last, so that those lines appear again only when they change. write_muxed_master
 * stands apart and builds a small master playlist that pairs one video URL with one audio URL.
 */
#include "utils/stream_proxy/m3u8.h"

#include "utils/stream_proxy/m3u8_keys.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The shortest text that reads back as the same number, without an exponent. A whole number gets a
// fraction too: 6 becomes "6.0", while 5.005 stays "5.005".
QString duration_text(double seconds) {
  QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.'))) text += QLatin1String(".0");
  return text;
}

// The length comes first: 500 bytes from offset 1000 give "500@1000". An offset of 0 is written
// like an absent one, as "500".
QString byte_range_text(const ByteRange& range) {
  QString text = QString::number(range.length);
  if (range.offset.value_or(0) != 0) text += QLatin1Char('@') + QString::number(*range.offset);
  return text;
}

QString date_text(const QDateTime& date) {
  // The text shows the wall time at the date's own offset, so the UTC time is shifted by that
  // offset before it is formatted.
  const int offset = date.offsetFromUtc();
  // Fractions of a second are dropped, not rounded.
  QString text = date.toUTC().addSecs(offset).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (offset == 0) return text + QLatin1Char('Z');
  // The sign is taken off before the division, so hours and minutes both stay positive: -12600
  // seconds are 210 minutes and give "-03:30".
  const int minutes = std::abs(offset) / 60;
  return text + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
         QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString map_line(const InitMap& map) {
  QString line = QStringLiteral("#EXT-X-MAP:URI=\"%1\"").arg(map.uri);
  if (map.byte_range) line += QStringLiteral(",BYTERANGE=\"%1\"").arg(byte_range_text(*map.byte_range));
  return line;
}

QString key_line(const HlsKey& key) {
  // Both places are filled in one call, so a "%2" inside the first value is not taken for a
  // placeholder.
  QString line = QStringLiteral("#EXT-X-KEY:METHOD=%1,URI=\"%2\"").arg(key.method, key.uri);
  if (!key.iv.isEmpty()) line += QStringLiteral(",IV=") + key.iv;
  if (!key.key_format.isEmpty()) line += QStringLiteral(",KEYFORMAT=\"%1\"").arg(key.key_format);
  if (!key.key_format_versions.isEmpty())
    line += QStringLiteral(",KEYFORMATVERSIONS=\"%1\"").arg(key.key_format_versions);
  return line;
}

// The key lines that put `keys` in force after `written`: all of them on a change, NONE when
// encryption stops.
QStringList key_lines(const std::vector<HlsKey>& keys, const std::vector<HlsKey>& written) {
  // Two empty lists are equal as well, so a playlist that is clear from the start gets no key line
  // at all.
  if (keys == written) return {};
  if (keys.empty()) return {QStringLiteral("#EXT-X-KEY:METHOD=NONE")};
  QStringList lines;
  // Several keys can be in force together, one for each key format, so a change to one of them
  // writes the whole set again.
  for (const HlsKey& key : keys) lines << key_line(key);
  return lines;
}

qint64 saturating_add(qint64 a, qint64 b) {
  qint64 sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

// Only the identity AES-128 key stays, fetched through `local_url` like the segments.
void rewrite_keys(std::vector<HlsKey>& keys, const std::function<QString(const QString&)>& local_url) {
  const HlsKey* usable = identity_aes128_key(keys);
  if (!usable) {
    keys.clear();
    return;
  }
  // The key is copied before the last line replaces the list it was picked from.
  HlsKey key = *usable;
  key.uri = local_url(key.uri);
  keys = {key};
}

}  // namespace

QString write_media_playlist(const MediaPlaylist& playlist) {
  QStringList lines{QStringLiteral("#EXTM3U")};
  if (playlist.version) lines << QStringLiteral("#EXT-X-VERSION:") + QString::number(*playlist.version);
  if (!playlist.playlist_type.isEmpty()) lines << QStringLiteral("#EXT-X-PLAYLIST-TYPE:") + playlist.playlist_type;

  // A missing media sequence counts as 0, and then the whole list is written without the tag,
  // whose default is 0.
  const bool is_live = playlist.media_sequence.value_or(0) != 0;
  const qint64 count = static_cast<qint64>(playlist.segments.size());
  // A live playlist keeps its last LIVESTREAM_EDGE segments. The sequence number must grow by the
  // number skipped, since it names the first segment listed: sequence 100 with 4 skipped is
  // written as 104.
  const qint64 skipped = is_live ? std::max<qint64>(0, count - LIVESTREAM_EDGE) : 0;
  if (is_live)
    lines << QStringLiteral("#EXT-X-MEDIA-SEQUENCE:") +
                 QString::number(saturating_add(*playlist.media_sequence, skipped));
  lines << QStringLiteral("#EXT-X-TARGETDURATION:") + QString::number(playlist.target_duration);

  // Maps are compared as written: an offset of 0 and none are the same map.
  QString last_map_line;
  std::vector<HlsKey> written_keys;
  for (auto segment = playlist.segments.begin() + skipped; segment != playlist.segments.end(); ++segment) {
    if (segment->date) lines << QStringLiteral("#EXT-X-PROGRAM-DATE-TIME:") + date_text(*segment->date);
    if (segment->discontinuity) lines << QStringLiteral("#EXT-X-DISCONTINUITY");
    // Key lines go before the map line, because a key also applies to the map sections declared
    // after it.
    lines << key_lines(segment->keys, written_keys);
    written_keys = segment->keys;
    if (segment->byte_range) lines << QStringLiteral("#EXT-X-BYTERANGE:") + byte_range_text(*segment->byte_range);
    if (segment->map) {
      const QString line = map_line(*segment->map);
      if (line != last_map_line) lines << line;
      last_map_line = line;
    }
    lines << QStringLiteral("#EXTINF:") + duration_text(segment->duration) + QLatin1Char(',') + segment->title;
    lines << segment->uri;
  }
  if (playlist.is_endlist) lines << QStringLiteral("#EXT-X-ENDLIST");
  return lines.join(QLatin1Char('\n'));
}

QString rewrite_media_playlist(const QByteArray& text, const QString& playlist_url,
                               const std::function<QString(const QString& absolute_uri)>& local_url,
                               const std::function<QString(const QString& absolute_uri)>& local_key_url) {
  // Relative URIs are relative to the playlist's folder.
  const QString base = playlist_url.left(playlist_url.lastIndexOf(QLatin1Char('/')) + 1);
  MediaPlaylist playlist = parse_media_playlist(text, base);
  // This throws before any callback runs, so a rejected playlist gets no local URLs.
  require_playable(playlist);
  for (MediaSegment& segment : playlist.segments) {
    segment.uri = local_url(segment.uri);
    if (segment.map) segment.map->uri = local_url(segment.map->uri);
    rewrite_keys(segment.keys, local_key_url);
  }
  return write_media_playlist(playlist);
}

QString write_muxed_master(const QString& audio_name, const QString& audio_url, const QString& video_url) {
  return QStringList{
      QStringLiteral("#EXTM3U"),
      QStringLiteral("#EXT-X-INDEPENDENT-SEGMENTS"),
      QStringLiteral("#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"audio\",NAME=\"%1\",DEFAULT=YES,URI=\"%2\"")
          .arg(audio_name, audio_url),
      QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=0,AUDIO=\"audio\""),
      video_url,
  }
      .join(QLatin1Char('\n'));
}
