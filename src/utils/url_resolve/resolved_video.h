#pragma once

#include "models/streams.h"

#include <QMetaType>
#include <QString>

// What URL resolution found behind a web URL: a title, whether it is live, and the streams to
// choose from.
struct ResolvedVideo {
  QString title;
  bool is_live = false;
  Streams streams;

  bool operator==(const ResolvedVideo& other) const {
    return title == other.title && is_live == other.is_live && streams == other.streams;
  }
  bool operator!=(const ResolvedVideo& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(ResolvedVideo)
