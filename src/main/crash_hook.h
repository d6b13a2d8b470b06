#pragma once

#include <QString>

#include <exception>

// The full report of an exception that nothing caught: its type, its message and the stack.
QString exception_report(std::exception_ptr error);

// Logs the report under "UNHANDLED", shows the exception dialog when the application exists,
// then ends the program (status 0 after the dialog, 1 before the application object exists).
[[noreturn]] void excepthook(const QString& report);

// Ends the program through the crash hook with the report of `error`, as if it had been thrown and
// caught nowhere, but without unwinding: for slots and event handlers, which no exception may leave
// through Qt's dispatch.
template <class E>
[[noreturn]] void crash_with(const E& error) {
  excepthook(exception_report(std::make_exception_ptr(error)));
}

// Runs `body` where Qt dispatched a signal or an event: whatever it throws ends in the crash hook
// here, before it could reach Qt.
template <class Body>
void crash_on_exception(const Body& body) {
  try {
    body();
  } catch (...) { excepthook(exception_report(std::current_exception())); }
}

// Ctrl+C on the console logs "KeyboardInterrupt" and ends the program with status 0.
void install_crash_hook();
