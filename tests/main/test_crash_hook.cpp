/*
 * Checks how an exception that escapes a Qt event handler is reported. The death test runs an
 * event loop in a child process, which must end with status 0, and the parent then reads the log
 * the child wrote. The other test checks the report text directly.
 */
#include "../utils/log_capture.h"
#include "main/crash_hook.h"
#include "utils/player_exception.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Throws on a posted User event and passes other events on, so the widget can still be shown
// normally.
class ThrowingWidget : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw PlayerException("player crashed: boom");
    return QWidget::event(event);
  }
};

TEST(CrashHookDeathTest, EscapedExceptionIsLoggedShownAndEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The death test re-runs this body in a fresh process, which must find the parent's log path.
  QTemporaryDir dir;
  // The child makes a temporary directory of its own but inherits this variable, so it must not
  // overwrite it.
  if (!qEnvironmentVariableIsSet("TESSAMORPH_CRASH_TEST_LOG"))
    qputenv("TESSAMORPH_CRASH_TEST_LOG", QDir(dir.path()).filePath("crash.log").toUtf8());
  const QString log_path = qEnvironmentVariable("TESSAMORPH_CRASH_TEST_LOG");
  EXPECT_EXIT(
      {
        config_log(log_path, 10);
        ThrowingWidget widget;
        widget.show();
        QTimer::singleShot(200, [] {
          // Closes the modal box, which would otherwise wait for a user.
          if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        QApplication::exec();
      },
      ::testing::ExitedWithCode(0), "");
  qunsetenv("TESSAMORPH_CRASH_TEST_LOG");
  QFile file(log_path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("| UNHANDLED | CRITICAL | Traceback (most recent call last):")) << text.toStdString();
  EXPECT_TRUE(text.contains("PlayerException: player crashed: boom"));
}

TEST(CrashHook, ReportNamesTheTypeAndMessage) {
  const QString report = exception_report(std::make_exception_ptr(std::runtime_error("bad thing")));
  EXPECT_TRUE(report.startsWith("Traceback (most recent call last):\n"));
  // Nothing may follow the message, not even a line break.
  EXPECT_TRUE(report.endsWith("std::runtime_error: bad thing"));
}

}  // namespace
