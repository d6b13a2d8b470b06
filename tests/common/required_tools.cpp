/*
 * Lists what is absent, the display first, then the commands in the order given; an empty list
 * means nothing is missing.
 */
#include "required_tools.h"

#include <QStandardPaths>

QStringList missing_tools(const QStringList& commands, bool needs_display) {
  QStringList missing;
  if (needs_display && qEnvironmentVariableIsEmpty("DISPLAY")) missing.append(QStringLiteral("an X display"));
  for (const QString& command : commands)
    if (QStandardPaths::findExecutable(command).isEmpty()) missing.append(command);
  return missing;
}

bool is_ci() { return !qEnvironmentVariableIsEmpty("CI"); }
