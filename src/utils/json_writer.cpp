/*
 * Builds JSON text by appending to one string, with no tree in memory. Value and key methods first
 * pass through before_value, which decides from has_items_ and after_key_ whether a separator is
 * due. Opening a container pushes an entry on has_items_ and closing it pops one, so begin and end
 * calls must pair up. The caller must also put a key before each object member, because nothing
 * here checks the nesting.
 */
#include "utils/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// A value right after a key gets no comma, because key() has already written one if it was due. At
// the top level has_items_ is empty and nothing is written.
void JsonWriter::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.isEmpty()) {
    if (has_items_.back()) out_ += QLatin1String(", ");
    has_items_.back() = true;
  }
}

JsonWriter& JsonWriter::begin_object() {
  // The new container is itself an element of the outer one, so the separator is settled before
  // its own entry is pushed.
  before_value();
  out_ += QLatin1Char('{');
  has_items_.append(false);
  return *this;
}

JsonWriter& JsonWriter::end_object() {
  // Needs an open container: removeLast must not be called on an empty vector.
  has_items_.removeLast();
  out_ += QLatin1Char('}');
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  before_value();
  out_ += QLatin1Char('[');
  has_items_.append(false);
  return *this;
}

JsonWriter& JsonWriter::end_array() {
  has_items_.removeLast();
  out_ += QLatin1Char(']');
  return *this;
}

JsonWriter& JsonWriter::key(const QString& name) {
  before_value();
  out_ += quote(name);
  out_ += QLatin1String(": ");
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(const QString& value) {
  before_value();
  out_ += quote(value);
  return *this;
}

JsonWriter& JsonWriter::integer(qint64 value) {
  before_value();
  out_ += QString::number(value);
  return *this;
}

JsonWriter& JsonWriter::real(double value) {
  before_value();
  out_ += format_real(value);
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  before_value();
  out_ += value ? QLatin1String("true") : QLatin1String("false");
  return *this;
}

JsonWriter& JsonWriter::null() {
  before_value();
  out_ += QLatin1String("null");
  return *this;
}

QString JsonWriter::quote(const QString& value) {
  QString out;
  out.reserve(value.size() + 2);
  out += QLatin1Char('"');
  // QString is UTF-16, so characters beyond the basic plane already are surrogate pairs.
  for (const QChar ch : value) {
    const ushort code = ch.unicode();
    switch (code) {
      case '"': out += QLatin1String("\\\""); break;
      case '\\': out += QLatin1String("\\\\"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\b': out += QLatin1String("\\b"); break;
      case '\f': out += QLatin1String("\\f"); break;
      default:
        if (code < 0x20 || code > 0x7e) out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else out += ch;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QString JsonWriter::format_real(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  // Shortest digits that read back to the same double, then laid out fixed or scientific.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  // to_chars writes no terminating zero, so the end comes from res.ptr.
  const std::string sci(buf, res.ptr);
  const auto e_pos = sci.find('e');
  std::string mantissa = sci.substr(0, e_pos);
  const int exponent = std::stoi(sci.substr(e_pos + 1));
  const bool negative = !mantissa.empty() && mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  std::string out;
  if (exponent >= -4 && exponent < 16) {
    if (exponent < 0) {
      // 0.00015 has digits 15 and exponent -4: three zeros follow the point.
      out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
      // 1500 has digits 15 and exponent 3: two zeros are added, giving 1500.0.
      out = digits + std::string(static_cast<size_t>(exponent + 1 - static_cast<int>(digits.size())), '0') + ".0";
    } else {
      // 12.5 has digits 125 and exponent 1, so the point goes after two digits.
      out =
          digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    }
  } else {
    // 1e16 is past the fixed range and becomes 1e+16; the exponent has at least two digits.
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp_buf[16];
    std::snprintf(exp_buf, sizeof exp_buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exp_buf;
  }
  if (negative) out.insert(0, "-");
  return QString::fromStdString(out);
}
