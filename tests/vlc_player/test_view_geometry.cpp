// How a video of one size is shown in a cell of another: aspect ratio, crop and scale.
#include "vlc_player/view_geometry.h"

#include <gtest/gtest.h>

namespace {

// FIT keeps the picture's own proportions and crops it to the shape of the cell, STRETCH forces
// the cell's shape for both, and NONE keeps the video's shape for both. Ratios are not reduced:
// 1280:720 stays as it is and does not become 16:9.
TEST(ViewGeometry, CropFollowsTheAspectMode) {
  const QSize video(1280, 720), cell(400, 300);
  const struct {
    VideoAspect aspect;
    const char* aspect_ratio;
    const char* crop;
  } cases[] = {
      {VideoAspect::FIT, "1280:720", "400:300"},
      {VideoAspect::STRETCH, "400:300", "400:300"},
      {VideoAspect::NONE, "1280:720", "1280:720"},
  };
  for (const auto& c : cases) {
    const ViewCrop crop = calc_crop(video, cell, c.aspect);
    EXPECT_EQ(ratio_text(crop.aspect_ratio), c.aspect_ratio) << enum_stored(c.aspect).toStdString();
    EXPECT_EQ(ratio_text(crop.crop_geometry), c.crop) << enum_stored(c.aspect).toStdString();
  }
}

// With a zoom above 1, FIT takes the larger of the width and height ratios and the other modes the
// smaller, times the zoom. In the last row the ratios are 640/320 = 2 and 180/180 = 1, so FIT
// gives 2 * 1.1 = 2.2.
TEST(ViewGeometry, ScaleFillsOrFitsTimesTheZoom) {
  const struct {
    QSize video;
    QSize cell;
    VideoAspect aspect;
    double zoom;
    double scale;
  } cases[] = {
      // No zoom, or no known size: libVLC fits the picture itself.
      {{1280, 720}, {400, 300}, VideoAspect::FIT, 1.0, 0},
      {{1280, 720}, {400, 300}, VideoAspect::FIT, 0.5, 0},
      {{0, 720}, {400, 300}, VideoAspect::FIT, 2.0, 0},
      {{1280, 0}, {400, 300}, VideoAspect::NONE, 2.0, 0},
      // 400/1280 = 0.3125 and 300/720 = 0.41666...
      {{1280, 720}, {400, 300}, VideoAspect::FIT, 2.0, 300.0 / 720 * 2},
      {{1280, 720}, {400, 300}, VideoAspect::STRETCH, 2.0, 0.3125 * 2},
      {{1280, 720}, {400, 300}, VideoAspect::NONE, 1.5, 0.3125 * 1.5},
      {{320, 180}, {640, 180}, VideoAspect::FIT, 1.1, 2.0 * 1.1},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(calc_resize_scale(c.video, c.cell, c.aspect, c.zoom), c.scale)
        << c.video.width() << "x" << c.video.height() << " " << enum_stored(c.aspect).toStdString() << " " << c.zoom;
}

}  // namespace
