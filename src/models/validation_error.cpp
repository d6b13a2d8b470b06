/*
 * Composes the text of a validation exception and reshapes issue lists and input texts for such
 * messages. The text is built once, at construction, and the exception keeps the full issue list
 * beside it, so the cap on listed lines shortens only the text.
 */
#include "models/validation_error.h"

namespace {

// A damaged playlist can fail thousands of checks; the message stays readable in a log line.
constexpr int MAX_LISTED_ISSUES = 100;

std::string describe(const QString& record, const ValidationIssues& issues) {
  QString text =
      QStringLiteral("%1 validation error%2 for %3").arg(issues.size()).arg(issues.size() == 1 ? "" : "s").arg(record);
  for (const ValidationIssue& issue : issues.mid(0, MAX_LISTED_ISSUES)) {
    text += QStringLiteral("\n  %1: %2 [%3]")
                .arg(issue.location.isEmpty() ? QStringLiteral("(value)") : issue.location, issue.message, issue.code);
  }
  // With 250 issues the text lists 100 and ends with "... and 150 more".
  if (issues.size() > MAX_LISTED_ISSUES)
    text += QStringLiteral("\n  ... and %1 more").arg(issues.size() - MAX_LISTED_ISSUES);
  return text.toStdString();
}

}  // namespace

// The base class is initialised before the members, so describe still reads the issues before they
// are moved into issues_.
ValidationError::ValidationError(const QString& record, ValidationIssues issues)
    : std::runtime_error(describe(record, issues)), record_(record), issues_(std::move(issues)) {}

ValidationIssues nest_issues(const QString& parent, const ValidationIssues& issues) {
  ValidationIssues nested;
  nested.reserve(issues.size());
  for (ValidationIssue issue : issues) {
    issue.location = issue.location.isEmpty() ? parent : parent + QLatin1Char('.') + issue.location;
    nested.append(std::move(issue));
  }
  return nested;
}

QString elide_for_message(const QString& text, int max_length) {
  if (text.size() <= max_length) return text;
  return text.left(max_length) + QChar(0x2026);
}
