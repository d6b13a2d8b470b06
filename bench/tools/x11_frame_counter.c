/* Counts the pictures each cell of a COLS x ROWS grid covering the whole screen showed: every
 * drawing the X server reports (Damage on the root window, which includes every window) that
 * covers a cell's probe point counts once for that cell, draws of one cell closer than MERGE_MS
 * counting as one picture. The probe point sits left of the centre, away from a loading
 * animation drawn in the middle of a cell.
 * Once counting, and then on every SIGUSR1, prints "MILLISECONDS COUNT..." (monotonic time, one
 * count per cell, row by row).
 * Usage: x11_frame_counter COLS ROWS */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "tool_basics.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define MERGE_MS 12.0

static volatile sig_atomic_t report = 1;

static void on_report(int number) {
  (void)number;
  report = 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s COLS ROWS\n", argv[0]);
    return 2;
  }
  const int cols = atoi(argv[1]), rows = atoi(argv[2]);
  if (cols < 1 || rows < 1) return 2;
  stop_on_signals();
  struct sigaction action = {0};
  action.sa_handler = on_report;
  sigaction(SIGUSR1, &action, NULL);

  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "x11_frame_counter: no display\n");
    return 1;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "x11_frame_counter: the X server has no Damage extension\n");
    return 1;
  }
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  const int cells = cols * rows;
  long* counts = calloc(cells, sizeof *counts);
  double* last = calloc(cells, sizeof *last);
  int* probe_x = calloc(cells, sizeof *probe_x);
  int* probe_y = calloc(cells, sizeof *probe_y);
  for (int i = 0; i < cells; ++i) {
    const int col = i % cols, row = i / cols;
    probe_x[i] = (int)((col + 0.1) * width / cols);
    probe_y[i] = (int)((row + 0.5) * height / rows);
    last[i] = -1e9;
  }
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XFlush(display);

  while (!stop) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damage_event + XDamageNotify) continue;
      const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
      const double at = now_ms();
      for (int i = 0; i < cells; ++i) {
        if (probe_x[i] < damage->area.x || probe_x[i] >= damage->area.x + damage->area.width) continue;
        if (probe_y[i] < damage->area.y || probe_y[i] >= damage->area.y + damage->area.height) continue;
        if (at - last[i] < MERGE_MS) continue;
        ++counts[i];
        last[i] = at;
      }
    }
    if (report) {
      report = 0;
      printf("%.0f", now_ms());
      for (int i = 0; i < cells; ++i) printf(" %ld", counts[i]);
      printf("\n");
      fflush(stdout);
    }
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    if (poll(&fd, 1, 100) < 0 && errno != EINTR) break;
  }
  free(counts);
  free(last);
  free(probe_x);
  free(probe_y);
  XCloseDisplay(display);
  return 0;
}
