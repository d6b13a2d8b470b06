// Where a picture goes in its cell, for each aspect mode and zoom.
#include "vlc_player/picture_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
  const char* name;
  QSize picture;
  QSize cell;
  VideoAspect aspect;
  double zoom;
  QRect source;
  QRect target;
};

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, SourceAndTargetAreAsTheModeSays) {
  const PlacementCase c = GetParam();
  const PicturePlacement placement = PicturePlacement::place(c.picture, c.cell, c.aspect, c.zoom);
  EXPECT_EQ(placement.source, c.source);
  EXPECT_EQ(placement.target, c.target);
  if (placement.source.isValid()) {
    EXPECT_EQ(placement.source.x() % 2, 0);
    EXPECT_EQ(placement.source.y() % 2, 0);
    EXPECT_EQ(placement.source.width() % 2, 0);
    EXPECT_EQ(placement.source.height() % 2, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Placements,
    ::testing::Values(
        PlacementCase{"same_shape", {640, 360}, {320, 180}, VideoAspect::FIT, 1, {0, 0, 640, 360}, {0, 0, 320, 180}},
        // FIT fills the square and cuts the sides.
        PlacementCase{"fit_cuts", {640, 360}, {360, 360}, VideoAspect::FIT, 1, {140, 0, 360, 360}, {0, 0, 360, 360}},
        // NONE shows all of it with bars above and below.
        PlacementCase{"none_bars", {640, 360}, {320, 320}, VideoAspect::NONE, 1, {0, 0, 640, 360}, {0, 70, 320, 180}},
        PlacementCase{"stretch", {640, 360}, {320, 320}, VideoAspect::STRETCH, 1, {0, 0, 640, 360}, {0, 0, 320, 320}},
        // Zoomed in twice: the middle half of the picture fills the cell.
        PlacementCase{"zoom_in", {640, 360}, {320, 180}, VideoAspect::FIT, 2, {160, 90, 320, 180}, {0, 0, 320, 180}},
        // Zoomed out: black all round.
        PlacementCase{"zoom_out", {640, 360}, {320, 180}, VideoAspect::FIT, 0.5, {0, 0, 640, 360}, {80, 45, 160, 90}},
        PlacementCase{"hidden", {640, 360}, {0, 0}, VideoAspect::FIT, 1, {}, {}},
        PlacementCase{"no_picture", {0, 0}, {320, 180}, VideoAspect::FIT, 1, {}, {}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
