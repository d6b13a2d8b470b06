#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

// One failed check of a record: where (a dotted field path), a short code and a message.
struct ValidationIssue {
  QString location;
  QString code;
  QString message;

  bool operator==(const ValidationIssue& other) const {
    return location == other.location && code == other.code && message == other.message;
  }
};

using ValidationIssues = QList<ValidationIssue>;

// A record that could not be built; lists every failed check, never a partial record.
class ValidationError : public std::runtime_error {
 public:
  ValidationError(const QString& record, ValidationIssues issues);

  const QString& record() const { return record_; }
  const ValidationIssues& issues() const { return issues_; }
  QString text() const { return QString::fromStdString(what()); }

 private:
  QString record_;
  ValidationIssues issues_;
};

// The issues with their location placed under a parent: "" becomes parent, "x" becomes parent.x.
ValidationIssues nest_issues(const QString& parent, const ValidationIssues& issues);

// The text for a message: a damaged input can carry megabytes where a name is expected, so
// anything beyond max_length characters is cut and marked with an ellipsis.
QString elide_for_message(const QString& text, int max_length = 4096);
