/*
 * Gives each player a block of frame memory whose lock comes from the worker's slot table. The
 * interface takes a slot in init_player_shared_data; the worker later finds it by the player's id
 * in new_player and frees it in release_player_shared_data. The slot must therefore be taken
 * before the worker is told to make the player.
 */
#include "vlc_player/instance_process_vlc_sw.h"

#include "multiprocess/worker_class.h"
#include "vlc_player/player_process_single_vlc_sw.h"

#include <stdexcept>

const QString InstanceProcessVLCSW::WORKER_CLASS =
    register_worker_class<InstanceProcessVLCSW>(QStringLiteral("InstanceProcessVLCSW"));

InstanceProcessVLCSW::InstanceProcessVLCSW(WorkerParams params, WorkerEnds ends)
    : InstanceProcessVLC(std::move(params), std::move(ends)) {
  // Early enough to count, since the instance is created later, in init_instance.
  instance_vlc().vlc_options().append(QString::fromLatin1(VOUT_OPTION));
}

InstanceProcessVLCSW::~InstanceProcessVLCSW() = default;

std::shared_ptr<SafeSharedMemory> InstanceProcessVLCSW::player_shared_memory(const PlayerInstance& player) {
  const std::any data = player.get_player_shared_data();
  // The pointer form of any_cast gives null for another type instead of throwing, as with the
  // empty value of the base class.
  const auto* memory = std::any_cast<std::shared_ptr<SafeSharedMemory>>(&data);
  return memory ? *memory : nullptr;
}

// `side` matters only until the slots exist; later calls return the same object. If making them
// throws, slots_ stays null and the next call tries again. Both sides must agree on
// players_per_instance(), which sizes the table.
FrameSlots& InstanceProcessVLCSW::frame_slots(Side side) {
  const std::lock_guard<std::mutex> lock(slots_mutex_);
  if (!slots_)
    slots_ = side == Side::Interface ? FrameSlots::create(id(), players_per_instance())
                                     : FrameSlots::open(id(), players_per_instance());
  return *slots_;
}

SharedLock InstanceProcessVLCSW::get_player_lock(const QString& player_id) {
  FrameSlots& slots = frame_slots(Side::Worker);
  const int slot = slots.find(player_id);
  if (slot < 0) throw std::out_of_range("No frame slot holds player " + player_id.toStdString());
  return slots.lock(slot);
}

std::shared_ptr<SafeSharedMemory> InstanceProcessVLCSW::get_player_shared_memory(const QString& player_id) {
  return std::make_shared<SafeSharedMemory>(player_id, get_player_lock(player_id));
}

std::unique_ptr<ProcessPlayer> InstanceProcessVLCSW::new_player(const QString& player_id, QVariantMap init_data,
                                                                const ChannelPair& pipe) {
  return std::make_unique<PlayerProcessSingleVLCSW>(
      player_id, [this](const QString& id) { release_player(id); }, get_player_shared_memory(player_id),
      std::move(init_data), vlc_instance(), [this](const QString& text) { crash(text); }, pipe);
}

std::any InstanceProcessVLCSW::init_player_shared_data(const QString& player_id) {
  FrameSlots& slots = frame_slots(Side::Interface);
  // The worker builds its own object from the same name and the same slot's lock, which is how
  // both sides meet in one block.
  return std::make_shared<SafeSharedMemory>(player_id, slots.lock(slots.take(player_id)));
}

void InstanceProcessVLCSW::release_player_shared_data(const QString& player_id) {
  if (!frame_slots(Side::Worker).release(player_id))
    cmd_log().warning(QStringLiteral("No frame slot holds player %1").arg(player_id));
}
