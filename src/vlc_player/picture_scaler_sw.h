#pragma once

#include "vlc_player/picture_placement.h"

#include <array>
#include <vector>

struct SwsContext;

// Converts part of a planar YUV 4:2:0 picture to 32-bit RGB (QImage::Format_RGB32) at another
// size. It scales in YUV first, then converts at the target size: the conversion has a fast
// path only between pictures of one size, and a quarter of the samples are colour. Fast
// bilinear: at cell sizes no viewer tells it from a finer filter, at a fraction of the cost.
// The contexts are kept while the sizes stay the same.
class PictureScalerSW {
 public:
  // The three planes (Y, U, V) and their row lengths in bytes.
  struct Planes {
    std::array<const unsigned char*, 3> data{};
    std::array<int, 3> pitches{};
  };

  PictureScalerSW() = default;
  ~PictureScalerSW();
  PictureScalerSW(const PictureScalerSW&) = delete;
  PictureScalerSW& operator=(const PictureScalerSW&) = delete;

  // Writes the placement's source part of `planes` as a picture of the target's size into
  // `picture`, rows of target width × 4 bytes. False when no converter can be made.
  bool convert(const Planes& planes, const PicturePlacement& placement, unsigned char* picture);

 private:
  // The source part scaled to the target size, still in YUV; empty when the sizes match.
  bool scale(const Planes& planes, const PicturePlacement& placement, Planes& scaled);

  SwsContext* scale_context_ = nullptr;
  SwsContext* convert_context_ = nullptr;
  std::vector<unsigned char> scaled_memory_;
};
