#pragma once

#include "vlc_player/video_driver.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

class PlayerProcessSingleVLCHWSP;

// The driver of the single-process hardware back-end: it owns its player, which lives in the
// interface process on the interface thread, and calls it directly.
class VideoDriverVLCHWSP : public VLCVideoDriver {
  Q_OBJECT
 public:
  // Returns once the player's libVLC instance exists, or once the player found that it cannot
  // make one (its loads then fail with a load error).
  VideoDriverVLCHWSP(std::optional<quint64> win_id, const QStringList& vlc_options, QObject* parent);
  // Cleans up first when that was not done.
  ~VideoDriverVLCHWSP() override;

  // Returns once the player's thread has released the instance and ended.
  void cleanup() override;
#define TESSAMORPH_DECLARE_COMMAND(name, params, args) void name params override;
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_DECLARE_COMMAND)
#undef TESSAMORPH_DECLARE_COMMAND
  void adjust_view(QSize size, VideoAspect aspect, double scale);
  void set_log_level_vlc(int level);

  PlayerProcessSingleVLCHWSP* player() const { return player_.get(); }

 private:
  void connect_player();

  std::unique_ptr<PlayerProcessSingleVLCHWSP> player_;
  bool is_cleaned_up_ = false;
};
