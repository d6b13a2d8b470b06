/*
 * Builds the libVLC option list for a video's transform; a null video or one without a transform
 * gets an empty list.
 */
#include "vlc_player/vlc_options.h"

#include "models/video.h"

namespace {

QString transform_value(VideoTransform transform) {
  switch (transform) {
    case VideoTransform::ROTATE_90: return QStringLiteral("90");
    case VideoTransform::ROTATE_180: return QStringLiteral("180");
    case VideoTransform::ROTATE_270: return QStringLiteral("270");
    case VideoTransform::HFLIP: return QStringLiteral("hflip");
    case VideoTransform::VFLIP: return QStringLiteral("vflip");
    case VideoTransform::TRANSPOSE: return QStringLiteral("transpose");
    case VideoTransform::ANTITRANSPOSE: return QStringLiteral("antitranspose");
    case VideoTransform::NONE: break;
  }
  // NONE would end here with an empty type, which is why get_vlc_options returns before asking for
  // it.
  return QString();
}

}  // namespace

QStringList get_vlc_options(const Video* video) {
  if (!video || video->transform == VideoTransform::NONE) return {};
  // ROTATE_90 gives --video-filter=transform{type='90'}.
  return {QStringLiteral("--video-filter=transform{type='%1'}").arg(transform_value(video->transform))};
}
