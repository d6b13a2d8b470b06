/*
 * Creates private paths and then sets their modes explicitly, because a mode given at creation is
 * narrowed by the umask and ignored for a path that already exists.
 */
#include "utils/private_files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_DIR_MODE = 0700;

}  // namespace

bool make_private_dir(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  return ::chmod(QFile::encodeName(path).constData(), PRIVATE_DIR_MODE) == 0;
}

bool make_private_file(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // Without O_TRUNC an existing file keeps its contents.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, PRIVATE_FILE_MODE);
  if (fd < 0) return false;
  const bool ok = ::fchmod(fd, PRIVATE_FILE_MODE) == 0;
  ::close(fd);
  return ok;
}
