/*
 * Runs a body and then the Qt event loop in a death-test child, where a timer logs and closes
 * modal dialogs, and returns the child's log as text. The log's path crosses to the child in an
 * environment variable.
 */
#include "common/crash_death_test.h"

#include "dialogs/exception_dialog.h"
#include "utils/logging.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The child finds the parent's log through this variable.
constexpr char LOG_VARIABLE[] = "TESSAMORPH_CRASH_TEST_LOG";

}  // namespace

QString crash_log_of(const std::function<void()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir dir;
  // The child runs this function again from the top with the variable inherited, so it keeps the
  // parent's path rather than one in its own temporary directory.
  if (!qEnvironmentVariableIsSet(LOG_VARIABLE)) qputenv(LOG_VARIABLE, QDir(dir.path()).filePath("crash.log").toUtf8());
  const QString log_path = qEnvironmentVariable(LOG_VARIABLE);
  EXPECT_EXIT(
      {
        config_log(log_path, 10);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [] {
          QWidget* modal = QApplication::activeModalWidget();
          if (auto* dialog = qobject_cast<ExceptionDialog*>(modal))
            Logger(QStringLiteral("Test"))
                .info(QStringLiteral("Dialog shows: ") + dialog->report_view()->toPlainText());
          if (modal) modal->close();
        });
        watch.start(20);
        body();
        QApplication::exec();
      },
      ::testing::ExitedWithCode(0), "");
  qunsetenv(LOG_VARIABLE);
  QFile file(log_path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
