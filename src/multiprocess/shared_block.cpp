/*
 * Creates, attaches to and unlinks POSIX shared-memory objects. Creating and opening end in the
 * same mapping step, which consumes the descriptor, so the caller is left with just an address and
 * a size to unmap. Unlinking a name does not disturb mappings that already exist.
 */
#include "multiprocess/shared_block.h"

#include "multiprocess/shared_names.h"
#include "utils/logging.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const NOT_ALLOCATED = "Memory not allocated";

QByteArray system_name(const QString& name) { return QFile::encodeName(shared_names::object_name(name)); }

[[noreturn]] void throw_errno(int error, const QString& what) {
  throw std::system_error(error, std::generic_category(), what.toStdString());
}

// Maps the whole object behind the descriptor, then closes the descriptor.
void* map_and_close(int fd, std::size_t size, const QString& name) {
  void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (address == MAP_FAILED) throw_errno(error, QStringLiteral("Cannot map shared memory %1").arg(name));
  return address;
}

}  // namespace

namespace shared_block {

void* create(const QString& name, std::size_t size) {
  const QByteArray path = system_name(name);
  // O_EXCL makes a taken name an error, so a creator never gets a block that already has content.
  const int fd = ::shm_open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw_errno(errno, QStringLiteral("Cannot create shared memory %1").arg(name));
  // Sizes the object and reserves its pages at once.
  if (const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size)); error != 0) {
    ::close(fd);
    ::shm_unlink(path.constData());
    // posix_fallocate returns its error instead of setting errno. Whatever the error was, the
    // caller gets the same exception, so the cause appears only in this log record.
    Logger(QStringLiteral("shared_block"))
        .error(QStringLiteral("Cannot reserve %1 bytes of shared memory %2: %3")
                   .arg(size)
                   .arg(name, QString::fromLocal8Bit(std::strerror(error))));
    throw SharedMemoryError(NOT_ALLOCATED);
  }
  // If a failed mapping left the name behind, O_EXCL would refuse the next create under it.
  try {
    return map_and_close(fd, size, name);
  } catch (...) {
    ::shm_unlink(path.constData());
    throw;
  }
}

void* open(const QString& name, std::size_t& size) {
  const int fd = ::shm_open(system_name(name).constData(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT) throw SharedMemoryError(NOT_ALLOCATED);
    throw_errno(errno, QStringLiteral("Cannot open shared memory %1").arg(name));
  }
  // The size is read from the object itself. An opener that arrives between the creator's shm_open
  // and its reservation sees 0 bytes and is told that nothing is allocated.
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size <= 0) {
    ::close(fd);
    throw SharedMemoryError(NOT_ALLOCATED);
  }
  size = static_cast<std::size_t>(status.st_size);
  return map_and_close(fd, size, name);
}

void remove_name(const QString& name) { ::shm_unlink(system_name(name).constData()); }

}  // namespace shared_block
