#pragma once

#include <QString>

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
