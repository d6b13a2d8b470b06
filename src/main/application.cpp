/*
 * Wraps Qt's event delivery in a catch-all that hands a report to the crash hook, and switches the
 * icon theme before Qt handles a palette change.
 */
#include "main/application.h"

#include "main/app_init.h"
#include "main/crash_hook.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) { excepthook(exception_report(std::current_exception())); }
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::ApplicationPaletteChange) switch_icon_theme();
  return QApplication::event(event);
}
