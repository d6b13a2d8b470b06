/*
 * Connects the program's settings and Qt's messages to the log, and writes the start-up report.
 * init_log must run before log_environment: it sets the level that decides whether the banner and
 * the details are written. From then on Qt calls QtLogHandler, which drops ignored messages, maps
 * the Qt type to a log level and logs under the name QT.
 */
#include "utils/log_setup.h"

#include "params/env.h"
#include "params/identity.h"
#include "settings/settings.h"
#include "utils/app_data_dir.h"
#include "utils/logging.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStyleFactory>
#include <QSysInfo>

#include <algorithm>

namespace {

// The switch has no default, so a compiler can warn about an unhandled type; a value outside the
// enumeration counts as a warning.
int qt_type_level(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return log_level::DEBUG;
    case QtInfoMsg: return log_level::INFO;
    case QtWarningMsg: return log_level::WARNING;
    case QtCriticalMsg: return log_level::ERROR;
    case QtFatalMsg: return log_level::CRITICAL;
  }
  return log_level::WARNING;
}

// The kernel separates the arguments with zero bytes, which become spaces here. Where the file
// cannot be opened the result is empty.
QString process_command_line() {
  QFile file(QStringLiteral("/proc/self/cmdline"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QByteArray raw = file.readAll();
  // The last argument ends in a zero byte too, which would otherwise leave a trailing space.
  if (raw.endsWith('\0')) raw.chop(1);
  return QString::fromLocal8Bit(raw.replace('\0', ' '));
}

}  // namespace

// Markers match anywhere in the name, so KEYBOARD_LAYOUT counts as secret as well as API_KEY: a
// harmless value may be hidden.
bool is_secret_variable_name(const QString& name) {
  static const char* const markers[] = {"TOKEN", "SECRET", "PASSWORD", "PASSWD", "KEY", "COOKIE", "AUTH", "CREDENTIAL"};
  const QString upper = name.toUpper();
  return std::any_of(std::begin(markers), std::end(markers),
                     [&](const char* m) { return upper.contains(QLatin1String(m)); });
}

QString log_file_path() {
  return QDir(get_app_data_dir()).filePath(QString::fromLatin1(identity::APP_NAME).toLower() + ".log");
}

void init_log() {
  Settings& settings = Settings::instance();
  const QString path = log_file_path();
  const int level = settings.value<int>("logging/log_level");
  if (settings.value<bool>("logging/log_limit")) {
    // The setting counts units of 1048576 bytes and is raised to at least 1, since a limit of 0
    // would turn rotation off. The cast comes before the multiplication because 2048 units already
    // exceed a 32-bit int.
    const qint64 limit = qint64(std::max(settings.value<int>("logging/log_limit_size"), 1)) * 1048576;
    const int backups = std::max(settings.value<int>("logging/log_limit_backups"), 1);
    config_log(path, level, limit, backups);
  } else {
    config_log(path, level);
  }
  // Installed after config_log, so Qt messages reach outputs that are already set up.
  qInstallMessageHandler(QtLogHandler);
}

// Matches a fragment anywhere in the text, because the rest of such a message varies.
bool is_qt_log_ignored(const QString& message) {
  static const QStringList ignored{QStringLiteral("requestActivate() called for")};
  return std::any_of(ignored.begin(), ignored.end(), [&](const QString& i) { return message.contains(i); });
}

void QtLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (is_qt_log_ignored(message)) return;
  const int level = qt_type_level(type);
  const Logger logger(QStringLiteral("QT"));
  // Qt leaves the file null when it has no source position, as in builds without message context;
  // then just the message is logged.
  if (context.file)
    logger.log(level, QStringLiteral("qt_message_handler: line: %1, func: %2, file: %3")
                          .arg(context.line)
                          .arg(QString::fromUtf8(context.function ? context.function : "None"),
                               QString::fromUtf8(context.file)));
  logger.log(level, message.trimmed());
}

void log_environment() {
  const Logger logger(QStringLiteral("ENV"));
  logger.info(QStringLiteral("%1 v.%2 starting").arg(identity::APP_DISPLAY_NAME, identity::APP_VERSION));
  // Only the exact DEBUG level gets the report. The banner above needs INFO or lower.
  if (root_level() != log_level::DEBUG) return;

  const Env& e = env();
  logger.debug(QStringLiteral("Environment info"));
  logger.debug(QStringLiteral("========"));
  logger.debug(QStringLiteral("OS: ") + QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + ")");
  logger.debug(QStringLiteral("OS Ver: ") + QSysInfo::kernelVersion());
  logger.debug(QStringLiteral("OS Release: ") + QSysInfo::productVersion());
  logger.debug(QStringLiteral("C++: ") + QStringLiteral(__VERSION__) + QStringLiteral(", C++") +
               QString::number(__cplusplus));
  logger.debug(QStringLiteral("Qt: ") + QString::fromLatin1(qVersion()));
  logger.debug(QStringLiteral("MP Start method: spawn"));
  logger.debug(QStringLiteral("is_packaged: ") + (e.IS_PACKAGED ? "True" : "False"));
  if (e.IS_PACKAGED) logger.debug(QStringLiteral("bundle_root: ") + e.BUNDLE_ROOT);
  logger.debug(QStringLiteral("is_flatpak: ") + (e.IS_FLATPAK ? "True" : "False"));
  logger.debug(QStringLiteral("is_snap: ") + (e.IS_SNAP ? "True" : "False"));
  logger.debug(QStringLiteral("is_appimage: ") + (e.IS_APPIMAGE ? "True" : "False"));
  logger.debug(QStringLiteral("Command line: ") + process_command_line());
  // Resolves the link to the running program's real path; the result is empty where the link does
  // not exist.
  logger.debug(QStringLiteral("Executable: ") + QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
  logger.debug(QStringLiteral("Library path: ") + QCoreApplication::libraryPaths().join(QLatin1Char(':')));
  logger.debug(QStringLiteral("Working folder: ") + QDir::currentPath());
  logger.debug(QStringLiteral("QT Styles: ") + QStyleFactory::keys().join(QStringLiteral(", ")));
  logger.debug(QStringLiteral("========"));
  QStringList lines;
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QStringList names = environment.keys();
  // Sorted so that reports from two runs can be compared line by line.
  names.sort();
  for (const QString& name : names)
    lines.append(name + "=" + (is_secret_variable_name(name) ? QStringLiteral("<redacted>") : environment.value(name)));
  logger.debug(QStringLiteral("ENV\n") + lines.join(QLatin1Char('\n')));
  logger.debug(QStringLiteral("========"));
}
