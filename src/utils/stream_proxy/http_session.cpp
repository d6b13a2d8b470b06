/*
 * Makes GET requests that differ in how much of the response they keep. Each merges the session's
 * headers with the call's own and runs a transfer that feeds a sink, whose false return ends the
 * transfer early without an error. The head, line and whole-body requests run on the caller's
 * thread with a sink on its stack, while open_stream() gives transfer and buffer to a reader with
 * its own thread. All of them use the session's cancellation and curl share.
 */
#include "utils/stream_proxy/http_session.h"

#include "utils/cancellation.h"
#include "utils/stream_proxy/curl_share.h"
#include "utils/stream_proxy/http_transfer.h"
#include "utils/stream_proxy/read_ahead_buffer.h"

#include <QSet>

#include <cstring>

namespace {

const char* const DEFAULT_USER_AGENT = "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";

// Stops at the head.
class HeadOnly : public ResponseSink {
 public:
  bool on_head(const HttpHead&) override { return false; }
  bool on_body(const char*, std::size_t) override { return false; }
};

// Keeps the body's first lines, bounded however long a line or the body is.
class LineCollector : public ResponseSink {
 public:
  static constexpr int MAX_LINE = 64 * 1024;
  static constexpr int MAX_TEXT = 1024 * 1024;

  explicit LineCollector(int max_lines) : max_lines_(max_lines) {}

  bool on_head(const HttpHead&) override { return true; }

  bool on_body(const char* data, std::size_t size) override {
    while (size > 0) {
      const auto* line_end = static_cast<const char*>(std::memchr(data, '\n', size));
      // Counts the line end too. Without one, the rest of the chunk is taken and the line goes on
      // in the next call: "a\nbc" then "d\n" makes the two lines "a" and "bcd".
      const std::size_t wanted = line_end ? static_cast<std::size_t>(line_end - data) + 1 : size;
      // The smaller of what the current line and the whole text may still take. With 60 KiB of a
      // line held, a further 10 KiB without a line end has room for 4 KiB: those are kept and
      // reading stops.
      const std::size_t room =
          static_cast<std::size_t>(std::min(MAX_LINE - (text_.size() - line_start_), MAX_TEXT - text_.size()));
      if (wanted > room) {
        text_.append(data, static_cast<int>(room));
        return false;
      }
      text_.append(data, static_cast<int>(wanted));
      data += wanted;
      size -= wanted;
      if (line_end) {
        line_start_ = text_.size();
        if (++lines_ == max_lines_) return false;
      }
    }
    return true;
  }

  QString text() const { return QString::fromUtf8(text_); }

 private:
  int max_lines_;
  int lines_ = 0;
  int line_start_ = 0;
  QByteArray text_;
};

// The whole body, or the news that it is longer than `cap`, for which it stops reading.
class BodyCollector : public ResponseSink {
 public:
  explicit BodyCollector(qint64 cap) : cap_(cap) {}

  bool on_head(const HttpHead&) override { return true; }

  bool on_body(const char* data, std::size_t size) override {
    // The body never outgrows the cap, so the difference cannot go negative. With a cap of 10 and
    // 8 bytes held, 2 more fit, while a chunk of 3 is dropped whole and stops the transfer.
    if (static_cast<qint64>(size) > cap_ - body_.size()) {
      is_over_cap_ = true;
      return false;
    }
    body_.append(data, static_cast<int>(size));
    return true;
  }

  bool is_over_cap() const { return is_over_cap_; }
  QByteArray& body() { return body_; }

 private:
  qint64 cap_;
  bool is_over_cap_ = false;
  QByteArray body_;
};

}  // namespace

std::optional<QString> HttpHead::header(const QString& lower_case_name) const {
  const auto it = headers.constFind(lower_case_name);
  if (it == headers.cend()) return std::nullopt;
  return *it;
}

std::optional<qint64> HttpHead::content_length() const {
  const std::optional<QString> text = header(QStringLiteral("content-length"));
  if (!text) return std::nullopt;
  bool ok = false;
  // A repeated header arrives joined, as in "5, 5", which does not parse and so counts as absent.
  const qint64 length = text->toLongLong(&ok);
  if (!ok || length < 0) return std::nullopt;
  return length;
}

HttpRequestError::HttpRequestError(const QString& url, const QString& reason, long status)
    : std::runtime_error(QStringLiteral("Request for %1 failed: %2").arg(url, reason).toStdString()), status_(status) {}

// The base class is initialised first, so it reads the status and reason before `head` is moved
// from. Trimming drops the trailing space left by an empty reason.
HttpStatusError::HttpStatusError(const QString& url, HttpHead head, QByteArray body)
    : HttpRequestError(url, QStringLiteral("HTTP %1 %2").arg(head.status).arg(head.reason).trimmed(), head.status),
      head_(std::move(head)), body_(std::move(body)) {}

HttpSession::HttpSession(std::shared_ptr<const Cancellation> cancel, HttpTimeouts timeouts)
    : cancel_(std::move(cancel)), timeouts_(timeouts), share_(std::make_shared<CurlShare>()) {
  headers_[QStringLiteral("User-Agent")] = QString::fromLatin1(DEFAULT_USER_AGENT);
  headers_[QStringLiteral("Accept")] = QStringLiteral("*/*");
}

void HttpSession::add_headers(const HeaderMap& headers) {
  for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
    // Names compare without case: "user-agent" replaces the default "User-Agent".
    for (auto own = headers_.begin(); own != headers_.end();)
      own = own.key().compare(it.key(), Qt::CaseInsensitive) == 0 ? headers_.erase(own) : ++own;
    headers_.insert(it.key(), it.value());
  }
}

HeaderMap HttpSession::request_headers(const HeaderMap& extra) const {
  // Names are compared in lower case: an extra "user-agent" keeps the session's "User-Agent" out,
  // where a plain merge could send both.
  QSet<QString> extra_names;
  for (auto it = extra.cbegin(); it != extra.cend(); ++it) extra_names.insert(it.key().toLower());
  HeaderMap merged = extra;
  for (auto it = headers_.cbegin(); it != headers_.cend(); ++it)
    if (!extra_names.contains(it.key().toLower())) merged.insert(it.key(), it.value());
  // Bodies are relayed and parsed as they come and lengths read as sent: no content coding is
  // asked for, whoever set the header (an extractor's session headers carry one).
  for (auto it = merged.begin(); it != merged.end();)
    it = it.key().compare(QLatin1String("Accept-Encoding"), Qt::CaseInsensitive) == 0 ? merged.erase(it) : ++it;
  return merged;
}

HttpHead HttpSession::get_head(const QString& url, const HeaderMap& extra) const {
  HeadOnly sink;
  HttpTransfer transfer(url, request_headers(extra), timeouts_, cancel_.get(), share_, sink);
  transfer.run();
  return transfer.head();
}

QString HttpSession::read_lines(const QString& url, int max_lines, const HeaderMap& extra) const {
  // The collector compares its count after adding a line, so a limit of 0 would never match and
  // the read would run on to the size limits.
  if (max_lines <= 0) return {};
  LineCollector sink(max_lines);
  HttpTransfer transfer(url, request_headers(extra), timeouts_, cancel_.get(), share_, sink);
  transfer.run();
  return sink.text();
}

std::unique_ptr<HttpBodyReader> HttpSession::open_stream(const QString& url, const HeaderMap& extra) const {
  HttpTimeouts timeouts = timeouts_;
  timeouts.total_ms = 0;
  // 64 pieces of 8192 bytes: 512 KiB of read-ahead.
  auto buffer = std::make_unique<ReadAheadBuffer>(HttpBodyReader::PIECE_SIZE * HttpBodyReader::BUFFERED_PIECES);
  // The transfer refers to the buffer itself, not to the pointer, so moving the pointer into the
  // reader below leaves that reference valid.
  auto transfer = std::make_unique<HttpTransfer>(url, request_headers(extra), timeouts, cancel_.get(), share_, *buffer);
  // The constructor is private, which rules out std::make_unique. Should start() throw, the
  // reader's destructor still closes it.
  std::unique_ptr<HttpBodyReader> reader(new HttpBodyReader(std::move(buffer), std::move(transfer), cancel_));
  reader->start();
  return reader;
}

QByteArray HttpSession::get_body(const QString& url, const HeaderMap& extra, qint64 cap) const {
  // A negative cap counts as 0, which accepts only an empty body.
  BodyCollector sink(std::max<qint64>(cap, 0));
  HttpTransfer transfer(url, request_headers(extra), timeouts_, cancel_.get(), share_, sink);
  transfer.run();
  // A sink that stops the transfer makes run() return normally, so the overrun has to be asked
  // for.
  if (sink.is_over_cap()) throw HttpRequestError(url, QStringLiteral("body longer than %1 bytes").arg(cap));
  return std::move(sink.body());
}
