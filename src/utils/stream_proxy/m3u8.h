#pragma once

// HLS (M3U8) playlists: reading media and master playlists, writing media playlists back out,
// and the master playlist that pairs a video playlist with one audio playlist. Pure functions,
// safe from any number of threads at once.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

struct ByteRange {
  qint64 length = 0;
  std::optional<qint64> offset;

  bool operator==(const ByteRange& other) const { return length == other.length && offset == other.offset; }
  bool operator!=(const ByteRange& other) const { return !(*this == other); }
};

struct InitMap {
  QString uri;
  std::optional<ByteRange> byte_range;

  bool operator==(const InitMap& other) const { return uri == other.uri && byte_range == other.byte_range; }
  bool operator!=(const InitMap& other) const { return !(*this == other); }
};

// An EXT-X-KEY (or EXT-X-SESSION-KEY) tag: how the segments after it are encrypted. Its URI is a
// secret of the stream: never to be logged.
struct HlsKey {
  QString method;               // "AES-128", "SAMPLE-AES", ...; never "NONE"
  QString uri;                  // absolute
  QString iv;                   // as given ("0x" and hexadecimal digits); empty when none
  QString key_format;           // empty when none, which means "identity"
  QString key_format_versions;  // empty when none

  bool operator==(const HlsKey& other) const {
    return method == other.method && uri == other.uri && iv == other.iv && key_format == other.key_format &&
           key_format_versions == other.key_format_versions;
  }
  bool operator!=(const HlsKey& other) const { return !(*this == other); }
};

struct MediaSegment {
  QString uri;                    // absolute (resolved against the base URL)
  double duration = 0;            // seconds
  QString title;                  // text after the duration's comma, may be empty
  std::optional<QDateTime> date;  // with its own UTC offset kept; a date without one is UTC
  bool discontinuity = false;
  std::optional<ByteRange> byte_range;
  std::optional<InitMap> map;  // the map in force for this segment (absolute URI)
  std::vector<HlsKey> keys;    // the keys in force, at most one per key format; empty when clear
};

struct MediaPlaylist {
  std::optional<int> version;
  QString playlist_type;  // "VOD", "EVENT" or empty
  std::optional<qint64> media_sequence;
  qint64 target_duration = 0;
  bool is_endlist = false;
  std::vector<MediaSegment> segments;
};

struct VariantStream {
  QString uri;
  qint64 bandwidth = 0;
  QString resolution;
  QString audio_group;
  QString subtitles_group;
  QString codecs;
};

struct Rendition {
  QString type;
  QString group_id;
  QString name;
  QString uri;  // absolute; empty when the rendition has none
  QString language;
  bool is_default = false;
  bool is_autoselect = false;
  bool is_forced = false;
};

struct MasterPlaylist {
  std::vector<VariantStream> variants;
  std::vector<Rendition> renditions;
  std::vector<HlsKey> session_keys;
};

// Text that is no playlist.
class M3U8Error : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Segments kept when a live playlist is written out.
inline constexpr int LIVESTREAM_EDGE = 16;

// Both parsers throw M3U8Error for text that is no playlist: over 16 MiB, or whose first non-blank
// line is not "#EXTM3U". Relative URIs resolve against `base_url`. Unknown tags are ignored; a tag
// whose value cannot be read (a bad or overflowing number, a date that is none), a line over 1 MiB
// and a line that is not UTF-8 are skipped, and a segment whose duration or URI line is skipped
// is dropped.
MediaPlaylist parse_media_playlist(const QByteArray& text, const QString& base_url);
MasterPlaylist parse_master_playlist(const QByteArray& text, const QString& base_url);
// A playlist with at least one variant stream; never throws.
bool is_master_playlist(const QByteArray& text);

// Lines joined by LF, none after the last. A live playlist (media sequence present and not zero)
// keeps its last LIVESTREAM_EDGE segments and the sequence number of the first one kept. A
// duration is the shortest decimal text that reads back to the same number, always with a point
// ("6.0", "5.005"); dates are written to whole seconds with "Z" or their "+HH:MM" offset.
QString write_media_playlist(const MediaPlaylist& playlist);

// Parses the media playlist at `playlist_url`, passes every segment and map URI (absolute) through
// `local_url` and every key URI through `local_key_url`, and writes the result. Keys of a format
// other than "identity" are left out: no player here can use them. Throws M3U8Error as the parser
// does, and UnplayableEncryption when a segment needs a method no player here decrypts.
QString rewrite_media_playlist(const QByteArray& text, const QString& playlist_url,
                               const std::function<QString(const QString& absolute_uri)>& local_url,
                               const std::function<QString(const QString& absolute_uri)>& local_key_url);

// A master playlist offering one variant of `master` (the one whose URI is `variant_uri`, written as
// `local_variant_url`) with every audio and subtitle rendition of its groups, each rendition's URI
// passed through `local_url`; absent when the master has no such variant. Lines joined by LF.
std::optional<QString> write_rendition_master(const MasterPlaylist& master, const QString& variant_uri,
                                              const std::function<QString(const Rendition& rendition)>& local_url,
                                              const QString& local_variant_url);

// A master playlist offering one video playlist with one audio rendition.
QString write_muxed_master(const QString& audio_name, const QString& audio_url, const QString& video_url);
