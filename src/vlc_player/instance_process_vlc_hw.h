#pragma once

#include "vlc_player/instance_process_vlc.h"
#include "vlc_player/player_process_single_vlc_hw.h"

// The worker class of the hardware back-end: its players draw into native windows of the
// interface and share the worker's start-up semaphore.
class InstanceProcessVLCHW : public InstanceProcessVLC {
 public:
  // The registered name; referring to it keeps the registration in the program.
  static const QString WORKER_CLASS;

  InstanceProcessVLCHW(WorkerParams params, WorkerEnds ends);

 protected:
  // Prepares Xlib for the players' video outputs first.
  void init_instance() override;
  std::unique_ptr<ProcessPlayer> new_player(const QString& player_id, QVariantMap init_data,
                                            const ChannelPair& pipe) override;

 private:
  const InitSemaphore init_semaphore_ = std::make_shared<QSemaphore>(1);
};
