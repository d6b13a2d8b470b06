#pragma once

#include <QString>
#include <QtGlobal>

// "tessamorph.log" in the application data folder.
QString log_file_path();

// Start-up step: the log file in the data folder, level and rotation from the settings, and the
// handler that routes Qt's own messages into the log.
void init_log();

bool is_qt_log_ignored(const QString& message);
void QtLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Whether an environment variable's name suggests a secret (TOKEN, SECRET, PASSWORD, PASSWD, KEY,
// COOKIE, AUTH or CREDENTIAL in it, any case): the environment report writes "<redacted>" for its
// value.
bool is_secret_variable_name(const QString& name);

// The start-up banner, and at debug level a description of the environment.
void log_environment();
