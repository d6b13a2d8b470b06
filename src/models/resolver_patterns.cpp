/*
 * Defines the stored names and labels of the pattern types, and converts the pattern rows to JSON
 * and back. The array keeps the order of the rows, which must not change because it is their
 * priority. Reading is all or nothing: one bad row makes the whole result absent.
 */
#include "models/resolver_patterns.h"

#include "utils/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const std::array<EnumEntry<ResolverPatternType>, 4>& EnumInfo<ResolverPatternType>::entries() {
  // QT_TRANSLATE_NOOP only marks the labels for translation; the lookup happens later and needs
  // the same "SettingsDialog" context.
  static const std::array<EnumEntry<ResolverPatternType>, 4> table{{
      {ResolverPatternType::WILDCARD_HOST, "wildcard_host", QT_TRANSLATE_NOOP("SettingsDialog", "Wildcard Host")},
      {ResolverPatternType::WILDCARD_URL, "wildcard_url", QT_TRANSLATE_NOOP("SettingsDialog", "Wildcard URL")},
      {ResolverPatternType::REGEX, "regex", QT_TRANSLATE_NOOP("SettingsDialog", "Regex")},
      {ResolverPatternType::DISABLED, "disabled", QT_TRANSLATE_NOOP("SettingsDialog", "Disabled")},
  }};
  return table;
}

QString ResolverPatterns::to_json() const {
  JsonWriter out;
  out.begin_array();
  for (const ResolverPattern& row : rows) {
    out.begin_object();
    out.key("pattern").string(row.pattern);
    out.key("pattern_type").string(enum_stored(row.pattern_type));
    out.key("resolver").string(enum_stored(row.resolver));
    out.end_object();
  }
  out.end_array();
  return out.text();
}

std::optional<ResolverPatterns> ResolverPatterns::from_json(const QString& text) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  // The text "[]" gives a present but empty list, unlike text that does not parse.
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
  ResolverPatterns patterns;
  for (const QJsonValue& item : doc.array()) {
    // For an item that is not an object this yields an empty object, so the lookups below still
    // run and the check after them rejects the row.
    const QJsonObject obj = item.toObject();
    const QJsonValue pattern = obj.value("pattern");
    const auto type = enum_from_stored<ResolverPatternType>(obj.value("pattern_type").toString());
    const auto resolver = enum_from_stored<URLResolver>(obj.value("resolver").toString());
    if (!item.isObject() || !pattern.isString() || !type || !resolver) return std::nullopt;
    patterns.rows.append({pattern.toString(), *type, *resolver});
  }
  return patterns;
}
