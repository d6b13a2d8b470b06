#include "utils/single_instance/instance_endpoint.h"

#include "params/env.h"
#include "utils/exit_cleanup.h"
#include "utils/logging.h"
#include "utils/single_instance/instance_message.h"
#include "utils/single_instance/unix_peer.h"
#include "utils/unique_fd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char SOCKET_NAME[] = "tessamorph-fileopen.socket";
// A sender waits this long to connect and write; the listener this long for a whole message.
constexpr int SEND_TIMEOUT_MS = 5000;
constexpr int RECEIVE_TIMEOUT_MS = 2000;
constexpr int LISTEN_BACKLOG = 16;

const Logger& log() {
  static const Logger logger(QStringLiteral("single_instance"));
  return logger;
}

std::optional<sockaddr_un> socket_address(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  if (native.isEmpty() || native.size() >= int(sizeof(address.sun_path))) return std::nullopt;
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  return address;
}

// The socket's folder with missing parents, readable by this user only.
void prepare_folder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  QDir().mkpath(folder);
  ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
}

int remaining(const QElapsedTimer& timer, int timeout_ms) { return int(qMax<qint64>(0, timeout_ms - timer.elapsed())); }

// Polls one descriptor and, when given, the wake pipe; the events of each, or nothing on time-out.
struct Ready {
  bool woken = false;
};
std::optional<Ready> wait_ready(int fd, short events, int wake_fd, int timeout_ms) {
  pollfd fds[2] = {{fd, events, 0}, {wake_fd, POLLIN, 0}};
  const nfds_t count = wake_fd >= 0 ? 2 : 1;
  int result;
  do result = ::poll(fds, count, timeout_ms);
  while (result < 0 && errno == EINTR);
  if (result <= 0) return std::nullopt;
  return Ready{count == 2 && fds[1].revents != 0};
}

// Removes the socket file only while it is still the one this endpoint made.
void unlink_if_same(const QByteArray& native, dev_t device, ino_t inode) {
  struct stat info {};
  if (!native.isEmpty() && ::lstat(native.constData(), &info) == 0 && info.st_dev == device && info.st_ino == inode)
    ::unlink(native.constData());
}

}  // namespace

std::optional<QString> instance_endpoint_address() {
  static const std::optional<QString> address = []() -> std::optional<QString> {
    if (env().IS_FLATPAK && env().FLATPAK_RUNTIME_DIR)
      return QDir(*env().FLATPAK_RUNTIME_DIR).filePath(QLatin1String(SOCKET_NAME));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return std::nullopt;
    return QDir(runtime).filePath(QStringLiteral("tessamorph/") + QLatin1String(SOCKET_NAME));
  }();
  return address;
}

SendResult send_instance_bytes(const QString& address, const QByteArray& bytes) {
  const std::optional<sockaddr_un> target = socket_address(address);
  if (!target) return SendResult::Refused;
  UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.get() < 0) return SendResult::Busy;
  QElapsedTimer timer;
  timer.start();
  // A listener with a full backlog answers EAGAIN at once; it may make room within the time-out.
  while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*target), sizeof(*target)) != 0) {
    if (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTSOCK) return SendResult::Refused;
    if ((errno != EAGAIN && errno != EINTR) || timer.elapsed() >= SEND_TIMEOUT_MS) return SendResult::Busy;
    ::usleep(20 * 1000);
  }
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t written = ::send(socket.get(), bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
    if (written > 0) {
      sent += written;
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!wait_ready(socket.get(), POLLOUT, -1, remaining(timer, SEND_TIMEOUT_MS))) return SendResult::Busy;
    } else {
      return SendResult::Busy;
    }
  }
  return SendResult::Delivered;
}

bool probe_instance_endpoint(const QString& address, const QByteArray& probe) {
  prepare_folder(address);
  const QByteArray native = QFile::encodeName(address);
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0) return false;
  if (!S_ISSOCK(info.st_mode)) {
    ::unlink(native.constData());
    return false;
  }
  switch (send_instance_bytes(address, probe)) {
    case SendResult::Delivered:
      log().debug(QStringLiteral("Socket already exists and responding"));
      return true;
    case SendResult::Refused:
      // Left behind by a program that ended without cleaning up.
      ::unlink(native.constData());
      return false;
    case SendResult::Busy:
      return true;
  }
  return true;
}

struct InstanceEndpoint::Impl {
  QString address;
  UniqueFd listener;
  UniqueFd wake_read;
  UniqueFd wake_write;
  // The socket file this endpoint made, so that closing never removes a successor's.
  dev_t device = 0;
  ino_t inode = 0;

  ~Impl() { unlink_if_same(QFile::encodeName(address), device, inode); }

  ReceivedBytes read_connection(int connection) {
    if (!is_peer_same_user(connection)) return {ReceivedBytes::Dropped, {}, QStringLiteral("a peer of another user")};
    QElapsedTimer timer;
    timer.start();
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
      const ssize_t count = ::read(connection, chunk, sizeof(chunk));
      if (count == 0) return {ReceivedBytes::Data, data, {}};
      if (count > 0) {
        data.append(chunk, int(count));
        if (data.size() > INSTANCE_MESSAGE_MAX_BYTES)
          return {ReceivedBytes::Dropped, {},
                  QStringLiteral("a message of more than %1 bytes").arg(INSTANCE_MESSAGE_MAX_BYTES)};
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN) return {ReceivedBytes::Dropped, {}, QString::fromLocal8Bit(std::strerror(errno))};
      const std::optional<Ready> ready =
          wait_ready(connection, POLLIN, wake_read.get(), remaining(timer, RECEIVE_TIMEOUT_MS));
      if (!ready)
        return {ReceivedBytes::Dropped, {}, QStringLiteral("no whole message in %1 ms").arg(RECEIVE_TIMEOUT_MS)};
      if (ready->woken) return {ReceivedBytes::Woken, {}, {}};
    }
  }
};

std::unique_ptr<InstanceEndpoint> InstanceEndpoint::open(const QString& address) {
  const std::optional<sockaddr_un> target = socket_address(address);
  if (!target) return nullptr;
  prepare_folder(address);
  auto impl = std::make_unique<Impl>();
  impl->address = address;
  impl->listener.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (impl->listener.get() < 0) return nullptr;
  if (::bind(impl->listener.get(), reinterpret_cast<const sockaddr*>(&*target), sizeof(*target)) != 0) {
    // Not ours to remove on the way out.
    impl->address.clear();
    return nullptr;
  }
  const QByteArray native = QFile::encodeName(address);
  struct stat info {};
  ::lstat(native.constData(), &info);
  impl->device = info.st_dev;
  impl->inode = info.st_ino;
  // The program ends with _exit, past this endpoint's destructor.
  add_exit_cleanup([native, device = info.st_dev, inode = info.st_ino] { unlink_if_same(native, device, inode); });
  int wake[2];
  if (::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(impl->listener.get(), LISTEN_BACKLOG) != 0 ||
      ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
    return nullptr;
  impl->wake_read.reset(wake[0]);
  impl->wake_write.reset(wake[1]);
  return std::unique_ptr<InstanceEndpoint>(new InstanceEndpoint(std::move(impl)));
}

InstanceEndpoint::InstanceEndpoint(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

InstanceEndpoint::~InstanceEndpoint() = default;

ReceivedBytes InstanceEndpoint::receive() {
  for (;;) {
    const std::optional<Ready> ready = wait_ready(impl_->listener.get(), POLLIN, impl_->wake_read.get(), -1);
    if (!ready) continue;
    if (ready->woken) return {ReceivedBytes::Woken, {}, {}};
    UniqueFd connection(::accept4(impl_->listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (connection.get() >= 0) return impl_->read_connection(connection.get());
    // Out of descriptors, say: the connection stays queued, so do not spin on it.
    if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) ::usleep(100 * 1000);
  }
}

void InstanceEndpoint::wake() {
  const char byte = 1;
  // A full pipe already wakes the reader.
  [[maybe_unused]] const ssize_t written = ::write(impl_->wake_write.get(), &byte, 1);
}

const QString& InstanceEndpoint::address() const { return impl_->address; }
