#pragma once

#include "vlc_player/video_driver.h"

// A driver with no player behind it: every operation does nothing and nothing is ever reported.
class VideoDriverDummy : public VLCVideoDriver {
  Q_OBJECT
 public:
  using VLCVideoDriver::VLCVideoDriver;

  void cleanup() override {}
#define TESSAMORPH_IGNORE_COMMAND(name, params, args) \
  void name params override { player_commands::ignore args; }
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_IGNORE_COMMAND)
#undef TESSAMORPH_IGNORE_COMMAND
};
