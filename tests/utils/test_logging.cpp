/*
 * Checks how log records are formatted, filtered by level, rotated into numbered files and fed
 * from Qt's messages, and what the environment report prints. Level, log file and Qt message
 * handler belong to the process, not to a single Logger. For that reason tests that install a
 * handler, change settings or set environment variables put them back before they end. Output is
 * read through LogCapture or, for rotation, from the files themselves.
 */
#include "log_capture.h"

#include "settings/settings.h"
#include "utils/log_setup.h"
#include "utils/logging.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(LogFormat, LineHasTimePidNameLevelAndMessage) {
  const LogRecord record{QDateTime(QDate(2023, 8, 23), QTime(14, 5, 9, 123)), 4711, "VideoBlocksManager",
                         log_level::WARNING, "Something odd"};
  EXPECT_EQ(format_log_record(record), "2023-08-23 14:05:09,123 (4711) | VideoBlocksManager | WARNING | Something odd");
}

TEST(LogFormat, CapturedMessagesLeaveTheTimeStampAndProcessIdOut) {
  // The time ends in 9,990 and the process id is 99, so a remnant of either prefix would show up
  // in the filter for "99" below. The second message also proves that a line break inside a
  // message does not split it in two.
  const QDateTime time(QDate(2026, 9, 9), QTime(9, 9, 9, 990));
  const QString text = format_log_record({time, 99, "TracksManager", log_level::DEBUG, "Set video track -1"}) + "\n" +
                       format_log_record({time, 99, "ENV", log_level::DEBUG, "ENV\nA=1 | B=2"}) + "\n";
  EXPECT_EQ(log_messages(text), QStringList({"Set video track -1", "ENV\nA=1 | B=2"}));
  EXPECT_EQ(log_messages(text).filter("99"), QStringList());
}

TEST(Logger, WritesRecordsAtOrAboveTheRootLevelWithThisProcessId) {
  LogCapture log(log_level::INFO);
  const Logger logger("Tester");
  logger.debug("hidden");
  logger.info("shown");
  logger.critical("multi\nline");
  const QString text = log.text();
  EXPECT_FALSE(text.contains("hidden"));
  // The process id fills %1, and MultilineOption lets ^ and $ match at each line, so the record
  // must fill a whole line of the captured text.
  const QRegularExpression line(
      QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \(%1\) \| Tester \| INFO \| shown$)").arg(::getpid()),
      QRegularExpression::MultilineOption);
  EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
  EXPECT_TRUE(text.contains("| Tester | CRITICAL | multi\nline\n"));
}

TEST(Logger, DisabledLevelWritesNothingAtAll) {
  LogCapture log(log_level::DISABLED);
  const Logger logger("Tester");
  logger.critical("not even this");
  log_environment();
  EXPECT_TRUE(log.text().isEmpty());
  // The logger was made while logging was disabled and still writes now, so the level is looked up
  // for each record and not fixed at construction.
  set_root_level(log_level::WARNING);
  logger.warning("now");
  EXPECT_TRUE(log.text().contains("now"));
}

TEST(LogRotation, KeepsTheNumberedBackupsUnderTheLimit) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("tessamorph.log");
  // A line here is nearly 70 bytes, so about four fit below 300. Forty records therefore fill some
  // ten files, and all but the newest three must be dropped.
  config_log(path, log_level::DEBUG, 300, 2);
  const Logger logger("Rotator");
  for (int i = 0; i < 40; ++i) logger.info(QStringLiteral("record number %1").arg(i, 3, 10, QLatin1Char('0')));
  // Logging is set up anew without this path before the files are examined, so that no later
  // record can change them.
  config_log(QString(), 30);
  EXPECT_TRUE(QFileInfo::exists(path + ".1"));
  EXPECT_TRUE(QFileInfo::exists(path + ".2"));
  EXPECT_FALSE(QFileInfo::exists(path + ".3"));
  for (const QString& name : {path, path + ".1", path + ".2"})
    EXPECT_LT(QFileInfo(name).size(), 300) << name.toStdString();
  // The newest records are in the current file, the one before them in ".1".
  QFile current(path), previous(path + ".1");
  ASSERT_TRUE(current.open(QIODevice::ReadOnly) && previous.open(QIODevice::ReadOnly));
  EXPECT_TRUE(current.readAll().contains("record number 039"));
  const QByteArray older = previous.readAll();
  EXPECT_FALSE(older.contains("record number 039"));
  // Numbers are padded to three digits, so this prefix matches any record from 030 to 039, and the
  // line above has ruled out 039.
  EXPECT_TRUE(older.contains("record number 03"));
}

TEST(LogSetup, InitLogRaisesRotationSettingsToTheirMinimums) {
  Settings& settings = Settings::instance();
  settings.set("logging/log_limit", true);
  // Zero is below the minimum for both size and backups. The checks at the end show what they are
  // raised to: 1048576 bytes and one backup.
  settings.set("logging/log_limit_size", 0);
  settings.set("logging/log_limit_backups", 0);
  settings.set("logging/log_level", 10);
  init_log();
  // Restores Qt's default handler, so that no Qt message can reach the file through an installed
  // one.
  qInstallMessageHandler(nullptr);
  const QString path =
      QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("tessamorph.log");
  const Logger logger("Filler");
  const QString chunk(1000, QLatin1Char('x'));
  // Each record exceeds 1000 bytes with its prefix, so 1100 of them pass the limit once but not
  // twice. The backup must then be nearly full, between 1000000 and 1048576 bytes.
  for (int i = 0; i < 1100; ++i) logger.debug(chunk);  // a little over 1 MiB
  config_log(QString(), 30);
  // Settings is one shared instance, so the changed keys are reset for the tests that follow.
  for (const char* key :
       {"logging/log_limit", "logging/log_limit_size", "logging/log_limit_backups", "logging/log_level"})
    settings.reset(key);
  EXPECT_TRUE(QFileInfo::exists(path + ".1"));
  EXPECT_FALSE(QFileInfo::exists(path + ".2"));
  EXPECT_GT(QFileInfo(path + ".1").size(), 1000000);
  EXPECT_LT(QFileInfo(path + ".1").size(), 1048576);
}

TEST(QtMessages, AreRoutedUnderQtWithTheirLevelAndTheIgnoreListDropsSome) {
  LogCapture log;
  qInstallMessageHandler(QtLogHandler);
  qWarning("  a qt warning  ");
  // Qt's critical maps to ERROR, not to CRITICAL, and the spaces around a message are trimmed.
  qCritical("a qt critical");
  qWarning("QWindow::requestActivate() called for a window that cannot be activated");
  qInstallMessageHandler(nullptr);
  const QString text = log.text();
  EXPECT_TRUE(text.contains("| QT | WARNING | a qt warning\n"));
  EXPECT_TRUE(text.contains("| QT | ERROR | a qt critical\n"));
  EXPECT_FALSE(text.contains("requestActivate"));
  // The ignore list matches a piece anywhere in the message, but the function name alone is not
  // enough to drop it.
  EXPECT_TRUE(is_qt_log_ignored("xx requestActivate() called for yy"));
  EXPECT_FALSE(is_qt_log_ignored("requestActivate"));
}

TEST(QtMessages, SourceLocationComesFirstWhenQtSuppliesOne) {
  LogCapture log;
  // Built by hand because Qt leaves file and line empty in builds without QT_MESSAGELOGCONTEXT.
  // The location becomes a record of its own at the message's level.
  const QMessageLogContext context("player.cpp", 42, "void f()", "default");
  QtLogHandler(QtInfoMsg, context, "located");
  EXPECT_TRUE(log.text().contains("| QT | INFO | qt_message_handler: line: 42, func: void f(), file: player.cpp\n"));
  EXPECT_TRUE(log.text().contains("| QT | INFO | located\n"));
}

TEST(EnvironmentReport, BannerAlwaysAndTheFullReportOnlyAtDebugWithSecretsRedacted) {
  qputenv("TESSAMORPH_TEST_API_TOKEN", "hunter2");
  qputenv("TESSAMORPH_TEST_PLAIN", "visible-value");
  {
    // The inner scope ends this capture before the next one starts at DEBUG.
    LogCapture log(log_level::INFO);
    log_environment();
    const QString text = log.text();
    EXPECT_TRUE(text.contains("| ENV | INFO | Tessamorph v.0.5.2 starting\n"));
    EXPECT_FALSE(text.contains("Environment info"));
  }
  LogCapture log(log_level::DEBUG);
  log_environment();
  const QString text = log.text();
  const QStringList order{"Tessamorph v.0.5.2 starting",
                          "Environment info",
                          "OS: ",
                          "OS Ver: ",
                          "OS Release: ",
                          "Qt: ",
                          "MP Start method: ",
                          "is_flatpak: ",
                          "is_snap: ",
                          "is_appimage: ",
                          "QT Styles: ",
                          "| ENV | DEBUG | ENV\n"};
  // Each search starts where the last piece was found, which enforces the order. A missing piece
  // leaves the position alone, so the later ones are still checked.
  int at = 0;
  for (const QString& piece : order) {
    const int found = text.indexOf(piece, at);
    EXPECT_GE(found, 0) << "missing or out of order: " << piece.toStdString();
    if (found >= 0) at = found;
  }
  EXPECT_TRUE(text.contains("TESSAMORPH_TEST_API_TOKEN=<redacted>"));
  EXPECT_FALSE(text.contains("hunter2"));
  EXPECT_TRUE(text.contains("TESSAMORPH_TEST_PLAIN=visible-value"));
  qunsetenv("TESSAMORPH_TEST_API_TOKEN");
  qunsetenv("TESSAMORPH_TEST_PLAIN");
}

}  // namespace
