#pragma once

class QApplication;
class QStringList;

// Creates and prepares the Qt application object.
QApplication* init_app(int& argc, char** argv);
// Everything after logging: application, libVLC, the window, the event loop; returns the status.
// The media arguments reach the window; argv keeps Qt's own options for the application object.
int run_app(int& argc, char** argv, const QStringList& media);
// The whole start-up of the program in its fixed order; returns the exit status.
int start(int& argc, char** argv);
