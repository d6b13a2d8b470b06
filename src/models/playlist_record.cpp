/*
 * Turns a playlist into the JSON object of its own line and back. Writing puts the fields into one
 * JsonWriter in a fixed order. Reading starts from a default Playlist and overwrites what the
 * object supplies, while the helpers append to one shared list of issues instead of stopping at
 * the first. Only at the end does a non-empty list become a ValidationError. Videos inside
 * snapshots take a gentler route: a record that does not validate goes into the caller's drops.
 */
#include "models/playlist_record.h"

#include "models/json_fields.h"
#include "utils/json_writer.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Records whose keys are all written; only absent fields are dropped.
const VideoJsonOptions& full_video_json() {
  static const VideoJsonOptions options{true, {}};
  return options;
}

void write_snapshots(JsonWriter& out, const Snapshots& snapshots) {
  out.begin_object();
  for (auto it = snapshots.cbegin(); it != snapshots.cend(); ++it) {
    out.key(QString::number(it.key())).begin_object();
    out.key("grid_state");
    it->grid_state.write_json(out);
    out.key("videos").begin_array();
    for (const Video& video : it->videos) video.write_json(out, full_video_json());
    out.end_array();
    out.end_object();
  }
  out.end_object();
}

// Adds the issues of every element that is not a valid record; the list when all are. With
// skipped given, a record that does not validate is left out and its error text added there.
QList<Video> read_videos(const QJsonValue& value, const QString& location, ValidationIssues& issues,
                         QStringList* skipped = nullptr) {
  QList<Video> videos;
  if (!value.isArray()) {
    issues.append({location, "type", QStringLiteral("value is not a list")});
    return videos;
  }
  const QJsonArray items = value.toArray();
  for (int i = 0; i < items.size(); ++i) {
    const QString item_location = QStringLiteral("%1.%2").arg(location).arg(i);
    // An element that is no object is an issue even with skipped given; only an object that fails
    // validation may be left out.
    if (!items[i].isObject()) {
      issues.append({item_location, "type", QStringLiteral("value is not an object")});
      continue;
    }
    try {
      videos.append(Video::from_json(items[i].toObject()));
    } catch (const ValidationError& error) {
      if (skipped) skipped->append(QStringLiteral("%1: %2").arg(item_location, error.text()));
      else issues += nest_issues(item_location, error.issues());
    }
  }
  return videos;
}

std::optional<Snapshot> read_snapshot(const QJsonValue& value, const QString& location, ValidationIssues& issues,
                                      QStringList& skipped) {
  if (!value.isObject()) {
    issues.append({location, "type", QStringLiteral("value is not an object")});
    return std::nullopt;
  }
  const QJsonObject object = value.toObject();
  // The list may already hold issues of earlier snapshots, so growth from this point, not
  // emptiness, tells whether this one failed.
  const int issues_before = issues.size();
  Snapshot snapshot;
  for (const char* key : {"grid_state", "videos"})
    if (!object.contains(key)) issues.append({location + '.' + key, "missing", QStringLiteral("field required")});
  if (object.contains("grid_state")) {
    ValidationIssues grid_issues;
    if (auto grid = GridState::from_json(object.value("grid_state"), grid_issues)) snapshot.grid_state = *grid;
    issues += nest_issues(location + ".grid_state", grid_issues);
  }
  if (object.contains("videos"))
    snapshot.videos = read_videos(object.value("videos"), location + ".videos", issues, &skipped);
  // Skipped videos add no issue, so a snapshot that lost some or all of its videos is still
  // returned.
  if (issues.size() != issues_before) return std::nullopt;
  return snapshot;
}

// Snapshot ids are integers written in decimal.
std::optional<int> snapshot_id(const QString& key) {
  // The pattern admits a sign and surrounding blanks; toInt() then refuses what does not fit an
  // int, so "2147483647" is taken and "2147483648" is not.
  static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
  if (!integer.match(key).hasMatch()) return std::nullopt;
  bool ok = false;
  const int id = key.toInt(&ok);
  return ok ? std::optional<int>(id) : std::nullopt;
}

Snapshots read_snapshots(const QJsonValue& value, ValidationIssues& issues, SnapshotDrops& dropped) {
  Snapshots snapshots;
  // An explicit null counts as no snapshots, not as an issue.
  if (value.isNull()) return snapshots;
  if (!value.isObject()) {
    issues.append({"snapshots", "type", QStringLiteral("value is not an object")});
    return snapshots;
  }
  const QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const QString location = QStringLiteral("snapshots.") + it.key();
    const auto id = snapshot_id(it.key());
    if (!id) issues.append({location, "key", QStringLiteral("snapshot id is not an integer")});
    QStringList skipped;
    // Read even when the id is bad, so that the issues inside the snapshot are listed too.
    auto snapshot = read_snapshot(it.value(), location, issues, skipped);
    // Keys such as "5" and "+5" give the same id: the one visited later replaces the snapshot,
    // while the drop notes of both add up.
    if (id && snapshot) snapshots.insert(*id, std::move(*snapshot));
    if (id && !skipped.isEmpty()) dropped[*id] += skipped;
  }
  return snapshots;
}

}  // namespace

QString playlist_record_json(const Playlist& playlist, bool with_window_state) {
  JsonWriter out;
  out.begin_object();
  out.key("grid_state");
  playlist.grid_state.write_json(out);
  if (with_window_state && playlist.window_state) {
    out.key("window_state");
    playlist.window_state->write_json(out);
  }
  out.key("snapshots");
  write_snapshots(out, playlist.snapshots);
  out.key("seek_sync_mode").string(enum_stored(playlist.seek_sync_mode));
  out.key("shuffle_on_load").boolean(playlist.shuffle_on_load);
  out.key("disable_click_pause").boolean(playlist.disable_click_pause);
  out.key("disable_wheel_seek").boolean(playlist.disable_wheel_seek);
  out.end_object();
  return out.text();
}

Playlist playlist_from_record_json(const QJsonObject& object, SnapshotDrops& dropped) {
  ValidationIssues issues;
  // The defaults are in place before reading, so a missing key, or a grid that yields no value,
  // leaves its field as set here.
  Playlist playlist;
  JsonFieldReader r(object, issues);

  if (r.has("grid_state")) {
    ValidationIssues grid_issues;
    if (auto grid = GridState::from_json(r.value("grid_state"), grid_issues)) playlist.grid_state = *grid;
    issues += nest_issues("grid_state", grid_issues);
  }
  if (r.has("window_state") && !r.value("window_state").isNull()) {
    ValidationIssues window_issues;
    playlist.window_state = WindowState::from_json(r.value("window_state"), window_issues);
    issues += nest_issues("window_state", window_issues);
  }
  // No skipped list is passed, so a single bad video fails the whole playlist here. The returned
  // list is discarded; the call matters for its issues alone.
  if (r.has("videos") && !r.value("videos").isNull()) read_videos(r.value("videos"), "videos", issues);
  if (r.has("snapshots")) playlist.snapshots = read_snapshots(r.value("snapshots"), issues, dropped);
  r.read("seek_sync_mode", playlist.seek_sync_mode);
  r.read("shuffle_on_load", playlist.shuffle_on_load);
  r.read("disable_click_pause", playlist.disable_click_pause);
  r.read("disable_wheel_seek", playlist.disable_wheel_seek);

  // By now dropped may hold notes even though this throws, because the snapshots are read before
  // the verdict.
  if (!issues.isEmpty()) throw ValidationError(QStringLiteral("Playlist"), issues);
  return playlist;
}
