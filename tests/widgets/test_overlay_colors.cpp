/*
 * Checks the colours an overlay derives from its base colour, using one table of named cases. Each
 * row runs through a single parameterised test, so a new case needs only a new row. The rows sit
 * on both sides of the limits at which a derived colour flips.
 */
#include "widgets/overlay/overlay_widget.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

struct ColorCase {
  const char* name;
  QColor color;
  QColor contrast;
  // Lightness 100 away from that of the base colour, downwards from 128 on and upwards below it:
  // 255 gives 155, 127 gives 227.
  int mid_contrast_lightness;
  QColor progress;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.name; }

class OverlayColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(OverlayColors, DerivesTextMidContrastAndProgressColours) {
  const ColorCase& c = GetParam();
  const QColor mid = overlay_colors::mid_contrast(c.color);
  // Compared through rgb() because QColor equality also looks at the colour spec.
  EXPECT_EQ(overlay_colors::contrast(c.color).rgb(), c.contrast.rgb());
  EXPECT_EQ(mid.lightness(), c.mid_contrast_lightness);
  EXPECT_EQ(mid.hslHue(), c.color.hslHue());
  EXPECT_EQ(mid.hslSaturation(), c.color.hslSaturation());
  EXPECT_EQ(overlay_colors::progress(c.color), c.progress);
}

// Progress is red unless the base hue is itself near red: 0, 50, 310 and 359 turn it green, 51 and
// 309 do not. Greys have hue -1 and must stay red.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlayColors,
    ::testing::Values(ColorCase{"white", Qt::white, Qt::black, 155, Qt::red},
                      ColorCase{"black", Qt::black, Qt::white, 100, Qt::red},
                      ColorCase{"mid_grey_is_dark", QColor(127, 127, 127), Qt::white, 227, Qt::red},
                      ColorCase{"light_grey", QColor(128, 128, 128), Qt::black, 28, Qt::red},
                      ColorCase{"pure_blue", QColor(0, 0, 255), Qt::white, 227, Qt::red},
                      ColorCase{"pure_red", QColor(255, 0, 0), Qt::white, 227, Qt::green},
                      ColorCase{"light_yellow_hue_60", QColor(255, 255, 128), Qt::black, 91, Qt::red},
                      ColorCase{"orange_hue_50", QColor::fromHsl(50, 200, 150), Qt::black, 50, Qt::green},
                      ColorCase{"hue_51", QColor::fromHsl(51, 200, 150), Qt::black, 50, Qt::red},
                      ColorCase{"hue_309", QColor::fromHsl(309, 200, 60), Qt::white, 160, Qt::red},
                      ColorCase{"pink_hue_310", QColor::fromHsl(310, 200, 60), Qt::white, 160, Qt::green},
                      ColorCase{"dark_red_hue_359", QColor::fromHsl(359, 255, 40), Qt::white, 140, Qt::green}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

}  // namespace
