/* The two baselines of the whole-program benchmarks, run in the same conditions as the program:
 *   floor  libVLC decodes the clips in a loop and shows nothing: what playback costs before a
 *          single picture is shown;
 *   peer   one libVLC player per X window, the windows tiled over the screen as the grid tiles
 *          its cells, each player drawing into its own window.
 * No sound and no libVLC messages in either. After SECONDS every player must still be playing,
 * else the run failed and the exit status says so.
 * Usage: vlc_baseline floor|peer SECONDS CLIP... */
#include <X11/Xlib.h>
#include <vlc/vlc.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void sleep_seconds(double seconds) {
  struct timespec pause = {(time_t)seconds, (long)((seconds - (time_t)seconds) * 1e9)};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

/* Windows tiled over the screen in rows of ceil(sqrt(count)), as the grid lays out its cells. */
static Window* tile_windows(Display* display, int count) {
  Window* windows = calloc(count, sizeof *windows);
  const int screen = DefaultScreen(display);
  const int cols = (int)ceil(sqrt(count)), rows = (count + cols - 1) / cols;
  const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
  for (int i = 0; i < count; ++i) {
    const int col = i % cols, row = i / cols;
    const int x = col * width / cols, y = row * height / rows;
    windows[i] = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, (col + 1) * width / cols - x,
                                     (row + 1) * height / rows - y, 0, 0, BlackPixel(display, screen));
    XMapWindow(display, windows[i]);
  }
  XSync(display, False);
  return windows;
}

int main(int argc, char** argv) {
  if (argc < 4 || (strcmp(argv[1], "floor") != 0 && strcmp(argv[1], "peer") != 0)) {
    fprintf(stderr, "usage: %s floor|peer SECONDS CLIP...\n", argv[0]);
    return 2;
  }
  const int peer = strcmp(argv[1], "peer") == 0;
  const double seconds = atof(argv[2]);
  const int count = argc - 3;

  Display* display = NULL;
  Window* windows = NULL;
  if (peer) {
    /* libVLC's video outputs use Xlib from their own threads. */
    XInitThreads();
    display = XOpenDisplay(NULL);
    if (!display) {
      fprintf(stderr, "vlc_baseline: no display\n");
      return 1;
    }
    windows = tile_windows(display, count);
  }

  const char* floor_options[] = {"--quiet", "--aout=dummy", "--vout=dummy", "--no-osd", "--no-spu", "--no-lua"};
  const char* peer_options[] = {"--quiet", "--aout=dummy", "--no-osd", "--no-spu", "--no-lua", "--no-video-title-show"};
  libvlc_instance_t* instance = libvlc_new(6, peer ? peer_options : floor_options);
  if (!instance) {
    fprintf(stderr, "vlc_baseline: libVLC failed to start\n");
    return 1;
  }
  libvlc_media_player_t** players = calloc(count, sizeof *players);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    libvlc_media_t* media = libvlc_media_new_path(instance, argv[i + 3]);
    if (!media) {
      fprintf(stderr, "vlc_baseline: cannot open %s\n", argv[i + 3]);
      failed = 1;
      break;
    }
    libvlc_media_add_option(media, ":input-repeat=65535");
    /* As the software back-end decodes. */
    if (!peer) libvlc_media_add_option(media, ":avcodec-hw=none");
    players[i] = libvlc_media_player_new_from_media(media);
    libvlc_media_release(media);
    if (peer) {
      libvlc_media_player_set_xwindow(players[i], (uint32_t)windows[i]);
      libvlc_video_set_mouse_input(players[i], 0);
      libvlc_video_set_key_input(players[i], 0);
    }
    libvlc_media_player_play(players[i]);
  }
  if (!failed) sleep_seconds(seconds);

  for (int i = 0; i < count && players[i]; ++i) {
    /* Its media statistics sometimes stay empty for a player that plays, so the state decides. */
    const libvlc_state_t state = libvlc_media_player_get_state(players[i]);
    if (!failed && state != libvlc_Playing) {
      fprintf(stderr, "vlc_baseline %s: player %d (%s) is not playing, state %d\n", argv[1], i, argv[i + 3], (int)state);
      failed = 1;
    }
    libvlc_media_player_stop(players[i]);
    libvlc_media_player_release(players[i]);
  }
  libvlc_release(instance);
  if (display) {
    for (int i = 0; i < count; ++i) XDestroyWindow(display, windows[i]);
    XCloseDisplay(display);
  }
  free(players);
  free(windows);
  return failed;
}
