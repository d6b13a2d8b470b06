#pragma once

#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// The message parts of the records in a log text: what follows "time (pid) | logger | level | ".
// Values are looked for here, never in the whole line, whose time stamp and process id hold
// digits of their own. A message that goes on over several lines stays one entry.
inline QStringList log_messages(const QString& text) {
  static const QRegularExpression head(
      QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \(\d+\) \| [^|\n]* \| [A-Z]+ \| )"));
  QStringList messages;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = head.match(line);
    if (match.hasMatch()) messages.append(line.mid(match.capturedLength()));
    else if (!messages.isEmpty()) messages.last().append(QLatin1Char('\n') + line);
  }
  // The text ends with a line break: no empty continuation after the last record.
  if (!messages.isEmpty() && messages.last().endsWith(QLatin1Char('\n'))) messages.last().chop(1);
  return messages;
}

// Points the log at a file of its own for one test and back to nothing afterwards.
struct LogCapture {
  QTemporaryDir dir;
  QString path = QDir(dir.path()).filePath("tessamorph.log");

  explicit LogCapture(int level = 10) { config_log(path, level); }
  ~LogCapture() { config_log(QString(), 30); }

  QString text() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  QStringList messages() const { return log_messages(text()); }
};
