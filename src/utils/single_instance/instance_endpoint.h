#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The local endpoint between instances of the program; platform files implement it.

// Where a primary listens, chosen once per process; nothing where delegation is unavailable.
std::optional<QString> instance_endpoint_address();

enum class SendResult {
  Delivered,
  // Nothing listens there: the address is missing or left behind by an ended program.
  Refused,
  // Something listens but did not take the bytes, or did not acknowledge them, in time.
  Busy,
};

// Connects to the address, writes the bytes and waits for the primary's acknowledgement, all
// within one time-out. Busy when the bytes went out but no acknowledgement came.
SendResult send_instance_bytes(const QString& address, const QByteArray& bytes);

// Whether another instance answers the probe at the address. Clears what no instance answers
// from: anything but a socket there, and a socket nobody listens on.
bool probe_instance_endpoint(const QString& address, const QByteArray& probe);

struct ReceivedBytes {
  enum Status {
    // One connection's bytes, up to where its peer closed it.
    Data,
    // A connection given up on; `reason` says why.
    Dropped,
    // wake() was called.
    Woken,
  };
  Status status = Dropped;
  QByteArray data;
  QString reason;
};

// The listening end, held by the primary; closing it removes what it made at the address.
class InstanceEndpoint {
 public:
  // Nothing when the address is taken or cannot be listened on.
  static std::unique_ptr<InstanceEndpoint> open(const QString& address);
  ~InstanceEndpoint();
  InstanceEndpoint(const InstanceEndpoint&) = delete;
  InstanceEndpoint& operator=(const InstanceEndpoint&) = delete;

  // Waits for the next outcome of the connections it serves at once (a bounded number, each with a
  // deadline for its whole message); a silent or overlong peer is given up on.
  ReceivedBytes receive();
  // Makes a waiting receive() return Woken; safe from any thread.
  void wake();
  const QString& address() const;

  struct Impl;

 private:
  explicit InstanceEndpoint(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
