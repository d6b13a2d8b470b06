/*
 * Connects in the constructor and holds the socket until destruction; a failure shows only as
 * connected_ staying false.
 */
#include "silent_client.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentClient::SilentClient(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_un target{};
  target.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  // The path must be shorter than sun_path, so that the zeroed struct still ends it with a null.
  if (fd_ < 0 || native.size() >= int(sizeof(target.sun_path))) return;
  std::memcpy(target.sun_path, native.constData(), size_t(native.size()));
  connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0;
}

SilentClient::~SilentClient() {
  if (fd_ >= 0) ::close(fd_);
}
