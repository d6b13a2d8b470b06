/*
 * Carries datagrams, and open sockets along with them, between the two ends of a local socket
 * pair. Descriptors are wrapped by adopt, and the shared Socket closes each when its last holder
 * goes. send packs passed sockets into a control message; receive turns them into new owning ends
 * and then judges whether it got a datagram, an oversized one or the end of the channel.
 */
#include "multiprocess/channel.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Copying is deleted because two owners would close the same number twice, the second time perhaps
// hitting an unrelated file opened since.
class ChannelEnd::Socket {
 public:
  explicit Socket(int fd) : fd(fd) {}
  ~Socket() { ::close(fd); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  const int fd;
};

namespace {

// Room for a datagram of the largest size; the kernel doubles what is asked, up to its limit.
constexpr int SEND_BUFFER_REQUEST = static_cast<int>(MAX_DATAGRAM_SIZE);

// Reads errno, so no other call may come between the failure and this one.
[[noreturn]] void throw_errno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Every socket of the control messages, owned at once so that none can leak.
std::vector<ChannelEnd> adopt_passed(msghdr& header) {
  std::vector<ChannelEnd> ends;
  for (cmsghdr* control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control)) {
    if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_RIGHTS) continue;
    // cmsg_len counts the aligned header as well as the data. With 4-byte ints, two descriptors
    // leave 8 bytes after the subtraction, hence a count of 2.
    const std::size_t count = (control->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    const unsigned char* data = CMSG_DATA(control);
    for (std::size_t i = 0; i < count; ++i) {
      int fd = -1;
      std::memcpy(&fd, data + i * sizeof(int), sizeof(int));
      ends.push_back(ChannelEnd::adopt(fd));
    }
  }
  return ends;
}

// A zero-length read is either an empty datagram or the end of the stream.
bool peer_is_gone(int fd) {
  pollfd watched{fd, POLLIN, 0};
  // The timeout of 0 makes this a query, not a wait. poll reports POLLHUP even though only POLLIN
  // is asked for.
  return ::poll(&watched, 1, 0) > 0 && (watched.revents & POLLHUP);
}

}  // namespace

ChannelEnd ChannelEnd::adopt(int fd) {
  try {
    return ChannelEnd(std::make_shared<const Socket>(fd));
  } catch (...) {
    ::close(fd);
    throw;
  }
}

int ChannelEnd::fd() const { return socket_ ? socket_->fd : -1; }

bool ChannelEnd::is_seqpacket_socket() const {
  int type = 0;
  socklen_t length = sizeof(type);
  return socket_ && ::getsockopt(socket_->fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_SEQPACKET;
}

void ChannelEnd::send(const QByteArray& datagram, const std::vector<ChannelEnd>& passed) const {
  if (!socket_) throw std::logic_error("Cannot write to an empty channel end");
  if (passed.size() > static_cast<std::size_t>(MAX_PASSED_ENDS))
    throw std::length_error("Too many channel ends in one message");
  iovec data{const_cast<char*>(datagram.constData()), static_cast<std::size_t>(datagram.size())};
  msghdr header{};
  header.msg_iov = &data;
  header.msg_iovlen = 1;
  // Zeroed: the kernel reads the padding after the handles too.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * MAX_PASSED_ENDS)] = {};
  if (!passed.empty()) {
    const std::size_t fds_size = sizeof(int) * passed.size();
    header.msg_control = control;
    header.msg_controllen = CMSG_SPACE(fds_size);
    cmsghdr* rights = CMSG_FIRSTHDR(&header);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    // CMSG_LEN ends at the last descriptor, while the CMSG_SPACE above includes the trailing
    // padding.
    rights->cmsg_len = CMSG_LEN(fds_size);
    for (std::size_t i = 0; i < passed.size(); ++i) {
      const int fd = passed[i].fd();
      if (fd < 0) throw std::logic_error("Cannot pass an empty channel end");
      std::memcpy(CMSG_DATA(rights) + i * sizeof(int), &fd, sizeof(int));
    }
  }
  // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE, which by
  // default ends the process.
  while (::sendmsg(socket_->fd, &header, MSG_NOSIGNAL) < 0)
    if (errno != EINTR) throw_errno("Cannot write to the channel");
}

ChannelEnd::Received ChannelEnd::receive(char* buffer, std::size_t capacity) const {
  if (!socket_) throw std::logic_error("Cannot read from an empty channel end");
  while (true) {
    // Set up anew on each turn, because recvmsg writes lengths and flags back into the header.
    iovec data{buffer, capacity};
    msghdr header{};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * MAX_PASSED_ENDS)];
    header.msg_control = control;
    header.msg_controllen = sizeof(control);
    // Close-on-exec is set as the descriptors arrive, leaving no gap in which another thread could
    // start a program that inherits them.
    const ssize_t size = ::recvmsg(socket_->fd, &header, MSG_CMSG_CLOEXEC);
    if (size < 0) {
      if (errno == EINTR) continue;
      throw_errno("Cannot read from the channel");
    }
    Received received;
    // Adopted before the status is judged, so the sockets of a truncated message are closed along
    // with the result.
    received.ends = adopt_passed(header);
    received.size = static_cast<std::size_t>(size);
    if (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) received.status = Received::Status::Oversized;
    else if (size == 0 && received.ends.empty() && peer_is_gone(socket_->fd))
      received.status = Received::Status::Closed;
    return received;
  }
}

ChannelPair ChannelPair::create() {
  int fds[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) throw_errno("Cannot create a channel");
  ChannelPair pair{ChannelEnd::adopt(fds[0]), ChannelEnd::adopt(fds[1])};
  for (const int fd : fds) ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &SEND_BUFFER_REQUEST, sizeof(SEND_BUFFER_REQUEST));
  return pair;
}
