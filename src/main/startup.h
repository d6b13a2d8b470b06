#pragma once

class QApplication;

// Creates and prepares the Qt application object.
QApplication* init_app(int& argc, char** argv);
// Everything after logging: application, libVLC, the window, the event loop; returns the status.
int run_app(int& argc, char** argv);
// The whole start-up of the program in its fixed order; returns the exit status.
int start(int& argc, char** argv);
