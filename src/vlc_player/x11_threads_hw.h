#pragma once

// libVLC's X11 video outputs use Xlib from their own threads, several at once in a worker with
// many players; Xlib is safe for that only after XInitThreads, which must come before any other
// Xlib call of the process. Does nothing where there is no Xlib.
void init_x11_threads();
