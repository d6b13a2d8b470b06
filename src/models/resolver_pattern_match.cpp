// Which rows of the user's resolver patterns match a URL.
#include "models/resolver_patterns.h"

#include "params/env.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Shell-style wildcards as a regular expression over the whole text: "*" any run (dots and
// slashes included), "?" one character, "[...]" one of a set, "[!...]" one not in it. A "["
// without its closing bracket stands for itself.
QString wildcard_expression(const QString& pattern) {
  QString expression;
  const int size = pattern.size();
  for (int i = 0; i < size; ++i) {
    const QChar c = pattern.at(i);
    if (c == QLatin1Char('*')) {
      expression += QLatin1String(".*");
    } else if (c == QLatin1Char('?')) {
      expression += QLatin1Char('.');
    } else if (c == QLatin1Char('[')) {
      int end = i + 1;
      if (end < size && pattern.at(end) == QLatin1Char('!')) ++end;
      if (end < size && pattern.at(end) == QLatin1Char(']')) ++end;
      while (end < size && pattern.at(end) != QLatin1Char(']')) ++end;
      if (end >= size) {
        expression += QLatin1String("\\[");
        continue;
      }
      QString set = pattern.mid(i + 1, end - i - 1);
      set.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
      if (set.startsWith(QLatin1Char('!'))) set[0] = QLatin1Char('^');
      else if (set.startsWith(QLatin1Char('^'))) set.prepend(QLatin1Char('\\'));
      expression += QLatin1Char('[') + set + QLatin1Char(']');
      i = end;
    } else {
      expression += QRegularExpression::escape(QString(c));
    }
  }
  return QLatin1String("\\A(?:") + expression + QLatin1String(")\\z");
}

// Wildcards follow the platform's rule for file names: on Windows case does not count and the
// two slashes are one.
QString file_name_case(QString text) {
  if (!env().IS_WINDOWS) return text;
  return text.toLower().replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool wildcard_match(const QString& text, const QString& pattern) {
  return QRegularExpression(wildcard_expression(file_name_case(pattern))).match(file_name_case(text)).hasMatch();
}

bool host_match(const QString& url, const QString& pattern) {
  const QString host = QUrl(url).host().toLower();
  // "*.X" is X and everything under it; "**.X" only what is under X.
  if (pattern.startsWith(QLatin1String("**."))) return wildcard_match(host, pattern.mid(1));
  if (pattern.startsWith(QLatin1String("*.")))
    return wildcard_match(host, pattern) || wildcard_match(host, pattern.mid(2));
  return wildcard_match(host, pattern);
}

}  // namespace

QString ResolverPattern::error() const {
  if (pattern_type != ResolverPatternType::REGEX) return {};
  const QRegularExpression expression(pattern);
  if (expression.isValid()) return {};
  return QCoreApplication::translate("SettingsDialog", "Invalid regular expression %1: %2")
      .arg(pattern, expression.errorString());
}

bool ResolverPattern::is_match(const QString& url) const {
  const QString trimmed = pattern.trimmed();
  if (trimmed.isEmpty()) return false;
  switch (pattern_type) {
    case ResolverPatternType::WILDCARD_HOST: return host_match(url, trimmed);
    case ResolverPatternType::WILDCARD_URL: return wildcard_match(url, trimmed);
    case ResolverPatternType::REGEX: {
      const QString reason = error();
      if (!reason.isEmpty()) throw InvalidPatternError(reason.toStdString());
      const QRegularExpression expression(pattern);
      return expression.match(url, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
          .hasMatch();
    }
    case ResolverPatternType::DISABLED: return false;
  }
  return false;
}

std::optional<URLResolver> ResolverPatterns::get_resolver(const QString& url) const {
  for (const ResolverPattern& row : rows)
    if (row.is_match(url)) return row.resolver;
  return std::nullopt;
}
