/* Measures how long a Qt window's interface thread takes to answer: sends _NET_WM_PING every
 * INTERVAL milliseconds until it is terminated and waits for each answer, which Qt gives from its
 * event loop. Then prints the longest and the mean answer time in milliseconds and the count.
 * With REPORT_MS, also writes to stderr each answer slower than that, with the wall-clock time
 * the ping was sent, to find what the program was doing then in its log.
 * Usage: x11_ping_probe WINDOW_ID INTERVAL_MS [REPORT_MS] */
#include <X11/Xlib.h>

#include "tool_basics.h"

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: %s WINDOW_ID INTERVAL_MS [REPORT_MS]\n", argv[0]);
    return 2;
  }
  stop_on_signals();
  Display* display = XOpenDisplay(NULL);
  if (!display) return 1;
  const Window window = strtoul(argv[1], NULL, 0);
  const double interval_ms = atof(argv[2]);
  const double report_ms = argc == 4 ? atof(argv[3]) : 0;
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  /* The answer goes to the root window. */
  XSelectInput(display, root, StructureNotifyMask);
  double longest = 0, total = 0;
  long answered = 0, serial = 0;
  while (!stop) {
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)ping;
    event.xclient.data.l[1] = ++serial;
    event.xclient.data.l[2] = (long)window;
    const double sent = now_ms();
    struct timespec sent_wall;
    clock_gettime(CLOCK_REALTIME, &sent_wall);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    int got = 0;
    while (!got && !stop && now_ms() - sent < 10000) {
      while (XPending(display)) {
        XEvent reply;
        XNextEvent(display, &reply);
        if (reply.type == ClientMessage && reply.xclient.data.l[0] == (long)ping && reply.xclient.data.l[1] == serial)
          got = 1;
      }
      if (!got) {
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
      }
    }
    if (!got && stop) break;
    const double took = now_ms() - sent;
    if (took > longest) longest = took;
    if (report_ms > 0 && took > report_ms) {
      char when[32];
      strftime(when, sizeof when, "%H:%M:%S", localtime(&sent_wall.tv_sec));
      fprintf(stderr, "%.1f ms at %s,%03ld\n", took, when, sent_wall.tv_nsec / 1000000);
    }
    if (got) {
      total += took;
      ++answered;
    }
    const double next = sent + interval_ms;
    while (!stop && now_ms() < next) {
      struct timespec pause = {0, 1000000};
      nanosleep(&pause, NULL);
    }
  }
  printf("%.1f %.2f %ld\n", longest, answered ? total / answered : 0.0, answered);
  XCloseDisplay(display);
  return answered > 0 ? 0 : 3;
}
