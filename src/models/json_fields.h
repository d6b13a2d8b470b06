#pragma once

#include "models/validation_error.h"
#include "params/enums.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>
#include <type_traits>

// Converters from one JSON value to a field type; false when the value has another type.
// Integers accept whole JSON numbers only; reals accept any JSON number.
bool json_to(const QJsonValue& value, bool& out);
bool json_to(const QJsonValue& value, int& out);
bool json_to(const QJsonValue& value, qint64& out);
bool json_to(const QJsonValue& value, double& out);
bool json_to(const QJsonValue& value, QString& out);

// An enumeration by its stored value.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
bool json_to(const QJsonValue& value, E& out) {
  if (!value.isString()) return false;
  const auto member = enum_from_stored<E>(value.toString());
  if (member) out = *member;
  return member.has_value();
}

// "value must be from MIN to MAX"
QString range_message(double min, double max);

QString json_type_message(bool);
QString json_type_message(int);
QString json_type_message(qint64);
QString json_type_message(double);
QString json_type_message(const QString&);

template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
QString json_type_message(E) {
  QStringList members;
  for (const auto& entry : EnumInfo<E>::entries()) members.append(QString::fromLatin1(entry.stored));
  return QStringLiteral("value is not one of: %1").arg(members.join(QLatin1String(", ")));
}

// Reads the fields of one JSON object into a record, adding an issue for every value of the wrong
// type. Missing keys leave the field at its default; null is accepted for optional fields only.
class JsonFieldReader {
 public:
  JsonFieldReader(const QJsonObject& object, ValidationIssues& issues) : object_(object), issues_(issues) {}

  bool has(const QString& key) const { return object_.contains(key); }
  QJsonValue value(const QString& key) const { return object_.value(key); }
  void add_issue(const QString& key, const QString& code, const QString& message) {
    issues_.append({key, code, message});
  }

  // Adds a range issue unless min <= value <= max (NaN included).
  void check_range(const QString& key, double value, double min, double max) {
    if (!(value >= min && value <= max)) add_issue(key, QStringLiteral("range"), range_message(min, max));
  }

  template <class T>
  void read(const QString& key, T& out) {
    const auto it = object_.constFind(key);
    if (it == object_.constEnd()) return;
    if (!json_to(*it, out)) add_issue(key, QStringLiteral("type"), json_type_message(out));
  }

  template <class T>
  void read(const QString& key, std::optional<T>& out) {
    const auto it = object_.constFind(key);
    if (it == object_.constEnd()) return;
    if (it->isNull()) {
      out.reset();
      return;
    }
    T value{};
    if (json_to(*it, value)) out = std::move(value);
    else add_issue(key, QStringLiteral("type"), json_type_message(value));
  }

 private:
  const QJsonObject& object_;
  ValidationIssues& issues_;
};
