#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A colour from any CSS notation: a keyword (any letter case), hexadecimal with 3, 4, 6 or 8
// digits (the '#' optional), or the rgb(), rgba(), hsl() and hsla() functions. Nothing when the
// text is none of these or a component is out of range.
std::optional<QColor> parse_css_color(const QString& text);

// The CSS keyword that names exactly this opaque colour (of two synonyms, the later in alphabetical
// order: cyan, magenta, grey), else "#" and lower-case hexadecimal, one digit per channel when
// every channel allows it.
QString css_color_text(const QColor& color);
