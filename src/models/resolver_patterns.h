#pragma once

#include "params/enums.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <stdexcept>

enum class ResolverPatternType { WILDCARD_HOST, WILDCARD_URL, REGEX, DISABLED };

template <>
struct EnumInfo<ResolverPatternType> {
  static constexpr const char* name = "ResolverPatternType";
  static const std::array<EnumEntry<ResolverPatternType>, 4>& entries();
};

// A row of type "regex" whose expression does not compile.
class InvalidPatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ResolverPattern {
  QString pattern;
  ResolverPatternType pattern_type = ResolverPatternType::WILDCARD_HOST;
  URLResolver resolver = URLResolver::LIVE_EXTRACTOR;

  // Whether the row picks its resolver for the URL; empty and disabled rows never do. Throws
  // InvalidPatternError for a regular expression that does not compile.
  bool is_match(const QString& url) const;
  // Why the row can never be used (a regular expression that does not compile), translated for
  // its tooltip; empty when it can.
  QString error() const;

  bool operator==(const ResolverPattern& other) const {
    return pattern == other.pattern && pattern_type == other.pattern_type && resolver == other.resolver;
  }
};

// User patterns choosing a resolver per URL; list order is priority order.
struct ResolverPatterns {
  QList<ResolverPattern> rows;

  bool operator==(const ResolverPatterns& other) const { return rows == other.rows; }

  // The resolver of the first matching row, in list order.
  std::optional<URLResolver> get_resolver(const QString& url) const;

  // [{"pattern": "...", "pattern_type": "...", "resolver": "..."}, ...]
  QString to_json() const;
  // Absent unless the text is an array whose every element carries all three keys with valid values.
  static std::optional<ResolverPatterns> from_json(const QString& text);
};

Q_DECLARE_METATYPE(ResolverPatternType)
Q_DECLARE_METATYPE(ResolverPatterns)
