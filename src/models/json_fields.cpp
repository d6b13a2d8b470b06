/*
 * Implements the strict conversions that JsonFieldReader selects by the field's type, with the
 * message for a mismatch. Each converter tests the JSON type first and leaves its output untouched
 * on failure, so a rejected value keeps the field's default. Nothing is coerced: the text "1" is
 * not an integer and 1 is not a boolean.
 */
#include "models/json_fields.h"

#include <cmath>
#include <limits>

namespace {

template <class T>
bool json_to_integer(const QJsonValue& value, T& out) {
  // For int the limits are -2147483648, accepted, and 2147483648, rejected. 2.0 is read as 2,
  // while 2.5 fails the trunc test.
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  // The upper bound is exclusive: the largest integer of the type is not a double.
  if (!std::isfinite(number) || std::trunc(number) != number ||
      number < static_cast<double>(std::numeric_limits<T>::min()) ||
      number >= -static_cast<double>(std::numeric_limits<T>::min()))
    return false;
  out = static_cast<T>(number);
  return true;
}

}  // namespace

bool json_to(const QJsonValue& value, bool& out) {
  if (!value.isBool()) return false;
  out = value.toBool();
  return true;
}

bool json_to(const QJsonValue& value, int& out) { return json_to_integer(value, out); }
bool json_to(const QJsonValue& value, qint64& out) { return json_to_integer(value, out); }

bool json_to(const QJsonValue& value, double& out) {
  if (!value.isDouble()) return false;
  out = value.toDouble();
  return true;
}

bool json_to(const QJsonValue& value, QString& out) {
  if (!value.isString()) return false;
  out = value.toString();
  return true;
}

// The argument only selects the overload; its value is not used.
QString json_type_message(bool) { return QStringLiteral("value is not a valid boolean"); }
QString json_type_message(int) { return QStringLiteral("value is not a valid integer"); }
QString json_type_message(qint64) { return QStringLiteral("value is not a valid integer"); }
QString json_type_message(double) { return QStringLiteral("value is not a valid number"); }
QString json_type_message(const QString&) { return QStringLiteral("value is not a valid string"); }

QString range_message(double min, double max) {
  return QStringLiteral("value must be from %1 to %2").arg(min).arg(max);
}
