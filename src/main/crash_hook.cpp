/*
 * Turns an uncaught exception or an ending signal into a log entry followed by force_terminate.
 * Exceptions arrive through the terminate handler or a direct call of excepthook. Signals travel
 * as one byte through a pipe, from the signal handler to a detached thread that blocks on the read
 * end.
 */
#include "main/crash_hook.h"

#include "dialogs/exception_dialog.h"
#include "main/force_terminate.h"
#include "utils/logging.h"

#include <QApplication>
#include <QWidget>

#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <execinfo.h>
#include <thread>
#include <typeinfo>
#include <unistd.h>

namespace {

int g_interrupt_pipe[2] = {-1, -1};

// The signals that end the program in order: its workers, shared memory and socket go with it.
constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// Only write() is called, because it is async-signal-safe. The byte is the signal number, so
// SIGTERM arrives as 15.
void on_interrupt(int number) {
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t n = ::write(g_interrupt_pipe[1], &byte, 1);
}

QString demangled(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  const QString text = QString::fromLatin1(status == 0 && readable ? readable : name);
  // The demangler allocates with malloc; free also accepts the null it returns on failure.
  std::free(readable);
  return text;
}

QString stack_trace() {
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  char** symbols = ::backtrace_symbols(frames, count);
  QStringList lines;
  for (int i = 0; symbols && i < count; ++i) lines.append(QStringLiteral("  ") + QString::fromLocal8Bit(symbols[i]));
  // backtrace_symbols puts all strings into one block, so a single free releases them.
  std::free(symbols);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString exception_report(std::exception_ptr error) {
  QString type = QStringLiteral("unknown exception");
  QString message;
  // std::terminate can be reached with no exception active, and rethrowing a null pointer is
  // undefined.
  if (!error) return QStringLiteral("Terminated without an exception\n%1").arg(stack_trace());
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    type = demangled(typeid(e).name());
    message = QString::fromUtf8(e.what());
  } catch (...) {
    // Anything not derived from std::exception has no message, but the runtime still knows its
    // type: throw 5 reports "int".
    if (const std::type_info* info = abi::__cxa_current_exception_type()) type = demangled(info->name());
  }
  return QStringLiteral("Traceback (most recent call last):\n%1\n%2: %3").arg(stack_trace(), type, message);
}

void excepthook(const QString& report) {
  Logger(QStringLiteral("UNHANDLED")).critical(report);
  // Without an application object no widget can be shown; this call does not return.
  if (!qApp) force_terminate(1);
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QApplication::restoreOverrideCursor();
  ExceptionDialog dialog(report);
  dialog.exec();
  force_terminate(0);
}

void install_crash_hook() {
  std::set_terminate([] { excepthook(exception_report(std::current_exception())); });
  if (::pipe(g_interrupt_pipe) != 0) return;
  // The interrupt is handled on a thread of its own: a signal handler may not log or exit cleanly.
  std::thread([] {
    char byte = 0;
    // A read broken off by a signal returns -1 and is repeated.
    while (::read(g_interrupt_pipe[0], &byte, 1) < 0) {}
    const Logger log(QStringLiteral("UNHANDLED"));
    if (byte == SIGINT) log.info(QStringLiteral("KeyboardInterrupt"));
    else
      log.info(QStringLiteral("Ended by signal %1 (%2)").arg(int(byte)).arg(QString::fromLocal8Bit(::strsignal(byte))));
    force_terminate(0);
  }).detach();
  // The handlers come last, when the pipe and its reader exist. If the pipe fails, the signals
  // keep their previous handling.
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  for (const int number : ENDING_SIGNALS) ::sigaction(number, &action, nullptr);
}
