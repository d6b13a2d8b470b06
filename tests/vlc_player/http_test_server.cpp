/*
 * Serves HTTP on a loopback port from one background thread. The constructor binds, learns its
 * port and starts accept_loop, which passes each connection to handle before accepting the next.
 * Socket waits go through wait_ready, which watches the stopping flag, so the destructor can set
 * it and join the thread before closing descriptors.
 */
#include "vlc_player/http_test_server.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// Waits until a socket is ready for `events`, a tenth of a second at a time, so that stopping
// is noticed quickly.
bool wait_ready(int fd, short events, const std::atomic<bool>& stopping) {
  while (!stopping) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, 100);
    // Also true for POLLERR and POLLHUP, which poll reports unasked; the caller's next socket call
    // then meets the error.
    if (ready > 0) return true;
    if (ready < 0) return false;
  }
  return false;
}

bool send_all(int fd, const char* data, size_t size, const std::atomic<bool>& stopping) {
  while (size > 0) {
    if (!wait_ready(fd, POLLOUT, stopping)) return false;
    // MSG_NOSIGNAL makes a client that hung up an error here instead of a SIGPIPE that could end
    // the test process. MSG_DONTWAIT keeps a large body from blocking beyond the reach of the
    // stopping flag.
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno == EAGAIN) continue;
    if (sent <= 0) return false;
    data += sent;
    size -= size_t(sent);
  }
  return true;
}

}  // namespace

HttpTestServer::HttpTestServer(Mode mode, QByteArray body) : mode_(mode), body_(std::move(body)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0, so the kernel picks a free one and getsockname reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("Cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { accept_loop(); });
}

HttpTestServer::~HttpTestServer() {
  // Set before the join, or accept_loop would never return. After the join no other thread uses
  // the list of clients, so it is read without the lock.
  stopping_ = true;
  thread_.join();
  for (int client : stalled_clients_) ::close(client);
  ::close(listener_);
}

QString HttpTestServer::url(const QString& name) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(name);
}

void HttpTestServer::accept_loop() {
  while (wait_ready(listener_, POLLIN, stopping_)) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) handle(client);
  }
}

void HttpTestServer::handle(int client) {
  // The request head; its content does not matter.
  QByteArray head;
  char buffer[4096];
  // The blank line can arrive split between two reads, so the search covers everything gathered so
  // far.
  while (!head.contains("\r\n\r\n") && wait_ready(client, POLLIN, stopping_)) {
    const ssize_t received = ::recv(client, buffer, sizeof(buffer), 0);
    if (received <= 0) break;
    head.append(buffer, int(received));
  }
  ++requests_;
  if (mode_ == Mode::STALL) {
    const std::lock_guard<std::mutex> lock(clients_mutex_);
    // Left open on purpose: closing it would tell the client that no answer is coming.
    stalled_clients_.push_back(client);
    return;
  }
  const QByteArray response_head =
      "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
  if (send_all(client, response_head.constData(), size_t(response_head.size()), stopping_))
    send_all(client, body_.constData(), size_t(body_.size()), stopping_);
  ::close(client);
}
