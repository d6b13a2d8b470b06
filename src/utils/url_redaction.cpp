#include "utils/url_redaction.h"

#include <QRegularExpression>

QString redact_url_userinfo(const QString& text) {
  // Cheap test first: this runs for every log line.
  if (!text.contains(QLatin1Char('@')) && !text.contains(QLatin1String("%40"), Qt::CaseInsensitive)) return text;
  // Scheme and "://" (or their encoded forms), then the user information up to the authority's
  // last "@": the greedy run backs off to it, and stops at the first "/", "?" or "#", plain or
  // encoded, so nothing past the authority is taken for it.
  static const QRegularExpression userinfo(QStringLiteral("\\b([a-z][a-z0-9+.-]*(?::|%3A)(?://|%2F%2F))"
                                                          "((?:(?!%2F|%3F|%23)[^/?#\\s\"'<>])+)(@|%40)"),
                                           QRegularExpression::CaseInsensitiveOption);
  QString redacted = text;
  return redacted.replace(userinfo, QStringLiteral("\\1<redacted>\\3"));
}
