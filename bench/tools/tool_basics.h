/* What the X11 measuring tools share: a stop flag set by SIGTERM or SIGINT, and a monotonic clock
 * in milliseconds. Each tool is one source file including this. */
#pragma once

#include <signal.h>
#include <time.h>

static volatile sig_atomic_t stop = 0;

static void on_stop(int number) {
  (void)number;
  stop = 1;
}

/* Without SA_RESTART: a wait in poll() returns at once with EINTR. */
static void stop_on_signals(void) {
  struct sigaction action = {0};
  action.sa_handler = on_stop;
  sigaction(SIGTERM, &action, NULL);
  sigaction(SIGINT, &action, NULL);
}

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
