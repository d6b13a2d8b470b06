#pragma once

#include <QString>

// Peers that misbehave on a Unix-domain socket.

// A client that connects to a Unix-domain socket and never writes, until it goes away.
class SilentClient {
 public:
  explicit SilentClient(const QString& path);
  ~SilentClient();
  SilentClient(const SilentClient&) = delete;
  SilentClient& operator=(const SilentClient&) = delete;

  bool is_connected() const { return connected_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// A Unix-domain socket that listens and never accepts, as a hung primary would: connections queue
// and their bytes are buffered, but nobody ever answers.
class StuckListener {
 public:
  explicit StuckListener(const QString& path);
  ~StuckListener();
  StuckListener(const StuckListener&) = delete;
  StuckListener& operator=(const StuckListener&) = delete;

  bool is_listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};
