/*
 * Turns the visible part of a YUV picture into RGB in up to two passes: a resize into the object's
 * own buffer, skipped when the sizes already match, then a colour conversion into the caller's
 * memory. Both passes keep their swscale context in a member, so one object must not be used by
 * two threads at once.
 */
#include "vlc_player/picture_scaler_sw.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int ROW_ALIGNMENT = 64;

// Rounds up to the next multiple of 64: 101 becomes 128, and 128 stays.
int align_up(int value) { return (value + ROW_ALIGNMENT - 1) / ROW_ALIGNMENT * ROW_ALIGNMENT; }

}  // namespace

PictureScalerSW::~PictureScalerSW() {
  sws_freeContext(scale_context_);
  sws_freeContext(convert_context_);
}

// The planes handed back point into scaled_memory_, so they hold only until the next call resizes
// or overwrites it.
bool PictureScalerSW::scale(const Planes& planes, const PicturePlacement& placement, Planes& scaled) {
  const QRect& source = placement.source;
  const QSize target = placement.target.size();
  // sws_getCachedContext returns the old context when the parameters match and otherwise frees it,
  // so the result must replace the member.
  scale_context_ =
      sws_getCachedContext(scale_context_, source.width(), source.height(), AV_PIX_FMT_YUV420P, target.width(),
                           target.height(), AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
  if (!scale_context_) return false;
  const int luma_pitch = align_up(target.width());
  // Colour planes have half the samples each way, rounded up: a 101x51 target needs 51x26 of them,
  // in rows of 64 bytes.
  const int colour_pitch = align_up((target.width() + 1) / 2);
  const std::size_t luma_size = std::size_t(luma_pitch) * target.height();
  const std::size_t colour_size = std::size_t(colour_pitch) * ((target.height() + 1) / 2);
  scaled_memory_.resize(luma_size + 2 * colour_size + ROW_ALIGNMENT);
  unsigned char* base = scaled_memory_.data();
  unsigned char* const scaled_planes[] = {base, base + luma_size, base + luma_size + colour_size};
  const int scaled_pitches[] = {luma_pitch, colour_pitch, colour_pitch};
  sws_scale(scale_context_, planes.data.data(), planes.pitches.data(), 0, source.height(), scaled_planes,
            scaled_pitches);
  scaled.data = {scaled_planes[0], scaled_planes[1], scaled_planes[2]};
  scaled.pitches = {luma_pitch, colour_pitch, colour_pitch};
  return true;
}

bool PictureScalerSW::convert(const Planes& planes, const PicturePlacement& placement, unsigned char* picture) {
  const QRect& source = placement.source;
  const QSize target = placement.target.size();
  const int x = source.x();
  const int y = source.y();
  Planes part;
  part.pitches = planes.pitches;
  // Two rows or columns of luma share one colour sample, so the colour offsets are halved; an even
  // source corner keeps the planes aligned with each other.
  part.data = {
      planes.data[0] + std::ptrdiff_t(y) * planes.pitches[0] + x,
      planes.data[1] + std::ptrdiff_t(y / 2) * planes.pitches[1] + x / 2,
      planes.data[2] + std::ptrdiff_t(y / 2) * planes.pitches[2] + x / 2,
  };
  Planes scaled;
  const Planes* input = &part;
  if (source.size() != target) {
    if (!scale(part, placement, scaled)) return false;
    input = &scaled;
  }
  convert_context_ =
      sws_getCachedContext(convert_context_, target.width(), target.height(), AV_PIX_FMT_YUV420P, target.width(),
                           target.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
  if (!convert_context_) return false;
  unsigned char* const target_planes[] = {picture};
  const int target_pitches[] = {target.width() * 4};
  sws_scale(convert_context_, input->data.data(), input->pitches.data(), 0, target.height(), target_planes,
            target_pitches);
  return true;
}
