/*
 * Keeps a table in shared memory that says which player uses which frame lock, one row and one
 * lock per slot. One process creates the locks and the zeroed table, the other opens them by name,
 * and from then on both work on the same rows. Rows are read and changed under the table's lock,
 * so neither process sees a half-written id. The frame locks stay with their slots and pass from
 * one player to the next.
 */
#include "vlc_player/frame_slots_sw.h"

#include "params/constants.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>

// One slot as both processes map it.
struct FrameSlots::Slot {
  std::int32_t is_busy;
  // The player's id in ASCII, not terminated; all zero when free.
  char player_id[2 * constants::PLAYER_ID_LENGTH];
};

namespace {

QString table_name(const QString& worker_id) { return worker_id + QStringLiteral("-slots"); }
QString table_lock_name(const QString& worker_id) { return worker_id + QStringLiteral("-slots-lock"); }
// Only the literal goes through arg(), so a percent sign in the worker's id is left alone; slot 3
// of worker "w" becomes "w-slot3".
QString lock_name(const QString& worker_id, int slot) { return worker_id + QStringLiteral("-slot%1").arg(slot); }

// The size is compared first, as memcmp would read past the end of a shorter id.
bool holds(const char (&stored)[2 * constants::PLAYER_ID_LENGTH], const QByteArray& id) {
  return id.size() == int(sizeof stored) && std::memcmp(stored, id.constData(), sizeof stored) == 0;
}

}  // namespace

FrameSlots::FrameSlots(std::vector<SharedLock> locks, std::unique_ptr<SafeSharedMemory> table, bool is_creator)
    : locks_(std::move(locks)), table_(std::move(table)), is_creator_(is_creator) {}

std::unique_ptr<FrameSlots> FrameSlots::create(const QString& worker_id, int count) {
  // Every lock made so far, the table's last; their names go again when a step fails.
  std::vector<SharedLock> locks;
  try {
    for (int i = 0; i < count; ++i) locks.push_back(SharedLock::create(lock_name(worker_id, i)));
    locks.push_back(SharedLock::create(table_lock_name(worker_id)));
    auto table = std::make_unique<SafeSharedMemory>(table_name(worker_id), locks.back());
    // A new block is all zero: every slot is free.
    table->allocate(std::size_t(count) * sizeof(Slot));
    // The table has its lock by now, and count() is the size of this vector: for 4 slots it must
    // drop from 5 entries to 4.
    locks.pop_back();
    return std::unique_ptr<FrameSlots>(new FrameSlots(std::move(locks), std::move(table), true));
  } catch (...) {
    for (const SharedLock& lock : locks) lock.remove_name();
    throw;
  }
}

std::unique_ptr<FrameSlots> FrameSlots::open(const QString& worker_id, int count) {
  std::vector<SharedLock> locks;
  for (int i = 0; i < count; ++i) {
    locks.push_back(SharedLock::open(lock_name(worker_id, i)));
    locks.back().remove_name();
  }
  SharedLock table_lock = SharedLock::open(table_lock_name(worker_id));
  table_lock.remove_name();
  auto table = std::make_unique<SafeSharedMemory>(table_name(worker_id), table_lock);
  // Attaching removes the block's name.
  if (table->memory().size < std::size_t(count) * sizeof(Slot))
    throw SharedMemoryError("The frame slots of the worker are garbled");
  return std::unique_ptr<FrameSlots>(new FrameSlots(std::move(locks), std::move(table), false));
}

FrameSlots::~FrameSlots() {
  // The opening side already removed the names in open().
  if (!is_creator_) return;
  for (const SharedLock& lock : locks_) lock.remove_name();
  table_->shared_lock().remove_name();
}

FrameSlots::Slot* FrameSlots::slots() { return reinterpret_cast<Slot*>(table_->memory().data); }

// Scans from slot 0, so the lowest free index wins: with 0 and 2 busy the player gets 1. The id
// must fill the row's field exactly, since no length is stored with it. A second call for the same
// id takes a second slot.
int FrameSlots::take(const QString& player_id) {
  const QByteArray id = player_id.toLatin1();
  if (id.size() != int(sizeof(Slot::player_id))) throw std::invalid_argument("Bad player id " + id.toStdString());
  const std::lock_guard<SafeSharedMemory> hold(*table_);
  Slot* table = slots();
  for (int i = 0; i < count(); ++i) {
    if (table[i].is_busy) continue;
    table[i].is_busy = 1;
    std::memcpy(table[i].player_id, id.constData(), sizeof(Slot::player_id));
    return i;
  }
  throw std::runtime_error("No free frame slot for player " + id.toStdString());
}

// An id of the wrong length matches no row and gives false, where take() throws.
bool FrameSlots::release(const QString& player_id) {
  const QByteArray id = player_id.toLatin1();
  const std::lock_guard<SafeSharedMemory> hold(*table_);
  Slot* table = slots();
  for (int i = 0; i < count(); ++i) {
    if (!table[i].is_busy || !holds(table[i].player_id, id)) continue;
    std::memset(table[i].player_id, 0, sizeof(Slot::player_id));
    table[i].is_busy = 0;
    return true;
  }
  return false;
}

int FrameSlots::find(const QString& player_id) {
  const QByteArray id = player_id.toLatin1();
  const std::lock_guard<SafeSharedMemory> hold(*table_);
  const Slot* table = slots();
  for (int i = 0; i < count(); ++i)
    if (table[i].is_busy && holds(table[i].player_id, id)) return i;
  return -1;
}

// `slot` has to be from 0 to count() - 1, as it indexes the shared table directly.
bool FrameSlots::is_busy(int slot) {
  const std::lock_guard<SafeSharedMemory> hold(*table_);
  return slots()[slot].is_busy != 0;
}

QString FrameSlots::player_id(int slot) {
  const std::lock_guard<SafeSharedMemory> hold(*table_);
  const Slot& entry = slots()[slot];
  // The stored id has no terminator, so its length is passed along.
  return entry.is_busy ? QString::fromLatin1(entry.player_id, int(sizeof entry.player_id)) : QString();
}
