// The baseline of the back-end benchmark: the same libVLC players as the workers run, decoding
// the same clips in a loop, with nothing displayed and no sound, for a given time. What this
// process costs is what playback costs before the program shows a single picture.
//
// Usage: bench_vlc_baseline SECONDS CLIP...
#include "main/app_init.h"
#include "utils/logging.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_discovery.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS CLIP...\n", argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  QCoreApplication app(argc, argv);
  init_app_env_id();
  init_vlc();
  InstanceVLC instance(log_level::DISABLED, {"--vout=vdummy", "--aout=dummy"});
  instance.init_instance();

  std::vector<libvlc_media_player_t*> players;
  for (int i = 2; i < argc; ++i) {
    libvlc_media_t* media = vlc().libvlc_media_new_path(instance.vlc_instance(), QFile::encodeName(argv[i]));
    if (!media) {
      std::fprintf(stderr, "cannot open %s\n", argv[i]);
      return 1;
    }
    // As the software workers decode: without hardware help, and in a loop.
    vlc().libvlc_media_add_option(media, ":avcodec-hw=none");
    vlc().libvlc_media_add_option(media, ":input-repeat=65535");
    libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance.vlc_instance());
    vlc().libvlc_media_player_set_media(player, media);
    vlc().libvlc_media_release(media);
    vlc().libvlc_media_player_play(player);
    players.push_back(player);
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  for (libvlc_media_player_t* player : players) {
    vlc().libvlc_media_player_stop(player);
    vlc().libvlc_media_player_release(player);
  }
  return 0;
}
