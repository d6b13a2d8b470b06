#pragma once

#include <QString>

#include <exception>

// The full report of an exception that nothing caught: its type, its message and the stack.
QString exception_report(std::exception_ptr error);

// Logs the report under "UNHANDLED", shows the exception dialog when the application exists,
// then ends the program (status 0 after the dialog, 1 before the application object exists).
[[noreturn]] void excepthook(const QString& report);

// Ctrl+C on the console logs "KeyboardInterrupt" and ends the program with status 0.
void install_crash_hook();
