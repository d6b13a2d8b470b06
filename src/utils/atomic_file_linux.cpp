/*
 * Writes the data to a temporary file beside the target, sets its mode, syncs it and renames it
 * over the target, so readers see the old content or the new, never a mix. A failure up to and
 * including the rename removes the temporary file and returns the system's reason.
 */
#include "utils/atomic_file.h"

#include "utils/unique_fd.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString last_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Writes everything or says why not.
bool write_all(int fd, const QByteArray& data) {
  qsizetype written = 0;
  while (written < data.size()) {
    const ssize_t count = ::write(fd, data.constData() + written, size_t(data.size() - written));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // A zero count sets no errno, so one is supplied for last_error() to report.
      if (count == 0) errno = ENOSPC;
      return false;
    }
    written += count;
  }
  return true;
}

}  // namespace

std::optional<QString> write_file_atomically(const QString& path, const QByteArray& data, int new_file_mode) {
  const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  // In the target's own folder, because rename() cannot cross file systems; mkostemp() fills in
  // the X's in place.
  QByteArray temporary = target + ".XXXXXX";
  UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.is_open()) return last_error();
  struct stat existing {};
  // A target with mode 0600 stays 0600 even if new_file_mode is 0644.
  const mode_t mode = ::stat(target.constData(), &existing) == 0 ? existing.st_mode & 07777 : mode_t(new_file_mode);
  const auto fail = [&temporary](const QString& reason) {
    ::unlink(temporary.constData());
    // The reason arrives already built, because unlink() may overwrite errno.
    return std::optional<QString>(reason);
  };
  if (::fchmod(file.get(), mode) != 0 || !write_all(file.get(), data) || ::fsync(file.get()) != 0)
    return fail(last_error());
  // release() gives up ownership first, so the descriptor is not closed a second time on return.
  if (::close(file.release()) != 0) return fail(last_error());
  if (::rename(temporary.constData(), target.constData()) != 0) return fail(last_error());
  // The new name lasts only once the folder is synced too; the file itself is whole either way.
  const UniqueFd directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.is_open()) ::fsync(directory.get());
  return std::nullopt;
}
