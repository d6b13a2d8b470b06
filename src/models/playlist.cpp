/*
 * Reads and writes the text form of a playlist: a marker line, a "#P:" record, "#V<n>:" video
 * parameters and plain URI lines. Reading runs from read() through decode_utf8 to parse(), which
 * sorts the lines by prefix, builds the record, joins parameters to URIs by position and then
 * prunes the snapshots. Saving builds the whole text with dumps() and writes it in one atomic
 * step. A broken structure throws PlaylistError, whereas one invalid video is logged and skipped.
 */
#include "models/playlist.h"

#include "models/line_break.h"
#include "models/playlist_record.h"
#include "utils/atomic_file.h"
#include "utils/logging.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QTextCodec>
#include <QVector>

namespace {

// All three begin with '#', so parse() must test the two prefixes before it ignores the remaining
// '#' lines.
const QString MARKER = QStringLiteral("#TESSAMORPH");
const QString RECORD_PREFIX = QStringLiteral("#P:");
const QString VIDEO_PREFIX = QStringLiteral("#V");

#ifdef Q_OS_WIN
const QString LINE_END = QStringLiteral("\r\n");
#else
const QString LINE_END = QStringLiteral("\n");
#endif

PlaylistError format_error(const QString& message) { return PlaylistError(PlaylistError::Kind::FORMAT, message); }

struct Line {
  int number;  // from 1, counting every line of the text
  // Refers into the text given to non_empty_lines, which must outlive the line.
  QStringRef text;
};

// The text's lines stripped of surrounding white space, empty ones dropped.
QVector<Line> non_empty_lines(const QString& text) {
  QVector<Line> lines;
  int number = 1;
  int start = 0;
  const int size = text.size();
  // Runs one step past the last character, so that a final line without a line break is closed
  // too.
  for (int i = 0; i <= size; ++i) {
    if (i < size && !is_line_break(text[i])) continue;
    const QStringRef line = text.midRef(start, i - start).trimmed();
    if (!line.isEmpty()) lines.append({number, line});
    ++number;
    // CR LF counts as one break: in "a\r\n\nb" the line "a" is number 1 and "b" is number 3.
    if (i + 1 < size && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

QJsonObject parse_object(const QStringRef& json, const QString& what) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError)
    throw format_error(QStringLiteral("%1 is not valid JSON: %2").arg(what, error.errorString()));
  if (!doc.isObject()) throw format_error(QStringLiteral("%1 is not a JSON object").arg(what));
  return doc.object();
}

// "#V<index>:<json>" as index and object; an index too large for any list never matches a line.
std::pair<qint64, QJsonObject> parse_video_line(const Line& line) {
  const QString where = QStringLiteral("Video parameters on line %1").arg(line.number);
  // The first colon ends the index; later ones belong to the JSON.
  const int colon = line.text.indexOf(':');
  if (colon < 0) throw format_error(QStringLiteral("%1 have no ':'").arg(where));
  const QStringRef index_text = line.text.mid(VIDEO_PREFIX.size(), colon - VIDEO_PREFIX.size()).trimmed();
  // The digits are checked by hand, which leaves overflow as the only reason for toLongLong to
  // fail. "+2" gives 2; "-1" is accepted here and matches no video in parse().
  const int sign = index_text.startsWith('+') || index_text.startsWith('-') ? 1 : 0;
  bool digits = index_text.size() > sign;
  for (int i = sign; i < index_text.size() && digits; ++i) digits = index_text[i] >= '0' && index_text[i] <= '9';
  if (!digits) throw format_error(QStringLiteral("%1 have an index that is not an integer").arg(where));
  bool ok = false;
  const qint64 index = index_text.toLongLong(&ok);
  // The JSON is parsed even when the index matches nothing, so malformed parameters always reject
  // the playlist.
  return {ok ? index : -1, parse_object(line.text.mid(colon + 1), where)};
}

// A snapshot keeps only the records of videos the playlist still has (a video skipped as its
// file was deleted takes its snapshot records with it).
void drop_unmatched_snapshot_videos(Playlist& playlist, SnapshotDrops& dropped) {
  QSet<QUuid> ids;
  for (const Video& video : playlist.videos) ids.insert(video.id);
  for (auto it = playlist.snapshots.begin(); it != playlist.snapshots.end(); ++it) {
    QList<Video>& videos = it->videos;
    for (auto video = videos.begin(); video != videos.end();) {
      if (ids.contains(video->id)) {
        ++video;
        continue;
      }
      dropped[it.key()].append(
          QStringLiteral("video '%1' is not in the playlist").arg(elide_for_message(video->uri.text())));
      // erase returns the next element, so the iterator advances by itself only when a video is
      // kept.
      video = videos.erase(video);
    }
  }
}

QString decode_utf8(const QByteArray& data) {
  // The header flag keeps a byte-order mark in the text, where it fails the marker check.
  QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
  // 106 is the registered number of UTF-8. Bad bytes would silently become replacement characters,
  // so the counters are checked; remainingChars catches a sequence cut off at the end.
  const QString text = QTextCodec::codecForMib(106)->toUnicode(data.constData(), data.size(), &state);
  if (state.invalidChars > 0 || state.remainingChars > 0)
    throw format_error(QStringLiteral("Playlist is not valid UTF-8 text"));
  return text;
}

}  // namespace

const PlaylistStartupDefaults& playlist_startup_defaults() {
  // Filled on the first call and fixed from then on. run_app makes that call before it creates the
  // player, so later changes of the settings have no effect here.
  static const PlaylistStartupDefaults defaults{GridState(), default_field<bool>("playlist/disable_click_pause"),
                                                default_field<bool>("playlist/disable_wheel_seek")};
  return defaults;
}

// A field added to Playlist counts as a difference only once it is compared here.
bool Playlist::operator==(const Playlist& other) const {
  return grid_state == other.grid_state && window_state == other.window_state && videos == other.videos &&
         snapshots == other.snapshots && seek_sync_mode == other.seek_sync_mode &&
         shuffle_on_load == other.shuffle_on_load && disable_click_pause == other.disable_click_pause &&
         disable_wheel_seek == other.disable_wheel_seek;
}

Playlist Playlist::parse(const QString& text) {
  const QVector<Line> lines = non_empty_lines(text);
  // Blank lines may precede the marker, since they were already dropped.
  if (lines.isEmpty() || lines.first().text != MARKER) throw format_error(PLAYLIST_NOT_VALID);

  const Line* record_line = nullptr;
  QVector<const Line*> video_lines;
  QVector<QStringRef> uris;
  for (const Line& line : lines) {
    if (line.text.startsWith(RECORD_PREFIX)) {
      // The first record counts; further ones are ignored.
      if (!record_line) record_line = &line;
    } else if (line.text.startsWith(VIDEO_PREFIX)) {
      video_lines.append(&line);
    } else if (!line.text.startsWith('#')) {
      // The position in this list is the index that "#V<n>" refers to. Joining waits until the
      // loop is done, so parameters may stand before or after their URI.
      uris.append(line.text);
    }
  }

  Playlist playlist;
  SnapshotDrops dropped;
  // Without a record the playlist keeps its default values.
  if (record_line) {
    const QString where = QStringLiteral("Playlist record on line %1").arg(record_line->number);
    const QJsonObject object = parse_object(record_line->text.mid(RECORD_PREFIX.size()), where);
    try {
      playlist = playlist_from_record_json(object, dropped);
    } catch (const ValidationError& error) {
      throw format_error(QStringLiteral("%1 is not valid: %2").arg(where, error.text()));
    }
  }

  QHash<qint64, QJsonObject> params;
  for (const Line* line : video_lines) {
    auto [index, object] = parse_video_line(*line);
    // An index outside the list is dropped, and of two lines with the same index the later wins.
    if (index >= 0 && index < uris.size()) params.insert(index, std::move(object));
  }

  const Logger log(QStringLiteral("Playlist"));
  // The URI lines alone decide which videos there are, so the list starts empty whatever the
  // record brought.
  playlist.videos.clear();
  playlist.videos.reserve(uris.size());
  for (int n = 0; n < uris.size(); ++n) {
    // A URI without parameters gets an empty object. The URI line also replaces any "uri" key in
    // the parameters.
    QJsonObject object = params.value(n);
    const QString uri = uris[n].toString();
    object.insert(QStringLiteral("uri"), uri);
    try {
      playlist.videos.append(Video::from_json(object));
    } catch (const ValidationError& error) {
      // A skipped video does not shift the others, because n counts URI lines and not the videos
      // added.
      log.error(QStringLiteral("Failed to add video '%1'").arg(elide_for_message(uri)));
      if (log.is_enabled_for(log_level::DEBUG)) log.debug(error.text());
    }
  }
  // Must follow the loop above: it compares against the ids of the videos that were really added.
  drop_unmatched_snapshot_videos(playlist, dropped);
  for (auto it = dropped.cbegin(); it != dropped.cend(); ++it) {
    log.warning(QStringLiteral("Snapshot %1: dropped %2 video(s) that no longer match the playlist's videos")
                    .arg(it.key())
                    .arg(it->size()));
    if (log.is_enabled_for(log_level::DEBUG))
      for (const QString& reason : *it) log.debug(reason);
  }
  return playlist;
}

QString Playlist::dumps() const {
  const Settings& settings = Settings::instance();
  // The URI is left out of the JSON because it has a line of its own below. Position and pause
  // state are written only if the settings ask for it.
  VideoJsonOptions video_options{true, {QStringLiteral("uri")}};
  if (!settings.value<bool>("playlist/save_position")) video_options.exclude.append(QStringLiteral("current_position"));
  if (!settings.value<bool>("playlist/save_state")) video_options.exclude.append(QStringLiteral("is_paused"));

  QString out = MARKER + LINE_END;
  out += RECORD_PREFIX + playlist_record_json(*this, settings.value<bool>("playlist/save_window")) + LINE_END;
  // This loop and the next must walk the videos in the same order, as parse() pairs them by
  // position.
  for (int n = 0; n < videos.size(); ++n)
    out += VIDEO_PREFIX + QString::number(n) + QLatin1Char(':') + videos[n].to_json(video_options) + LINE_END;
  for (const Video& video : videos) out += video.uri.text() + LINE_END;
  return out;
}

Playlist Playlist::read(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    throw PlaylistError(PlaylistError::Kind::NOT_FOUND, QStringLiteral("File not found: %1").arg(path));
  // Opening a pipe or a device could block or never end.
  if (!info.isFile())
    throw PlaylistError(PlaylistError::Kind::READ, QStringLiteral("Not a regular file: %1").arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw PlaylistError(PlaylistError::Kind::READ, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  const auto too_large = [] { return format_error(QStringLiteral("Playlist file is too large")); };
  // Checked before reading, so that a huge file is not loaded. The second check covers a file that
  // grew meanwhile or reported a smaller size.
  if (file.size() > MAX_PLAYLIST_FILE_SIZE) throw too_large();
  const QByteArray data = file.readAll();
  if (data.size() > MAX_PLAYLIST_FILE_SIZE) throw too_large();
  return parse(decode_utf8(data));
}

void Playlist::save(const QString& path) const {
  // The text is complete before the file is touched, so an exception in dumps() leaves the old
  // playlist as it was.
  const QByteArray data = dumps().toUtf8();
  if (const std::optional<QString> failure = write_file_atomically(path, data))
    throw PlaylistError(PlaylistError::Kind::WRITE, QStringLiteral("Cannot write %1: %2").arg(path, *failure));
}
