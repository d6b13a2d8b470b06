/*
 * Runs players that draw through the hardware path, handing each one the worker's libVLC instance
 * and one common semaphore with a single permit.
 */
#include "vlc_player/instance_process_vlc_hw.h"

#include "multiprocess/worker_class.h"
#include "vlc_player/x11_threads_hw.h"

const QString InstanceProcessVLCHW::WORKER_CLASS =
    register_worker_class<InstanceProcessVLCHW>(QStringLiteral("InstanceProcessVLCHW"));

InstanceProcessVLCHW::InstanceProcessVLCHW(WorkerParams params, WorkerEnds ends)
    : InstanceProcessVLC(std::move(params), std::move(ends)) {}

void InstanceProcessVLCHW::init_instance() {
  // Has to come before the base class loads libVLC and creates the instance.
  init_x11_threads();
  InstanceProcessVLC::init_instance();
}

std::unique_ptr<ProcessPlayer> InstanceProcessVLCHW::new_player(const QString& player_id, QVariantMap init_data,
                                                                const ChannelPair& pipe) {
  init_data.insert(QString::fromLatin1(PlayerProcessSingleVLCHW::INIT_SEMAPHORE), QVariant::fromValue(init_semaphore_));
  // Both callbacks capture this worker, so it must outlive the player.
  return std::make_unique<PlayerProcessSingleVLCHW>(
      player_id, [this](const QString& id) { release_player(id); }, std::move(init_data), vlc_instance(),
      [this](const QString& report) { crash(report); }, pipe);
}
