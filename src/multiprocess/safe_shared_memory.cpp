#include "multiprocess/safe_shared_memory.h"

#include "multiprocess/shared_names.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int CLOSE_ATTEMPTS = 10;
constexpr std::chrono::milliseconds CLOSE_RETRY_DELAY{100};

QByteArray system_name(const QString& name) { return QFile::encodeName(shared_names::object_name(name)); }

[[noreturn]] void throw_errno(int error, const QString& what) {
  throw std::system_error(error, std::generic_category(), what.toStdString());
}

// Maps the whole object behind the descriptor, then closes the descriptor.
SafeSharedMemory::Block map_and_close(int fd, std::size_t size, const QString& name) {
  void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  const int error = errno;
  ::close(fd);
  if (address == MAP_FAILED) throw_errno(error, QStringLiteral("Cannot map shared memory %1").arg(name));
  return {static_cast<unsigned char*>(address), size};
}

}  // namespace

SafeSharedMemory::SafeSharedMemory(QString name, SharedLock lock) : name_(std::move(name)), lock_(std::move(lock)) {}

SafeSharedMemory::~SafeSharedMemory() { close(); }

SafeSharedMemory::Block SafeSharedMemory::memory() {
  if (!mapping_) attach();
  return *mapping_;
}

void SafeSharedMemory::attach() {
  const QByteArray path = system_name(name_);
  const int fd = ::shm_open(path.constData(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT) throw SharedMemoryError("Memory not allocated");
    throw_errno(errno, QStringLiteral("Cannot open shared memory %1").arg(name_));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size <= 0) {
    ::close(fd);
    throw SharedMemoryError("Memory not allocated");
  }
  mapping_ = map_and_close(fd, static_cast<std::size_t>(status.st_size), name_);
  ::shm_unlink(path.constData());
}

void SafeSharedMemory::allocate(std::size_t size) {
  if (size == 0) throw std::invalid_argument("Shared memory needs at least one byte");
  if (mapping_) throw std::logic_error("Shared memory is mapped already");
  const QByteArray path = system_name(name_);
  const int fd = ::shm_open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw_errno(errno, QStringLiteral("Cannot create shared memory %1").arg(name_));
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    const int error = errno;
    ::close(fd);
    ::shm_unlink(path.constData());
    throw_errno(error, QStringLiteral("Cannot size shared memory %1").arg(name_));
  }
  allocator_ = true;
  try {
    mapping_ = map_and_close(fd, size, name_);
  } catch (...) {
    ::shm_unlink(path.constData());
    throw;
  }
}

void* SafeSharedMemory::ptr() {
  if (!raw_pointer_) raw_pointer_ = memory().data;
  return raw_pointer_;
}

void SafeSharedMemory::close() {
  if (!mapping_) return;
  raw_pointer_ = nullptr;
  for (int attempt = 1;; ++attempt) {
    if (::munmap(mapping_->data, mapping_->size) == 0) break;
    if (attempt == CLOSE_ATTEMPTS) return;
    log_.warning(QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(", retrying..."));
    std::this_thread::sleep_for(CLOSE_RETRY_DELAY);
  }
  mapping_.reset();
  if (allocator_) ::shm_unlink(system_name(name_).constData());
}
