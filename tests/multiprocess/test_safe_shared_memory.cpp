// Shared frame memory and its lock, in one process and between the interface and a worker, with
// the names they leave in /dev/shm.
#include "multiprocess/manager_fixture.h"
#include "multiprocess/shared_names.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/statvfs.h>

namespace {

// A lock under a fresh name whose name is gone again when the test ends.
struct FreshLock {
  QString name = InstanceProcess::new_id();
  SharedLock lock = SharedLock::create(name + "-lock");
  ~FreshLock() { lock.remove_name(); }
};

bool all_bytes_are(const SafeSharedMemory::Block& block, unsigned char value) {
  return std::all_of(block.data, block.data + block.size, [value](unsigned char byte) { return byte == value; });
}

// Whether acquiring completes (a lock that is not free would wait for ever).
bool acquires(SharedLock& lock) {
  auto taken = std::async(std::launch::async, [&lock] { lock.acquire(); });
  if (taken.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  lock.release();
  return false;
}

TEST(SafeSharedMemory, AttachingToANameThatWasNeverAllocatedFails) {
  FreshLock fresh;
  SafeSharedMemory memory(fresh.name, fresh.lock);
  try {
    memory.memory();
    FAIL() << "attached to nothing";
  } catch (const SharedMemoryError& error) { EXPECT_STREQ(error.what(), "Memory not allocated"); }
}

TEST(SafeSharedMemory, ClosingABlockThatWasNeverMappedDoesNothing) {
  FreshLock fresh;
  SafeSharedMemory memory(fresh.name, fresh.lock);
  memory.close();
  memory.close();
  EXPECT_THROW(memory.memory(), SharedMemoryError);
}

TEST(SafeSharedMemory, AnEmptyBlockIsRefused) {
  FreshLock fresh;
  SafeSharedMemory memory(fresh.name, fresh.lock);
  EXPECT_THROW(memory.allocate(0), std::invalid_argument);
}

// Twice what /dev/shm holds: refused at once instead of a SIGBUS at the first touch of a page
// that is not there.
TEST(SafeSharedMemory, ABlockLargerThanTheSpaceLeftIsRefusedAndLeavesNoName) {
  struct statvfs shm {};
  ASSERT_EQ(::statvfs("/dev/shm", &shm), 0);
  ASSERT_GT(shm.f_blocks, 0u) << "/dev/shm has no size limit";
  FreshLock fresh;
  SafeSharedMemory memory(fresh.name, fresh.lock);
  try {
    memory.allocate(2 * std::size_t(shm.f_blocks) * shm.f_frsize);
    FAIL() << "more than /dev/shm holds was allocated";
  } catch (const SharedMemoryError& error) { EXPECT_STREQ(error.what(), "Memory not allocated"); }
  EXPECT_FALSE(
      proc::shared_names_of(::getpid()).contains(QStringLiteral("tessamorph-%1-%2").arg(::getpid()).arg(fresh.name)));
  // The name is free for the block that fits.
  memory.allocate(4096);
  EXPECT_EQ(memory.memory().size, 4096u);
}

TEST(SafeSharedMemory, TheAttachingSideSharesTheBytesAndTakesTheNameAway) {
  FreshLock fresh;
  SafeSharedMemory writer(fresh.name, fresh.lock);
  writer.allocate(4096);
  std::memset(writer.ptr(), 7, 4096);
  const QString file = QStringLiteral("tessamorph-%1-%2").arg(::getpid()).arg(fresh.name);
  EXPECT_TRUE(proc::shared_names_of(::getpid()).contains(file));

  SafeSharedMemory reader(fresh.name, fresh.lock);
  {
    const std::lock_guard<SafeSharedMemory> hold(reader);
    EXPECT_EQ(reader.memory().size, 4096u);
    EXPECT_TRUE(all_bytes_are(reader.memory(), 7));
  }
  EXPECT_FALSE(proc::shared_names_of(::getpid()).contains(file));
  std::memset(writer.ptr(), 9, 4096);
  EXPECT_TRUE(all_bytes_are(reader.memory(), 9));
  writer.close();
  reader.close();
}

TEST(SafeSharedMemory, AfterTheAllocatorClosesTheNameIsGone) {
  FreshLock fresh;
  SafeSharedMemory writer(fresh.name, fresh.lock);
  writer.allocate(100);
  writer.close();
  SafeSharedMemory reader(fresh.name, fresh.lock);
  EXPECT_THROW(reader.memory(), SharedMemoryError);
  EXPECT_FALSE(
      proc::shared_names_of(::getpid()).contains(QStringLiteral("tessamorph-%1-%2").arg(::getpid()).arg(fresh.name)));
}

TEST(SharedLock, ReleasingTwiceLeavesTheLockFreeAndRaisesNothing) {
  FreshLock fresh;
  fresh.lock.acquire();
  { releasing first(fresh.lock); }
  { releasing second(fresh.lock); }
  ASSERT_TRUE(acquires(fresh.lock));
  // Held once, not twice: one release frees it, the next finds it free.
  EXPECT_TRUE(fresh.lock.release());
  EXPECT_FALSE(fresh.lock.release());
}

TEST(SharedLock, AnotherThreadMayReleaseIt) {
  FreshLock fresh;
  fresh.lock.acquire();
  std::thread([&] { EXPECT_TRUE(fresh.lock.release()); }).join();
  EXPECT_TRUE(acquires(fresh.lock));
  fresh.lock.release();
}

TEST(SharedLock, ABoundedWaitGivesUpOnATakenLockAndTakesAFreedOne) {
  FreshLock fresh;
  ASSERT_TRUE(fresh.lock.try_acquire_for(std::chrono::milliseconds(0)));
  EXPECT_FALSE(fresh.lock.try_acquire_for(std::chrono::milliseconds(50)));
  // Freed while another waits: that waiter gets it before its time is up.
  std::thread freeing([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fresh.lock.release();
  });
  EXPECT_TRUE(fresh.lock.try_acquire_for(std::chrono::seconds(10)));
  freeing.join();
  EXPECT_TRUE(fresh.lock.release());
}

// Two releases of a held lock at the same moment free it once: afterwards it has one holder at
// most, never two.
TEST(SharedLock, RacingReleasesFreeItOnlyOnce) {
  FreshLock fresh;
  constexpr int ROUNDS = 20000;
  std::atomic<int> round{0};
  std::atomic<int> released{0};
  const auto releaser = [&] {
    for (int r = 1; r <= ROUNDS; ++r) {
      while (round.load() < r) std::this_thread::yield();
      fresh.lock.release();
      released.fetch_add(1);
    }
  };
  std::thread first(releaser), second(releaser);
  int second_holders = 0;
  for (int r = 1; r <= ROUNDS; ++r) {
    fresh.lock.acquire();
    round.store(r);
    while (released.load() < 2 * r) std::this_thread::yield();
    EXPECT_TRUE(fresh.lock.try_acquire_for(std::chrono::milliseconds(0)));
    if (fresh.lock.try_acquire_for(std::chrono::milliseconds(0))) {
      ++second_holders;
      fresh.lock.release();
    }
    fresh.lock.release();
  }
  first.join();
  second.join();
  EXPECT_EQ(second_holders, 0);
}

TEST(SharedLock, OpeningANameThatDoesNotExistFails) {
  EXPECT_THROW(SharedLock::open(InstanceProcess::new_id()), std::system_error);
}

TEST(SharedNames, LeftoversOfADeadOwnerAreSweptAndThoseOfLiveOnesKept) {
  const pid_t dead = proc::dead_pid();
  const auto make_block = [](pid_t owner, const char* base) {
    const QByteArray name = QStringLiteral("/tessamorph-%1-%2").arg(owner).arg(base).toUtf8();
    const int fd = ::shm_open(name.constData(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  };
  const auto make_lock = [](pid_t owner, const char* base) {
    const QByteArray name = QStringLiteral("/tessamorph-%1-%2").arg(owner).arg(base).toUtf8();
    sem_t* semaphore = ::sem_open(name.constData(), O_CREAT, 0600, 1);
    ASSERT_NE(semaphore, SEM_FAILED);
    ::sem_close(semaphore);
  };
  make_block(dead, "block");
  make_lock(dead, "lock");
  make_block(::getpid(), "own-block");

  // Tests running beside this one sweep too, each time they start a process manager: the names
  // of the dead owner may be gone already, and others' orphans may go with this sweep. So the
  // count is not this test's, only which names remain is.
  shared_names::remove_orphans();
  EXPECT_TRUE(proc::shared_names_of(dead).isEmpty());
  EXPECT_EQ(proc::shared_names_of(::getpid()), QStringList{QStringLiteral("tessamorph-%1-own-block").arg(::getpid())});
  EXPECT_EQ(shared_names::remove_all(::getpid()), 1);
  EXPECT_TRUE(proc::shared_names_of(::getpid()).isEmpty());
}

using SharedMemoryBetweenProcesses = ProcessManagerTest;

TEST_F(SharedMemoryBetweenProcesses, TheInterfaceReadsWhatTheWorkerWritesAndNoNameStays) {
  Placed& player = place();
  pid_of(player);
  const QString id = player.player.player_id();
  // The worker opened the player's lock last and took its name away.
  EXPECT_TRUE(proc::shared_names_of(::getpid()).isEmpty()) << proc::shared_names_of(::getpid()).join(' ').toStdString();

  const qint64 size = 640 * 360 * 4;
  ASSERT_EQ(player.driver->ask("allocate", "allocated", {size, 7}), QVariant(size));
  EXPECT_EQ(proc::shared_names_of(::getpid()), QStringList{QStringLiteral("tessamorph-%1-%2").arg(::getpid()).arg(id)});
  const std::shared_ptr<SafeSharedMemory> memory = shared_memory_of(player.player);
  {
    const std::lock_guard<SafeSharedMemory> hold(*memory);
    ASSERT_EQ(memory->memory().size, std::size_t(size));
    EXPECT_TRUE(all_bytes_are(memory->memory(), 7));
  }
  EXPECT_TRUE(proc::shared_names_of(::getpid()).isEmpty());

  ASSERT_EQ(player.driver->ask("fill", "filled", {9}), QVariant(9));
  {
    const std::lock_guard<SafeSharedMemory> hold(*memory);
    EXPECT_TRUE(all_bytes_are(memory->memory(), 9));
  }
  ASSERT_EQ(player.driver->ask("close_memory", "closed"), QVariant(true));
  {
    const std::lock_guard<SafeSharedMemory> hold(*memory);
    memory->close();
  }
  player.player.cleanup();
  EXPECT_FALSE(player.player.get_player_shared_data().has_value());
  const pid_t pid = player.player.instance()->process()->pid();
  player.driver->cmd_send(QStringLiteral("cleanup"));
  EXPECT_TRUE(wait_until([&] { return proc::is_gone(pid); }));
  EXPECT_TRUE(proc::shared_names_of(::getpid()).isEmpty());
}

}  // namespace
