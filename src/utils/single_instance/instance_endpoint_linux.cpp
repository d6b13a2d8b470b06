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
#include <deque>
#include <vector>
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
// Connections read at once; past it the oldest is given up on.
constexpr int MAX_PENDING = 32;
// The byte a primary answers a whole message with.
constexpr char INSTANCE_ACK = 'A';

const Logger& log() {
  static const Logger logger(QStringLiteral("single_instance"));
  return logger;
}

std::optional<sockaddr_un> socket_address(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  // sun_path is a fixed array that must also hold the terminating null, so a path that would fill
  // it is refused. The zeroed struct supplies that null.
  if (native.isEmpty() || native.size() >= int(sizeof(address.sun_path))) return std::nullopt;
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  return address;
}

// The socket's folder with missing parents, readable by this user only.
void prepare_folder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  // mkpath leaves the mode of an existing folder alone; the chmod after it narrows such a folder
  // too.
  QDir().mkpath(folder);
  ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
}

// Clamped at zero because poll takes a negative time-out as no limit.
int remaining(const QElapsedTimer& timer, int timeout_ms) { return int(qMax<qint64>(0, timeout_ms - timer.elapsed())); }

// Polls one descriptor; false on time-out.
bool wait_ready(int fd, short events, int timeout_ms) {
  pollfd ready{fd, events, 0};
  int result;
  do result = ::poll(&ready, 1, timeout_ms);
  while (result < 0 && errno == EINTR);
  return result > 0;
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
      if (!wait_ready(socket.get(), POLLOUT, remaining(timer, SEND_TIMEOUT_MS))) return SendResult::Busy;
    } else {
      return SendResult::Busy;
    }
  }
  // Taken only once the primary says so: one that is stuck or gone leaves this launch its own window.
  ::shutdown(socket.get(), SHUT_WR);
  for (;;) {
    char answer = 0;
    const ssize_t count = ::read(socket.get(), &answer, 1);
    if (count == 1) return answer == INSTANCE_ACK ? SendResult::Delivered : SendResult::Busy;
    if (count == 0 || (errno != EAGAIN && errno != EINTR)) return SendResult::Busy;
    if (!wait_ready(socket.get(), POLLIN, remaining(timer, SEND_TIMEOUT_MS))) return SendResult::Busy;
  }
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
    case SendResult::Delivered: log().debug(QStringLiteral("Socket already exists and responding")); return true;
    case SendResult::Refused:
      // Left behind by a program that ended without cleaning up.
      ::unlink(native.constData());
      return false;
    case SendResult::Busy: return true;
  }
  return true;
}

struct InstanceEndpoint::Impl {
  // One accepted connection still sending its message.
  struct Pending {
    UniqueFd fd;
    QByteArray data;
    QElapsedTimer since;
  };

  QString address;
  UniqueFd listener;
  UniqueFd wake_read;
  UniqueFd wake_write;
  // The socket file this endpoint made, so that closing never removes a successor's.
  dev_t device = 0;
  ino_t inode = 0;
  // At most MAX_PENDING, oldest first: a crowd of silent peers cannot hold up a real launch.
  std::vector<Pending> pending;
  // Outcomes not yet handed to receive()'s caller.
  std::deque<ReceivedBytes> outcomes;

  ~Impl() { unlink_if_same(QFile::encodeName(address), device, inode); }

  static ReceivedBytes dropped(const QString& reason) { return {ReceivedBytes::Dropped, {}, reason}; }

  // Reads what the connection has now. True when it is done with: its outcome is queued.
  bool read_available(Pending& connection) {
    char chunk[64 * 1024];
    for (;;) {
      const ssize_t count = ::read(connection.fd.get(), chunk, sizeof(chunk));
      if (count == 0) {
        // The whole message: the acknowledgement tells the sender that this primary took it.
        [[maybe_unused]] const ssize_t sent = ::send(connection.fd.get(), &INSTANCE_ACK, 1, MSG_NOSIGNAL);
        outcomes.push_back({ReceivedBytes::Data, connection.data, {}});
        return true;
      }
      if (count > 0) {
        connection.data.append(chunk, int(count));
        if (connection.data.size() <= INSTANCE_MESSAGE_MAX_BYTES) continue;
        outcomes.push_back(dropped(QStringLiteral("a message of more than %1 bytes").arg(INSTANCE_MESSAGE_MAX_BYTES)));
        return true;
      }
      if (errno == EINTR) continue;
      if (errno == EAGAIN) return false;
      outcomes.push_back(dropped(QString::fromLocal8Bit(std::strerror(errno))));
      return true;
    }
  }

  void accept_waiting() {
    for (;;) {
      UniqueFd connection(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
      if (connection.get() < 0) {
        // Out of descriptors, say: the connection stays queued, so do not spin on it.
        if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) ::usleep(100 * 1000);
        return;
      }
      if (!is_peer_same_user(connection.get())) {
        outcomes.push_back(dropped(QStringLiteral("a peer of another user")));
        continue;
      }
      Pending fresh{std::move(connection), {}, {}};
      fresh.since.start();
      // A sender writes its message at once: most are whole before they are ever polled.
      if (read_available(fresh)) continue;
      if (int(pending.size()) >= MAX_PENDING) {
        pending.erase(pending.begin());
        outcomes.push_back(dropped(QStringLiteral("more than %1 connections at once").arg(MAX_PENDING)));
      }
      pending.push_back(std::move(fresh));
    }
  }

  void drop_overdue() {
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->since.elapsed() < RECEIVE_TIMEOUT_MS) {
        ++it;
        continue;
      }
      outcomes.push_back(dropped(QStringLiteral("no whole message in %1 ms").arg(RECEIVE_TIMEOUT_MS)));
      it = pending.erase(it);
    }
  }

  // Until the oldest pending connection is overdue; for ever without one.
  int poll_timeout() const { return pending.empty() ? -1 : remaining(pending.front().since, RECEIVE_TIMEOUT_MS); }

  // One round: the listener, the wake pipe and every pending connection. False once woken.
  bool serve_once() {
    std::vector<pollfd> fds = {{listener.get(), POLLIN, 0}, {wake_read.get(), POLLIN, 0}};
    for (const Pending& connection : pending) fds.push_back({connection.fd.get(), POLLIN, 0});
    int result;
    do result = ::poll(fds.data(), nfds_t(fds.size()), poll_timeout());
    while (result < 0 && errno == EINTR);
    if (fds[1].revents != 0) return false;
    // Connections first, by index from the back, so that erasing keeps the rest in place.
    for (size_t i = pending.size(); i-- > 0;)
      if (fds[i + 2].revents != 0 && read_available(pending[i])) pending.erase(pending.begin() + long(i));
    if (fds[0].revents != 0) accept_waiting();
    drop_overdue();
    return true;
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
  while (impl_->outcomes.empty())
    if (!impl_->serve_once()) return {ReceivedBytes::Woken, {}, {}};
  ReceivedBytes next = std::move(impl_->outcomes.front());
  impl_->outcomes.pop_front();
  return next;
}

// Nothing drains the pipe, so once woken the endpoint keeps returning Woken from receive.
void InstanceEndpoint::wake() {
  const char byte = 1;
  // A full pipe already wakes the reader.
  [[maybe_unused]] const ssize_t written = ::write(impl_->wake_write.get(), &byte, 1);
}

const QString& InstanceEndpoint::address() const { return impl_->address; }
