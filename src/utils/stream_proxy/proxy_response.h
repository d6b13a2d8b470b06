#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>
#include <stdexcept>

using RawHeaders = QList<QPair<QByteArray, QByteArray>>;

// The client went away while we wrote to it.
class ClientGone : public std::runtime_error {
 public:
  ClientGone() : std::runtime_error("Connection closed by client") {}
};

// Writes one response: the status line, our Server and Date headers, the given headers but their
// own Server and Date, then the body. A body announced as chunked is framed anew piece by piece.
class ResponseWriter {
 public:
  // Sends bytes to the client; throws ClientGone.
  using Send = std::function<void(const QByteArray& bytes)>;

  explicit ResponseWriter(Send send) : send_(std::move(send)) {}

  void head(int status, const QByteArray& reason, const RawHeaders& headers);
  void piece(const QByteArray& bytes);
  void finish();
  bool is_chunked() const { return is_chunked_; }

 private:
  Send send_;
  bool is_chunked_ = false;
};

// A complete answer with a body of its own and a Content-Length.
void send_simple(ResponseWriter& writer, int status, const QByteArray& reason, const QByteArray& content_type,
                 const QByteArray& body);
QByteArray header_value(const RawHeaders& headers, const QByteArray& name);
