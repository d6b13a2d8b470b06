#include "models/validation_error.h"

namespace {

std::string describe(const QString& record, const ValidationIssues& issues) {
  QString text = QStringLiteral("%1 validation error%2 for %3")
                     .arg(issues.size())
                     .arg(issues.size() == 1 ? "" : "s")
                     .arg(record);
  for (const ValidationIssue& issue : issues) {
    text += QStringLiteral("\n  %1: %2 [%3]")
                .arg(issue.location.isEmpty() ? QStringLiteral("(value)") : issue.location, issue.message, issue.code);
  }
  return text.toStdString();
}

}  // namespace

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
