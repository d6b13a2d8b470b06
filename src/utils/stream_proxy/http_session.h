#pragma once

#include "models/streams.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

class Cancellation;
class CurlShare;
class HttpTransfer;
class ReadAheadBuffer;

struct HttpTimeouts {
  int connect_ms = 10000;
  // No byte received for this long, once connected.
  int stall_ms = 10000;
  // 0: none.
  int total_ms = 30000;
};

// The head of the final answer, after redirects.
struct HttpHead {
  long status = 0;
  QString reason;
  HeaderMap headers;  // names lower-cased; repeated headers joined with ", "
  // As sent, in order, with their own names and every repeat: what a relay passes on.
  QList<QPair<QByteArray, QByteArray>> raw_headers;
  QString url;  // after redirects

  std::optional<QString> header(const QString& lower_case_name) const;
  // Absent when missing or unparsable.
  std::optional<qint64> content_length() const;
};

// A request that failed: network error, time-out, refused scheme, too many redirects, or an HTTP
// status >= 400 (then an HttpStatusError; `status()` gives it, 0 otherwise). `what()` is a one-line
// reason.
class HttpRequestError : public std::runtime_error {
 public:
  HttpRequestError(const QString& url, const QString& reason, long status = 0);
  long status() const { return status_; }

 private:
  long status_;
};

// Upstream answered with an HTTP error status; its head and body (at most 1 MiB of it) come along
// so that they can be relayed.
class HttpStatusError : public HttpRequestError {
 public:
  static constexpr int MAX_BODY = 1024 * 1024;

  HttpStatusError(const QString& url, HttpHead head, QByteArray body);
  const HttpHead& head() const { return head_; }
  const QByteArray& body() const { return body_; }

 private:
  HttpHead head_;
  QByteArray body_;
};

// A response body streamed from a background thread that reads ahead into a bounded buffer, so
// that a relay is not paced by upstream round trips. Owns its thread and its transfer.
class HttpBodyReader {
 public:
  static constexpr qint64 PIECE_SIZE = 8192;
  static constexpr qint64 BUFFERED_PIECES = 64;

  ~HttpBodyReader();
  HttpBodyReader(const HttpBodyReader&) = delete;
  HttpBodyReader& operator=(const HttpBodyReader&) = delete;

  const HttpHead& head() const { return head_; }
  // At most `max` bytes; blocks until some come. Empty at the end of the body. Throws
  // HttpRequestError when the transfer fails (stall time-out, lost connection) and
  // OperationCancelled once cancelled or closed.
  QByteArray read(qint64 max = PIECE_SIZE);
  // Ends the transfer at once and joins the thread; safe from any thread, any number of times.
  void close();

 private:
  friend class HttpSession;
  HttpBodyReader(std::unique_ptr<ReadAheadBuffer> buffer, std::unique_ptr<HttpTransfer> transfer,
                 std::shared_ptr<const Cancellation> cancel);
  // Starts the thread and waits for the head; throws what the transfer throws before it.
  void start();

  std::shared_ptr<const Cancellation> cancel_;
  std::unique_ptr<ReadAheadBuffer> buffer_;
  std::unique_ptr<HttpTransfer> transfer_;
  HttpHead head_;
  std::mutex join_mutex_;
  std::thread thread_;
};

// One HTTP session: default request headers, fixed time-outs, http and https only (redirects
// too), at most 10 redirects followed. Requests are independent and may run on several threads
// at once; they share connections, DNS answers and cookies. Change `headers()` only while none
// runs. Every wait ends at once when the cancellation is cancelled, with OperationCancelled.
// Bodies come as upstream sent them: content codings are never decoded.
class HttpSession {
 public:
  explicit HttpSession(std::shared_ptr<const Cancellation> cancel = nullptr, HttpTimeouts timeouts = {});

  // Sent with every request; a request's extra headers win over them (names compared without case).
  HeaderMap& headers() { return headers_; }
  const HeaderMap& headers() const { return headers_; }
  // Sets each of the headers, replacing one of the same name (compared without case).
  void add_headers(const HeaderMap& headers);

  // GET whose body is never read: only the response head; the connection is released before
  // returning.
  HttpHead get_head(const QString& url, const HeaderMap& extra = {}) const;
  // The first `max_lines` lines of the body, UTF-8 decoded, joined with their own line ends. Stops
  // reading there; a line longer than 64 KiB or a body over 1 MiB also ends the read, with what was
  // read so far.
  QString read_lines(const QString& url, int max_lines, const HeaderMap& extra = {}) const;
  // GET returning once the head is in, the body to be read from the reader. No total time-out: a
  // progressive video may take hours. An error status throws HttpStatusError.
  std::unique_ptr<HttpBodyReader> open_stream(const QString& url, const HeaderMap& extra = {}) const;
  // The whole body; one over `cap` bytes throws HttpRequestError, an error status HttpStatusError.
  QByteArray get_body(const QString& url, const HeaderMap& extra = {}, qint64 cap = 8 * 1024 * 1024) const;

 private:
  HeaderMap request_headers(const HeaderMap& extra) const;

  std::shared_ptr<const Cancellation> cancel_;
  HttpTimeouts timeouts_;
  HeaderMap headers_;
  std::shared_ptr<CurlShare> share_;
};
