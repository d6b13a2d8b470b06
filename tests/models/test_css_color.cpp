/*
 * Checks the two directions of the CSS colour conversion against each other and against fixed
 * tables. Writing picks a keyword or the shortest hex form, reading takes keywords, hex and the
 * functional notations, and malformed text gives an empty optional. The last test closes the loop
 * by reading each colour name Qt knows, writing it and reading it again.
 */
#include "models/css_color.h"

#include <gtest/gtest.h>

namespace {

TEST(CssColorTest, WritesKeywordOrShortestHex) {
  // Hex shortens only when both digits of each channel are equal: 17, 34, 51 is 11 22 33 and gives
  // "#123", while 16, 32, 48 is 10 20 30 and keeps six digits.
  const struct {
    QColor color;
    const char* text;
  } cases[] = {
      {QColor(255, 255, 255), "white"},
      {QColor(0, 0, 0), "black"},
      {QColor(87, 36, 194), "#5724c2"},
      {QColor(24, 168, 65), "#18a841"},
      {QColor(17, 34, 51), "#123"},
      // Of two keywords for one colour, the later in alphabetical order.
      {QColor(0, 255, 255), "cyan"},
      {QColor(255, 0, 255), "magenta"},
      {QColor(128, 128, 128), "grey"},
      {QColor(211, 211, 211), "lightgrey"},
      {QColor(47, 79, 79), "darkslategrey"},
      // A colour with alpha never has a keyword.
      {QColor(255, 255, 255, 128), "#ffffff80"},
      {QColor(17, 34, 51, 68), "#1234"},
      {QColor(255, 0, 0, 0), "#f000"},
      {QColor(16, 32, 48), "#102030"},
  };
  for (const auto& c : cases) EXPECT_EQ(css_color_text(c.color), c.text) << c.text;
}

TEST(CssColorTest, ReadsEveryNotation) {
  // Fractions are scaled to 255 and rounded: 50% or 0.5 is 127.5 and gives 128, an alpha of 0.25
  // is 63.75 and gives 64.
  const struct {
    const char* text;
    QColor color;
  } cases[] = {
      {"white", QColor(255, 255, 255)},
      {"  AliceBlue ", QColor(240, 248, 255)},
      {"AQUA", QColor(0, 255, 255)},
      {"grey", QColor(128, 128, 128)},
      {"gray", QColor(128, 128, 128)},
      {"#123", QColor(17, 34, 51)},
      {"123", QColor(17, 34, 51)},
      {"#1234", QColor(17, 34, 51, 68)},
      {"5724c2", QColor(87, 36, 194)},
      {"#5724C2", QColor(87, 36, 194)},
      {"#18a84180", QColor(24, 168, 65, 128)},
      {"#18a841ff", QColor(24, 168, 65)},
      {"rgb(24, 168, 65)", QColor(24, 168, 65)},
      {"RGB(24,168,65)", QColor(24, 168, 65)},
      {"rgb(24 168 65)", QColor(24, 168, 65)},
      {"rgb(100%, 0%, 50%)", QColor(255, 0, 128)},
      {"rgba(24, 168, 65, 0.5)", QColor(24, 168, 65, 128)},
      {"rgba(24, 168, 65, 50%)", QColor(24, 168, 65, 128)},
      {"rgba(0, 0, 0, 1)", QColor(0, 0, 0)},
      {"rgb(24 168 65 / 0.5)", QColor(24, 168, 65, 128)},
      {"hsl(120, 100%, 25%)", QColor(0, 128, 0)},
      {"hsl(0, 100%, 50%)", QColor(255, 0, 0)},
      {"hsl(-120, 100%, 50%)", QColor(0, 0, 255)},
      {"hsl(0.5turn, 100%, 50%)", QColor(0, 255, 255)},
      {"hsl(200grad, 100%, 50%)", QColor(0, 255, 255)},
      {"hsl(3.14159265rad, 100%, 50%)", QColor(0, 255, 255)},
      {"hsla(240deg, 100%, 50%, 0.25)", QColor(0, 0, 255, 64)},
      {"hsl(0, 0%, 100%)", QColor(255, 255, 255)},
  };
  for (const auto& c : cases) {
    const auto color = parse_css_color(c.text);
    ASSERT_TRUE(color) << c.text;
    // Compared through rgba(), because QColor's own equality also tells apart colours held as HSL
    // and as RGB.
    EXPECT_EQ(color->rgba(), c.color.rgba()) << c.text << " gave " << css_color_text(*color).toStdString();
  }
}

TEST(CssColorTest, RejectsMalformedAndOutOfRange) {
  // Near misses for the most part: hex of a wrong length, channels just out of range, a missing
  // bracket or an empty argument.
  for (const char* text :
       {"", "notacolor", "#12", "#12345", "#1234567", "#gggggg", "##123", "rgb(256, 0, 0)", "rgb(-1, 0, 0)",
        "rgb(1, 2)", "rgb(1, 2, 3, 4, 5)", "rgb(1, 2, 3", "rgb(1,,3)", "rgba(1, 2, 3, 1.5)", "hsl(0, 120%, 50%)",
        "hsl(0, 50, 50)", "hsl(red, 50%, 50%)", "cmyk(0, 0, 0, 0)", "rgb(1e999, 0, 0)"}) {
    EXPECT_FALSE(parse_css_color(text)) << text;
  }
}

TEST(CssColorTest, EveryKeywordReadsBackToItsColour) {
  for (const QString& name : QColor::colorNames()) {
    const auto color = parse_css_color(name);
    ASSERT_TRUE(color) << name.toStdString();
    const QString written = css_color_text(*color);
    EXPECT_EQ(parse_css_color(written)->rgba(), color->rgba()) << name.toStdString();
    // Names with a synonym may come back as the other one, such as "aqua" as "cyan", so they are
    // held to the colour value alone. The alpha test leaves out "transparent", which has no
    // keyword when written.
    if (color->alpha() == 255 && !name.contains("gray") && name != "aqua" && name != "fuchsia") {
      EXPECT_EQ(written, name);
    }
  }
}

}  // namespace
