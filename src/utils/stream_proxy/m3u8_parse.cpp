/*
 * Turns playlist text into MediaPlaylist or MasterPlaylist values in one pass. read_lines checks
 * the size and header, then hands each later line to a reader's take(), which splits tags, parses
 * their values and stores them. What describes a single segment or variant waits in pending_ until
 * its URI line completes it, while keys and the init map stay in force from segment to segment. A
 * reader serves one text, and its playlist is moved out at the end.
 */
#include "utils/stream_proxy/m3u8.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int MAX_TEXT_BYTES = 16 * 1024 * 1024;
constexpr int MAX_LINE_BYTES = 1024 * 1024;

struct Line {
  bool is_tag = false;
  // Absent when the line cannot be read: too long, or not UTF-8.
  std::optional<QString> text;
};

std::optional<QString> decode_utf8(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  // Invalid sequences decode to replacement characters, which never encode back to the same bytes.
  if (text.toUtf8() != bytes) return std::nullopt;
  return text;
}

// Calls `take(line)` for every non-blank line after the "#EXTM3U" header, trimmed.
template <typename Take>
void read_lines(const QByteArray& text, Take take) {
  if (text.size() > MAX_TEXT_BYTES) throw M3U8Error("Playlist is larger than 16 MiB");
  bool header_seen = false;
  // Steps over a UTF-8 byte order mark, which trimmed() would leave in place and which would make
  // the header comparison fail.
  int start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (start < text.size()) {
    int end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const int length = end - start;
    const int line_start = start;
    // Moved on before any of the continue statements below, so that no skipped line can be read
    // again without end.
    start = end + 1;

    if (length > MAX_LINE_BYTES) {
      if (!header_seen) throw M3U8Error("Not a playlist: no #EXTM3U header");
      // The first raw byte alone tells a tag from a URI, without copying or decoding the long
      // line. The readers need to know which it was: a lost URI costs its segment or variant, a
      // lost tag does not.
      take(Line{text.at(line_start) == '#', std::nullopt});
      continue;
    }
    // Trimming also takes off the CR of a CRLF line end, since the search above splits at LF only.
    const QByteArray bytes = text.mid(line_start, length).trimmed();
    if (bytes.isEmpty()) continue;
    if (!header_seen) {
      if (bytes != "#EXTM3U") throw M3U8Error("Not a playlist: no #EXTM3U header");
      header_seen = true;
      continue;
    }
    take(Line{bytes.startsWith('#'), decode_utf8(bytes)});
  }
  if (!header_seen) throw M3U8Error("Not a playlist: empty text");
}

struct Tag {
  QString name;   // "#EXTINF"
  QString value;  // after the first colon, may be empty
};

Tag split_tag(const QString& line) {
  // Only the first colon splits, so the colons in a time or a URI stay in the value.
  const int colon = line.indexOf(QLatin1Char(':'));
  if (colon < 0) return {line, {}};
  return {line.left(colon), line.mid(colon + 1)};
}

// KEY=VALUE pairs separated by commas; a quoted value may hold commas. Reading stops at the first
// pair that is malformed.
QHash<QString, QString> parse_attributes(const QString& text) {
  // For A=1,B="x,y" the first pass finds the equals sign at 1 and the comma at 3, stores A as 1
  // and goes on at 4. The second finds the quotes at 6 and 10, stores B as x,y with its comma, and
  // ends because no comma follows the closing quote.
  QHash<QString, QString> attributes;
  int i = 0;
  const int n = text.size();
  while (i < n) {
    const int equals = text.indexOf(QLatin1Char('='), i);
    if (equals < 0) break;
    const QString key = text.mid(i, equals - i).trimmed();
    QString value;
    int next;
    if (equals + 1 < n && text.at(equals + 1) == QLatin1Char('"')) {
      const int close = text.indexOf(QLatin1Char('"'), equals + 2);
      if (close < 0) break;
      value = text.mid(equals + 2, close - equals - 2);
      // Searching from behind the closing quote passes over commas inside the value; stray text
      // before the next comma is dropped.
      next = text.indexOf(QLatin1Char(','), close + 1);
    } else {
      next = text.indexOf(QLatin1Char(','), equals + 1);
      value = text.mid(equals + 1, (next < 0 ? n : next) - equals - 1).trimmed();
    }
    // A repeated name replaces the earlier value, so the last one counts.
    attributes.insert(key, value);
    if (next < 0) break;
    i = next + 1;
  }
  return attributes;
}

std::optional<qint64> parse_count(const QString& text) {
  bool ok = false;
  // A number too large for 64 bits clears ok just as letters or an empty text do, so overflow
  // never yields a wrapped count.
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok || value < 0) return std::nullopt;
  return value;
}

// "length" or "length@offset".
std::optional<ByteRange> parse_byte_range(const QString& text) {
  const int at = text.indexOf(QLatin1Char('@'));
  const std::optional<qint64> length = parse_count(at < 0 ? text : text.left(at));
  if (!length) return std::nullopt;
  ByteRange range{*length, std::nullopt};
  if (at >= 0) {
    range.offset = parse_count(text.mid(at + 1));
    // An offset that is present but unreadable voids the whole range: "500@x" gives nothing,
    // whereas "500" gives a length without an offset.
    if (!range.offset) return std::nullopt;
  }
  return range;
}

std::optional<QDateTime> parse_date(const QString& text) {
  // Text with "Z" or an offset keeps that zone. Text with neither comes out as local time, and the
  // change below relabels it without converting: 10:00 stays 10:00, now in UTC.
  QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
  if (!date.isValid()) return std::nullopt;
  // Never the machine's zone: a date without an offset is read as UTC.
  if (date.timeSpec() == Qt::LocalTime) date.setTimeSpec(Qt::UTC);
  return date;
}

QString resolve(const QUrl& base, const QString& uri) { return base.resolved(QUrl(uri)).toString(QUrl::FullyEncoded); }

// An EXT-X-KEY or EXT-X-SESSION-KEY tag; absent for METHOD=NONE and for a key without its method
// or URI.
std::optional<HlsKey> read_key(const QHash<QString, QString>& attributes, const QUrl& base) {
  HlsKey key;
  key.method = attributes.value(QStringLiteral("METHOD"));
  const QString uri = attributes.value(QStringLiteral("URI"));
  if (key.method.isEmpty() || key.method == QLatin1String("NONE") || uri.isEmpty()) return std::nullopt;
  key.uri = resolve(base, uri);
  key.iv = attributes.value(QStringLiteral("IV"));
  // Quoted strings hold no quotes: a malformed format is kept as some other format, never written
  // back as text that reads differently.
  key.key_format = attributes.value(QStringLiteral("KEYFORMAT"));
  key.key_format.remove(QLatin1Char('"'));
  key.key_format_versions = attributes.value(QStringLiteral("KEYFORMATVERSIONS"));
  key.key_format_versions.remove(QLatin1Char('"'));
  return key;
}

// A key replaces the one of its format in force; METHOD=NONE clears them all.
void take_key(std::vector<HlsKey>& keys, const QHash<QString, QString>& attributes, const QUrl& base) {
  const std::optional<HlsKey> key = read_key(attributes, base);
  // read_key returns nothing both for NONE and for an incomplete key, so the method is looked at
  // again: only NONE clears the list, while an incomplete tag leaves the keys in force as they
  // were.
  if (!key) {
    if (attributes.value(QStringLiteral("METHOD")) == QLatin1String("NONE")) keys.clear();
    return;
  }
  // A missing format counts as "identity", so a key that spells it out replaces one that leaves it
  // out.
  const auto format_of = [](const HlsKey& any) {
    return any.key_format.isEmpty() ? QStringLiteral("identity") : any.key_format;
  };
  const auto same_format = [&](const HlsKey& other) { return format_of(other) == format_of(*key); };
  // Removing before appending keeps at most one key per format, the newest last: with keys of
  // formats identity and X in force, a new identity key leaves X, then the new one.
  keys.erase(std::remove_if(keys.begin(), keys.end(), same_format), keys.end());
  keys.push_back(*key);
}

struct Extinf {
  double duration;
  QString title;
};

std::optional<Extinf> parse_extinf(const QString& value) {
  const int comma = value.indexOf(QLatin1Char(','));
  bool ok = false;
  const double duration = (comma < 0 ? value : value.left(comma)).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(duration) || duration < 0) return std::nullopt;
  // Only the first comma separates: "6.5,One, two" gives 6.5 and the title "One, two".
  return Extinf{duration, comma < 0 ? QString() : value.mid(comma + 1)};
}

// Collects segments tag by tag. pending_ and expect_uri_ belong to the next segment and are reset
// after its URI line; map_ and keys_ outlive segments and are copied into each one when it is
// completed.
class MediaReader {
 public:
  explicit MediaReader(const QString& base_url) : base_(base_url) {}

  void take(const Line& line) {
    if (!line.text) {
      // An unreadable URI line loses its segment; an unreadable tag is skipped.
      if (!line.is_tag) forget_segment();
      return;
    }
    if (line.is_tag) take_tag(split_tag(*line.text));
    else take_uri(*line.text);
  }

  MediaPlaylist playlist;

 private:
  void take_tag(const Tag& tag) {
    if (tag.name == QLatin1String("#EXTINF")) {
      if (const std::optional<Extinf> extinf = parse_extinf(tag.value)) {
        pending_.duration = extinf->duration;
        pending_.title = extinf->title;
        // Set only by a readable duration; without it take_uri ignores the URI line, which is how
        // a segment with a bad duration gets dropped.
        expect_uri_ = true;
      }
    } else if (tag.name == QLatin1String("#EXT-X-BYTERANGE")) {
      pending_.byte_range = parse_byte_range(tag.value);
    } else if (tag.name == QLatin1String("#EXT-X-PROGRAM-DATE-TIME")) {
      pending_.date = parse_date(tag.value);
    } else if (tag.name == QLatin1String("#EXT-X-DISCONTINUITY")) {
      pending_.discontinuity = true;
    } else if (tag.name == QLatin1String("#EXT-X-MAP")) {
      take_map(parse_attributes(tag.value));
    } else if (tag.name == QLatin1String("#EXT-X-KEY")) {
      take_key(keys_, parse_attributes(tag.value), base_);
    } else if (tag.name == QLatin1String("#EXT-X-VERSION")) {
      const std::optional<qint64> version = parse_count(tag.value);
      // The range is checked before the cast: 2147483648 fits the 64-bit count but not an int, so
      // such a tag leaves the version unchanged.
      if (version && *version <= std::numeric_limits<int>::max()) playlist.version = static_cast<int>(*version);
    } else if (tag.name == QLatin1String("#EXT-X-PLAYLIST-TYPE")) {
      playlist.playlist_type = tag.value.trimmed();
    } else if (tag.name == QLatin1String("#EXT-X-MEDIA-SEQUENCE")) {
      if (const std::optional<qint64> sequence = parse_count(tag.value)) playlist.media_sequence = sequence;
    } else if (tag.name == QLatin1String("#EXT-X-TARGETDURATION")) {
      if (const std::optional<qint64> duration = parse_count(tag.value)) playlist.target_duration = *duration;
    } else if (tag.name == QLatin1String("#EXT-X-ENDLIST")) {
      playlist.is_endlist = true;
    }
  }

  void take_map(const QHash<QString, QString>& attributes) {
    const QString uri = attributes.value(QStringLiteral("URI"));
    if (uri.isEmpty()) return;
    InitMap map{resolve(base_, uri), std::nullopt};
    if (attributes.contains(QStringLiteral("BYTERANGE"))) {
      map.byte_range = parse_byte_range(attributes.value(QStringLiteral("BYTERANGE")));
      // A map with an unreadable range is ignored as a whole, and the map already in force stays.
      if (!map.byte_range) return;
    }
    map_ = map;
  }

  void take_uri(const QString& uri) {
    if (!expect_uri_) return;
    pending_.uri = resolve(base_, uri);
    // Copies of the current state: a key or map tag further down affects later segments, not those
    // already stored.
    pending_.map = map_;
    pending_.keys = keys_;
    if (!pending_.uri.isEmpty()) playlist.segments.push_back(std::move(pending_));
    // Runs whether or not the segment was stored. It also gives pending_ a defined value again
    // after the move, so no date, range or discontinuity reaches the next segment.
    forget_segment();
  }

  void forget_segment() {
    pending_ = MediaSegment();
    expect_uri_ = false;
  }

  QUrl base_;
  MediaSegment pending_;
  bool expect_uri_ = false;
  std::optional<InitMap> map_;
  std::vector<HlsKey> keys_;
};

// Collects variants, renditions and session keys. Only a variant spans two lines, its tag and then
// its URI, so it alone waits in pending_; the others are complete in their own tag.
class MasterReader {
 public:
  explicit MasterReader(const QString& base_url) : base_(base_url) {}

  void take(const Line& line) {
    if (!line.text) {
      // The variant's URI is lost, so the variant goes too; otherwise the next URI line would be
      // taken for its own.
      if (!line.is_tag) pending_.reset();
      return;
    }
    if (!line.is_tag) {
      take_uri(*line.text);
      return;
    }
    const Tag tag = split_tag(*line.text);
    if (tag.name == QLatin1String("#EXT-X-STREAM-INF")) take_variant(parse_attributes(tag.value));
    else if (tag.name == QLatin1String("#EXT-X-MEDIA")) take_rendition(parse_attributes(tag.value));
    else if (tag.name == QLatin1String("#EXT-X-SESSION-KEY")) take_session_key(parse_attributes(tag.value));
  }

  MasterPlaylist playlist;

 private:
  void take_variant(const QHash<QString, QString>& attributes) {
    VariantStream variant;
    if (attributes.contains(QStringLiteral("BANDWIDTH"))) {
      const std::optional<qint64> bandwidth = parse_count(attributes.value(QStringLiteral("BANDWIDTH")));
      // A missing BANDWIDTH leaves 0 and keeps the variant, but an unreadable one skips the tag.
      if (!bandwidth) return;
      variant.bandwidth = *bandwidth;
    }
    variant.resolution = attributes.value(QStringLiteral("RESOLUTION"));
    variant.audio_group = attributes.value(QStringLiteral("AUDIO"));
    variant.subtitles_group = attributes.value(QStringLiteral("SUBTITLES"));
    variant.codecs = attributes.value(QStringLiteral("CODECS"));
    pending_ = variant;
  }

  void take_rendition(const QHash<QString, QString>& attributes) {
    Rendition rendition;
    rendition.type = attributes.value(QStringLiteral("TYPE"));
    rendition.group_id = attributes.value(QStringLiteral("GROUP-ID"));
    rendition.name = attributes.value(QStringLiteral("NAME"));
    const QString uri = attributes.value(QStringLiteral("URI"));
    // A rendition without a URI keeps an empty one; resolving the empty text would give it the
    // playlist's own address.
    if (!uri.isEmpty()) rendition.uri = resolve(base_, uri);
    rendition.language = attributes.value(QStringLiteral("LANGUAGE"));
    rendition.is_default = attributes.value(QStringLiteral("DEFAULT")) == QLatin1String("YES");
    rendition.is_autoselect = attributes.value(QStringLiteral("AUTOSELECT")) == QLatin1String("YES");
    rendition.is_forced = attributes.value(QStringLiteral("FORCED")) == QLatin1String("YES");
    playlist.renditions.push_back(rendition);
  }

  // Each variant may have keys of its own: every session key is kept.
  void take_session_key(const QHash<QString, QString>& attributes) {
    if (std::optional<HlsKey> key = read_key(attributes, base_)) playlist.session_keys.push_back(std::move(*key));
  }

  void take_uri(const QString& uri) {
    // A URI line with no variant waiting, as in a media playlist, adds nothing. is_master_playlist
    // relies on this to tell the two kinds apart.
    if (!pending_) return;
    pending_->uri = resolve(base_, uri);
    if (!pending_->uri.isEmpty()) playlist.variants.push_back(*pending_);
    pending_.reset();
  }

  QUrl base_;
  std::optional<VariantStream> pending_;
};

}  // namespace

MediaPlaylist parse_media_playlist(const QByteArray& text, const QString& base_url) {
  MediaReader reader(base_url);
  read_lines(text, [&reader](const Line& line) { reader.take(line); });
  // The move is needed because a member of a local object is not moved implicitly on return;
  // without it the segments would be copied.
  return std::move(reader.playlist);
}

MasterPlaylist parse_master_playlist(const QByteArray& text, const QString& base_url) {
  MasterReader reader(base_url);
  read_lines(text, [&reader](const Line& line) { reader.take(line); });
  return std::move(reader.playlist);
}

bool is_master_playlist(const QByteArray& text) {
  try {
    // Only the presence of a variant matters here, not where its URI leads, so no base URL is
    // needed.
    return !parse_master_playlist(text, QString()).variants.empty();
  } catch (const M3U8Error&) { return false; }
}
