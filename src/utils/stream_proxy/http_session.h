#pragma once

#include "models/streams.h"

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class Cancellation;

struct HttpTimeouts {
  int connect_ms = 10000;
  // No byte received for this long, once connected.
  int stall_ms = 10000;
  int total_ms = 30000;
};

// The head of the final answer, after redirects.
struct HttpHead {
  long status = 0;
  QString reason;
  HeaderMap headers;  // names lower-cased; repeated headers joined with ", "
  QString url;        // after redirects

  std::optional<QString> header(const QString& lower_case_name) const;
  // Absent when missing or unparsable.
  std::optional<qint64> content_length() const;
};

// A request that failed: network error, time-out, refused scheme, too many redirects, or an HTTP
// status >= 400 (`status()` gives it; 0 otherwise). `what()` is a one-line reason.
class HttpRequestError : public std::runtime_error {
 public:
  HttpRequestError(const QString& url, const QString& reason, long status = 0);
  long status() const { return status_; }

 private:
  long status_;
};

// One HTTP session: default request headers, fixed time-outs, http and https only (redirects
// too), at most 10 redirects followed. Requests are independent and may run on several threads
// at once; change `headers()` only while none runs. Every wait ends at once when the
// cancellation is cancelled, with OperationCancelled.
class HttpSession {
 public:
  explicit HttpSession(std::shared_ptr<const Cancellation> cancel = nullptr, HttpTimeouts timeouts = {});

  // Sent with every request; a request's extra headers win over them (names compared without case).
  HeaderMap& headers() { return headers_; }
  const HeaderMap& headers() const { return headers_; }

  // GET whose body is never read: only the response head; the connection is released before
  // returning.
  HttpHead get_head(const QString& url, const HeaderMap& extra = {}) const;
  // The first `max_lines` lines of the body, UTF-8 decoded, joined with their own line ends. Stops
  // reading there; a line longer than 64 KiB or a body over 1 MiB also ends the read, with what was
  // read so far.
  QString read_lines(const QString& url, int max_lines, const HeaderMap& extra = {}) const;

 private:
  HeaderMap request_headers(const HeaderMap& extra) const;

  std::shared_ptr<const Cancellation> cancel_;
  HttpTimeouts timeouts_;
  HeaderMap headers_;
};
