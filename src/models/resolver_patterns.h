#pragma once

#include "params/enums.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

enum class ResolverPatternType { WILDCARD_HOST, WILDCARD_URL, REGEX, DISABLED };

template <>
struct EnumInfo<ResolverPatternType> {
  static constexpr const char* name = "ResolverPatternType";
  static const std::array<EnumEntry<ResolverPatternType>, 4>& entries();
};

struct ResolverPattern {
  QString pattern;
  ResolverPatternType pattern_type = ResolverPatternType::WILDCARD_HOST;
  URLResolver resolver = URLResolver::LIVE_EXTRACTOR;

  bool operator==(const ResolverPattern& other) const {
    return pattern == other.pattern && pattern_type == other.pattern_type && resolver == other.resolver;
  }
};

// User patterns choosing a resolver per URL; list order is priority order.
struct ResolverPatterns {
  QList<ResolverPattern> rows;

  bool operator==(const ResolverPatterns& other) const { return rows == other.rows; }

  // [{"pattern": "...", "pattern_type": "...", "resolver": "..."}, ...]
  QString to_json() const;
  // Absent unless the text is an array whose every element carries all three keys with valid values.
  static std::optional<ResolverPatterns> from_json(const QString& text);
};

Q_DECLARE_METATYPE(ResolverPatternType)
Q_DECLARE_METATYPE(ResolverPatterns)
