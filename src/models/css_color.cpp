/*
 * Converts between CSS colour text and QColor. Parsing normalises the text once, then tries
 * keyword, hexadecimal and function notation in turn; the helpers return nothing on bad input, so
 * one failing component rejects the whole colour. Writing looks for a keyword first and falls back
 * to hexadecimal that the parser reads back to the same 8-bit channels. Both directions share one
 * name table, built on first use.
 */
#include "models/css_color.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Lookup in both directions. by_value holds opaque colours only, so "transparent" can be parsed
// but is written as hexadecimal.
struct ColorNames {
  QHash<QString, QRgb> by_name;
  QHash<QRgb, QString> by_value;
};

// Qt's colour names are the CSS keywords (plus "transparent"), in alphabetical order, so that a
// later synonym overwrites an earlier one.
const ColorNames& color_names() {
  static const ColorNames names = [] {
    ColorNames n;
    for (const QString& name : QColor::colorNames()) {
      const QRgb rgba = QColor(name).rgba();
      // QHash::insert replaces the value of an existing key, which is what lets the later synonym
      // win in by_value.
      n.by_name.insert(name, rgba);
      if (qAlpha(rgba) == 255) n.by_value.insert(rgba, name);
    }
    return n;
  }();
  return names;
}

// Rounds half to even, as colour components conventionally are.
int round_channel(double value) { return static_cast<int>(std::nearbyint(value)); }

// Expects lower-case text: "FFF" would fail the digit test, so the caller lowers it first.
std::optional<QColor> from_hex(const QString& text) {
  const QString digits = text.startsWith('#') ? text.mid(1) : text;
  const int n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  for (const QChar c : digits)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  const int width = n <= 4 ? 1 : 2;
  // With 3 or 6 digits the loop fills three channels and alpha stays at 255.
  int channels[4] = {0, 0, 0, 255};
  for (int i = 0; i < n / width; ++i) {
    const int value = digits.midRef(i * width, width).toInt(nullptr, 16);
    // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, which is 0x88, and f
    // becomes 255.
    channels[i] = width == 1 ? value * 17 : value;
  }
  return QColor(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<double> parse_number(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A number, or a percentage of the given full scale.
std::optional<double> parse_scaled(const QString& text, double full_scale) {
  // With a full scale of 255, "50%" gives 127.5; a plain number is returned unscaled.
  if (text.endsWith('%')) {
    const auto percent = parse_number(text.chopped(1));
    if (!percent) return std::nullopt;
    return *percent / 100.0 * full_scale;
  }
  return parse_number(text);
}

std::optional<int> parse_alpha(const QString& text) {
  const auto alpha = parse_scaled(text, 1.0);
  // The range is tested before rounding, so 1.001 is refused instead of becoming 255.
  if (!alpha || *alpha < 0.0 || *alpha > 1.0) return std::nullopt;
  return round_channel(*alpha * 255.0);
}

constexpr double PI = 3.14159265358979323846;

std::optional<double> parse_hue_degrees(const QString& text) {
  // "grad" has to stand before "rad", as it ends with it: otherwise "100grad" would be cut to
  // "100g" and refused instead of giving 90 degrees.
  static const struct {
    const char* unit;
    double degrees;
  } units[] = {{"deg", 1.0}, {"grad", 0.9}, {"rad", 180.0 / PI}, {"turn", 360.0}};
  for (const auto& u : units) {
    if (text.endsWith(QLatin1String(u.unit))) {
      const auto value = parse_number(text.chopped(int(qstrlen(u.unit))));
      if (!value) return std::nullopt;
      return *value * u.degrees;
    }
  }
  return parse_number(text);
}

// One channel of an HSL colour, from 0 to 1. m1 and m2 are the lowest and highest channel values
// and h is the hue in turns, shifted by a third for red and blue, so a single wrap is enough. The
// value rises during the first sixth of the turn, stays at m2 up to a half, falls until two thirds
// and is m1 for the rest.
double hue_to_channel(double m1, double m2, double h) {
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  if (h * 6 < 1) return m1 + (m2 - m1) * h * 6;
  if (h * 2 < 1) return m2;
  if (h * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
  return m1;
}

std::optional<QColor> from_rgb(const QStringList& args) {
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = parse_scaled(args[i], 255.0);
    if (!value || *value < 0.0 || *value > 255.0) return std::nullopt;
    channels[i] = round_channel(*value);
  }
  // A missing alpha means opaque, while one that is present but wrong leaves this empty and
  // rejects the colour.
  const auto alpha = args.size() == 4 ? parse_alpha(args[3]) : std::optional<int>(255);
  if (!alpha) return std::nullopt;
  return QColor(channels[0], channels[1], channels[2], *alpha);
}

std::optional<QColor> from_hsl(const QStringList& args) {
  const auto hue = parse_hue_degrees(args[0]);
  // Scaling the unit can overflow a finite number, as with "1e308turn", hence the second
  // finiteness test. Saturation and lightness must be percentages.
  if (!hue || !std::isfinite(*hue) || !args[1].endsWith('%') || !args[2].endsWith('%')) return std::nullopt;
  const auto s = parse_scaled(args[1], 1.0);
  const auto l = parse_scaled(args[2], 1.0);
  if (!s || !l || *s < 0.0 || *s > 1.0 || *l < 0.0 || *l > 1.0) return std::nullopt;
  const auto alpha = args.size() == 4 ? parse_alpha(args[3]) : std::optional<int>(255);
  if (!alpha) return std::nullopt;
  // Brings any hue into one turn: -30 stays -30 after the inner fmod, becomes 330 and then 330 /
  // 360. The outer fmod takes 390, via 30 + 360, back to 30.
  const double h = std::fmod(std::fmod(*hue, 360.0) + 360.0, 360.0) / 360.0;
  // For hsl(120, 100%, 25%) m2 is 0.25 * 2 = 0.5 and m1 is 0; green gets 0.5 * 255 = 127.5,
  // rounded to 128, and red and blue get 0.
  const double m2 = *l <= 0.5 ? *l * (*s + 1) : *l + *s - *l * *s;
  const double m1 = *l * 2 - m2;
  return QColor(round_channel(hue_to_channel(m1, m2, h + 1.0 / 3.0) * 255.0),
                round_channel(hue_to_channel(m1, m2, h) * 255.0),
                round_channel(hue_to_channel(m1, m2, h - 1.0 / 3.0) * 255.0), *alpha);
}

// Arguments separated by commas, or by spaces with the alpha after a slash.
QStringList function_args(const QString& inner) {
  QStringList args;
  if (inner.contains(',')) {
    // Empty parts are kept here, so that "1,,3" is refused by the caller and not read as two
    // arguments.
    for (const QString& arg : inner.split(',')) args.append(arg.trimmed());
    return args;
  }
  const int slash = inner.indexOf('/');
  args = (slash < 0 ? inner : inner.left(slash)).split(' ', Qt::SkipEmptyParts);
  // A slash with nothing after it adds an empty argument, which the caller refuses too.
  if (slash >= 0) args.append(inner.mid(slash + 1).trimmed());
  return args;
}

std::optional<QColor> from_function(const QString& text) {
  static const QRegularExpression function(QStringLiteral("^(rgba?|hsla?)\\s*\\((.*)\\)$"));
  const auto match = function.match(text);
  if (!match.hasMatch()) return std::nullopt;
  // simplified() turns each run of white space into one space, so splitting at ' ' also handles
  // tabs.
  const QStringList args = function_args(match.captured(2).simplified());
  // from_rgb and from_hsl index the list without checking it and rely on this count.
  if (args.size() != 3 && args.size() != 4) return std::nullopt;
  for (const QString& arg : args)
    if (arg.isEmpty()) return std::nullopt;
  // Only the family matters: rgb() may carry an alpha and rgba() may omit it.
  return match.capturedRef(1).startsWith(QLatin1String("rgb")) ? from_rgb(args) : from_hsl(args);
}

// The short form needs a multiple of 17: 136 / 17 gives "8". The long form pads to two digits, so
// 10 gives "0a".
QString hex_channel(int value, bool short_form) {
  return short_form ? QString::number(value / 17, 16) : QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

}  // namespace

std::optional<QColor> parse_css_color(const QString& text) {
  const QString value = text.trimmed().toLower();
  const auto& names = color_names().by_name;
  // fromRgba keeps the zero alpha of "transparent", which a plain QRgb constructor would drop.
  if (const auto it = names.find(value); it != names.end()) return QColor::fromRgba(*it);
  if (auto color = from_hex(value)) return color;
  return from_function(value);
}

QString css_color_text(const QColor& color) {
  const QRgb rgba = color.rgba();
  if (qAlpha(rgba) == 255) {
    const auto& by_value = color_names().by_value;
    if (const auto it = by_value.find(rgba); it != by_value.end()) return *it;
  }
  QVector<int> channels{qRed(rgba), qGreen(rgba), qBlue(rgba)};
  if (qAlpha(rgba) != 255) channels.append(qAlpha(rgba));
  // Alpha counts as well when present: 255, 136, 0 gives "#f80", but the same colour with alpha
  // 128 needs "#ff880080".
  const bool short_form = std::all_of(channels.begin(), channels.end(), [](int c) { return c % 17 == 0; });
  QString text = QStringLiteral("#");
  for (const int c : channels) text += hex_channel(c, short_form);
  return text;
}
