#include "models/video_uri.h"

#include <QDir>

bool is_valid_video_uri(const QString& text) {
  return !text.isEmpty() && (text.contains(QLatin1String("://")) || QDir::isAbsolutePath(text));
}
