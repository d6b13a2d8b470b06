#pragma once

#include <QByteArray>
#include <QMetaType>

#include <cstddef>
#include <memory>
#include <vector>

// One end of a channel: a connected AF_UNIX SOCK_SEQPACKET socket. Each write is one datagram,
// so writers from many threads and processes never interleave. Copies share the socket; it is
// closed when the last copy goes.
class ChannelEnd {
 public:
  ChannelEnd() = default;
  // Takes ownership of an open socket (one received or inherited from another process).
  static ChannelEnd adopt(int fd);

  bool is_valid() const { return socket_ != nullptr; }
  // -1 for an empty end.
  int fd() const;
  bool is_seqpacket_socket() const;

  // Writes one datagram carrying the sockets of `passed` along (SCM_RIGHTS). Throws
  // std::system_error when the socket refuses it, std::logic_error on an empty end.
  void send(const QByteArray& datagram, const std::vector<ChannelEnd>& passed = {}) const;

  struct Received {
    enum class Status {
      Datagram,
      // Longer than the buffer, or with more sockets than a datagram may carry; dropped.
      Oversized,
      // Every holder of the other end is gone: nothing can arrive any more.
      Closed,
    };
    Status status = Status::Datagram;
    std::size_t size = 0;
    // Every socket that came with the datagram, owned, even for a dropped one.
    std::vector<ChannelEnd> ends;
  };
  // Blocks until one datagram is read into the buffer; interrupted waits are resumed.
  Received receive(char* buffer, std::size_t capacity) const;

  bool operator==(const ChannelEnd& other) const { return socket_ == other.socket_; }
  bool operator!=(const ChannelEnd& other) const { return !(*this == other); }

 private:
  class Socket;
  explicit ChannelEnd(std::shared_ptr<const Socket> socket) : socket_(std::move(socket)) {}

  std::shared_ptr<const Socket> socket_;
};

// Both ends of a channel as one endpoint holds them: it reads its inbox from `own`, writes to
// the peer through `own` and to itself through `self`.
struct ChannelPair {
  ChannelEnd own;
  ChannelEnd self;

  // A fresh socket pair. Throws std::system_error when no socket can be made.
  static ChannelPair create();
  // The pair as the peer holds it.
  ChannelPair swapped() const { return {self, own}; }

  bool is_valid() const { return own.is_valid() && self.is_valid(); }
  bool operator==(const ChannelPair& other) const { return own == other.own && self == other.self; }
  bool operator!=(const ChannelPair& other) const { return !(*this == other); }
};

// The longest datagram a channel carries. An AF_UNIX datagram must fit the sender's socket
// buffer, which an unprivileged process can raise to about 416 KiB on a default kernel.
inline constexpr std::size_t MAX_DATAGRAM_SIZE = 256 * 1024;
// At most this many sockets travel in one datagram.
inline constexpr int MAX_PASSED_ENDS = 16;

Q_DECLARE_METATYPE(ChannelPair)
