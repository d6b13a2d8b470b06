/*
 * Turns a video size and a cell size into the ratios and the scale factor that libVLC is given for
 * a view.
 */
#include "vlc_player/view_geometry.h"

#include <algorithm>

ViewCrop calc_crop(QSize video, QSize cell, VideoAspect aspect) {
  switch (aspect) {
    case VideoAspect::FIT: return {video, cell};
    case VideoAspect::STRETCH: return {cell, cell};
    case VideoAspect::NONE: return {video, video};
  }
  return {video, video};
}

double calc_resize_scale(QSize video, QSize cell, VideoAspect aspect, double zoom) {
  if (video.width() == 0 || video.height() == 0 || zoom <= 1.0) return 0;
  const double x = double(cell.width()) / video.width();
  const double y = double(cell.height()) / video.height();
  // For 1920x1080 in a 960x1080 cell, x is 0.5 and y is 1, so at zoom 2 FIT gives 2 and the other
  // modes 1.
  return (aspect == VideoAspect::FIT ? std::max(x, y) : std::min(x, y)) * zoom;
}

QString ratio_text(QSize pair) { return QStringLiteral("%1:%2").arg(pair.width()).arg(pair.height()); }
