#include "vlc_player/picture_scaler_sw.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

PictureScalerSW::~PictureScalerSW() { sws_freeContext(context_); }

bool PictureScalerSW::convert(const Planes& planes, const PicturePlacement& placement, unsigned char* picture) {
  const QRect& source = placement.source;
  const QRect& target = placement.target;
  context_ = sws_getCachedContext(context_, source.width(), source.height(), AV_PIX_FMT_YUV420P, target.width(),
                                  target.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
  if (!context_) return false;
  const int x = source.x();
  const int y = source.y();
  const unsigned char* const source_planes[] = {
      planes.data[0] + std::ptrdiff_t(y) * planes.pitches[0] + x,
      planes.data[1] + std::ptrdiff_t(y / 2) * planes.pitches[1] + x / 2,
      planes.data[2] + std::ptrdiff_t(y / 2) * planes.pitches[2] + x / 2,
  };
  const int source_pitches[] = {planes.pitches[0], planes.pitches[1], planes.pitches[2]};
  unsigned char* const target_planes[] = {picture};
  const int target_pitches[] = {target.width() * 4};
  sws_scale(context_, source_planes, source_pitches, 0, source.height(), target_planes, target_pitches);
  return true;
}
