/*
 * Converts the drag payload of a video block to JSON and back. The record itself is delegated to
 * Video, whose own failures are caught, placed under "video" and reported together with those of
 * the block id.
 */
#include "models/video_block_mime.h"

#include "models/json_fields.h"
#include "utils/json_writer.h"

#include <QJsonDocument>

QByteArray VideoBlockMime::to_json() const {
  JsonWriter out;
  out.begin_object();
  out.key("id").string(id);
  out.key("video");
  video.write_json(out);
  out.end_object();
  return out.text().toUtf8();
}

VideoBlockMime VideoBlockMime::from_json(const QByteArray& utf8_text) {
  const QString record = QStringLiteral("VideoBlockMime");
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(utf8_text, &error);
  // Without a parsed object there are no fields to check, so this failure is thrown at once, with
  // an empty location that stands for the whole text.
  if (error.error != QJsonParseError::NoError)
    throw ValidationError(record, {{QString(), "json", error.errorString()}});
  if (!doc.isObject()) throw ValidationError(record, {{QString(), "type", QStringLiteral("value is not an object")}});

  const QJsonObject object = doc.object();
  ValidationIssues issues;
  VideoBlockMime mime;
  if (!object.contains("id")) issues.append({"id", "missing", QStringLiteral("field required")});
  else if (!json_to(object.value("id"), mime.id)) issues.append({"id", "type", json_type_message(mime.id)});

  const QJsonValue video = object.value("video");
  // Only a missing key is undefined; an explicit null gets past this test and is reported as a
  // wrong type.
  if (video.isUndefined()) {
    issues.append({"video", "missing", QStringLiteral("field required")});
  } else if (!video.isObject()) {
    issues.append({"video", "type", QStringLiteral("value is not an object")});
  } else {
    try {
      // An out-of-range rate inside the record arrives here as "rate" and is listed as
      // "video.rate".
      mime.video = Video::from_json(video.toObject());
    } catch (const ValidationError& e) { issues += nest_issues("video", e.issues()); }
  }
  if (!issues.isEmpty()) throw ValidationError(record, issues);
  return mime;
}
