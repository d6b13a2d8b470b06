/*
 * Checks the fate of an exception that nothing catches: one test throws from a widget's event
 * handler and reads the log left by the dying process, the other formats an exception pointer
 * directly and needs no crash.
 */
#include "common/crash_death_test.h"
#include "main/crash_hook.h"
#include "utils/player_exception.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ThrowingWidget : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw PlayerException("player crashed: boom");
    return QWidget::event(event);
  }
};

TEST(CrashHookDeathTest, EscapedExceptionIsLoggedShownAndEndsWithStatusZero) {
  const QString text = crash_log_of([] {
    auto* widget = new ThrowingWidget;  // the process ends with it
    widget->show();
    // Posted rather than called, so the throw comes later, out of Qt's event delivery and not out
    // of this lambda.
    QCoreApplication::postEvent(widget, new QEvent(QEvent::User));
  });
  EXPECT_TRUE(text.contains("| UNHANDLED | CRITICAL | Traceback (most recent call last):")) << text.toStdString();
  EXPECT_TRUE(text.contains("PlayerException: player crashed: boom"));
}

TEST(CrashHook, ReportNamesTheTypeAndMessage) {
  const QString report = exception_report(std::make_exception_ptr(std::runtime_error("bad thing")));
  EXPECT_TRUE(report.startsWith("Traceback (most recent call last):\n"));
  EXPECT_TRUE(report.endsWith("std::runtime_error: bad thing"));
}

}  // namespace
