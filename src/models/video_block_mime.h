#pragma once

#include "models/video.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The drag payload of a video block: the block's id and its record, as UTF-8 JSON.
struct VideoBlockMime {
  static constexpr const char* MIME_TYPE = "application/x-tessamorph-video";

  QString id;
  Video video;

  // {"id": "...", "video": {...}} with absent fields of the record written as null.
  QByteArray to_json() const;
  // Throws ValidationError listing every failed check.
  static VideoBlockMime from_json(const QByteArray& utf8_text);

  bool operator==(const VideoBlockMime& other) const { return id == other.id && video == other.video; }
  bool operator!=(const VideoBlockMime& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(VideoBlockMime)
