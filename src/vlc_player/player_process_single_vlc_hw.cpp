#include "vlc_player/player_process_single_vlc_hw.h"

#include "params/env.h"

PlayerProcessSingleVLCHW::PlayerProcessSingleVLCHW(QString player_id, ReleaseFunc release, QVariantMap init_data,
                                                   libvlc_instance_t* instance, CrashFunc crash, ChannelPair pipe)
    : VlcPlayerThreaded(QStringLiteral("PlayerProcessSingleVLCHW"), std::move(player_id), instance, std::move(pipe),
                        init_data, std::move(release), std::move(crash)),
      init_semaphore_(init_data.value(QString::fromLatin1(INIT_SEMAPHORE)).value<InitSemaphore>()) {
  start();
}

PlayerProcessSingleVLCHW::~PlayerProcessSingleVLCHW() {
  // The loop calls this class's overrides, so it ends while they exist.
  cmd_loop_join();
  release_player_objects();
}

void PlayerProcessSingleVLCHW::init_player() {
  // X11 video outputs of one process that start at the same moment can get in each other's way.
  if (env().IS_LINUX && init_semaphore_) {
    init_semaphore_->acquire();
    holds_semaphore_ = true;
    log().debug(QStringLiteral("Semaphore acquired"));
  }
  VlcPlayerThreaded::init_player();
}

void PlayerProcessSingleVLCHW::notify_load_finished(const Media& media) {
  release_semaphore();
  VlcPlayerThreaded::notify_load_finished(media);
}

void PlayerProcessSingleVLCHW::cleanup() {
  // A load that never finished still holds it.
  release_semaphore();
  VlcPlayerThreaded::cleanup();
}

void PlayerProcessSingleVLCHW::cleanup_final() { VlcPlayerThreaded::cleanup_final(); }

void PlayerProcessSingleVLCHW::release_semaphore() {
  if (!holds_semaphore_) return;
  holds_semaphore_ = false;
  init_semaphore_->release();
  log().debug(QStringLiteral("Semaphore released"));
}
