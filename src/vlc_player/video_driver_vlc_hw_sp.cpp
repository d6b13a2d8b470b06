#include "vlc_player/video_driver_vlc_hw_sp.h"

#include "vlc_player/player_process_single_vlc_hw_sp.h"

VideoDriverVLCHWSP::VideoDriverVLCHWSP(std::optional<quint64> win_id, const QStringList& vlc_options, QObject* parent)
    : VLCVideoDriver(parent), player_(std::make_unique<PlayerProcessSingleVLCHWSP>(win_id, vlc_options)) {
  // Connected before the start, so nothing the player reports while it initialises is lost. What
  // it emits from its own thread is queued and arrives once the caller is back in its event loop.
  connect_player();
  player_->start();
  player_->wait_for_init();
}

// A virtual call in a destructor runs this class's version, which is the one wanted here. It has
// to happen while player_ still exists, as the members go right after this body.
VideoDriverVLCHWSP::~VideoDriverVLCHWSP() {
  if (!is_cleaned_up_) cleanup();
}

void VideoDriverVLCHWSP::connect_player() {
  PlayerProcessSingleVLCHWSP* player = player_.get();
  using Player = PlayerProcessSingleVLCHWSP;
  // Both live on the interface thread: a report made there arrives at once, one made on another
  // thread arrives queued.
#define TESSAMORPH_CONNECT_NOTIFICATION(signal, message, params, args) \
  connect(player, &Player::message, this, &VLCVideoDriver::message);
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_CONNECT_NOTIFICATION)
#undef TESSAMORPH_CONNECT_NOTIFICATION
  connect(player, &Player::crash_signal, this, &VLCVideoDriver::crash);
}

void VideoDriverVLCHWSP::cleanup() {
  is_cleaned_up_ = true;
  player_->cleanup();
  player_->wait();
}

// The player's affinity is the interface thread, this driver's too: a command reaches it at once.
#define TESSAMORPH_CALL_COMMAND(name, params, args) \
  void VideoDriverVLCHWSP::name params { player_->name args; }
TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_CALL_COMMAND)
#undef TESSAMORPH_CALL_COMMAND

void VideoDriverVLCHWSP::adjust_view(QSize size, VideoAspect aspect, double scale) {
  player_->adjust_view(size, aspect, scale);
}
void VideoDriverVLCHWSP::set_log_level_vlc(int level) { player_->set_log_level_vlc(level); }
