/*
 * Each class opens a Unix-domain stream socket in its constructor and closes it in its destructor.
 * Nothing is thrown when a step fails: the result shows only in the connected or listening flag,
 * so a test has to check that first.
 */
#include "silent_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::optional<sockaddr_un> address_of(const QString& path) {
  sockaddr_un target{};
  target.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  // The path must leave room for the closing zero that the zeroed struct supplies: where sun_path
  // holds 108 bytes, 107 fit and 108 are refused.
  if (native.size() >= int(sizeof(target.sun_path))) return std::nullopt;
  std::memcpy(target.sun_path, native.constData(), size_t(native.size()));
  return target;
}

}  // namespace

SilentClient::SilentClient(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const std::optional<sockaddr_un> target = address_of(path);
  connected_ = fd_ >= 0 && target && ::connect(fd_, reinterpret_cast<const sockaddr*>(&*target), sizeof(*target)) == 0;
}

SilentClient::~SilentClient() {
  if (fd_ >= 0) ::close(fd_);
}

StuckListener::StuckListener(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const std::optional<sockaddr_un> target = address_of(path);
  listening_ = fd_ >= 0 && target && ::bind(fd_, reinterpret_cast<const sockaddr*>(&*target), sizeof(*target)) == 0 &&
               ::listen(fd_, 16) == 0;
}

StuckListener::~StuckListener() {
  if (fd_ >= 0) ::close(fd_);
}
