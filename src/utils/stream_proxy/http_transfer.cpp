/*
 * Performs one GET by driving a libcurl multi handle in steps, so that each wait can also watch
 * for cancellation and a stop request. The constructor prepares the whole request; run() then
 * alternates between letting curl work and waiting, until the transfer ends, the sink wants no
 * more or something fails. While curl works it calls back with header lines and body bytes: these
 * build the head, skip redirects that curl follows, and pass the body to the sink or, for an error
 * status, keep it for the exception. Callbacks only record stops and errors, and step() acts on
 * them.
 */
#include "utils/stream_proxy/http_transfer.h"

#include "utils/cancellation.h"
#include "utils/stream_proxy/curl_global.h"

#include <QList>

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace {

constexpr long MAX_REDIRECTS = 10;
// How long a wait lasts when no stall is being timed; curl's own timers cut it shorter.
constexpr int IDLE_WAIT_MS = 1000;

// curl_easy_setopt() is variadic and converts nothing, so numbers must be passed as long, hence
// the `L` suffixes and casts at the calls.
template <typename Value>
void set_option(CURL* easy, CURLoption option, Value value) {
  if (curl_easy_setopt(easy, option, value) != CURLE_OK)
    throw std::logic_error("libcurl refused option " + std::to_string(static_cast<int>(option)));
}

// A line break inside a name or value would start another header line in the request.
bool is_header_text_valid(const QString& text) {
  return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

bool has_header(const HeaderMap& headers, const QString& name) {
  for (auto it = headers.cbegin(); it != headers.cend(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

HttpTransfer::HttpTransfer(const QString& url, const HeaderMap& headers, const HttpTimeouts& timeouts,
                           const Cancellation* cancel, std::shared_ptr<CurlShare> share, ResponseSink& sink)
    : url_(url), timeouts_(timeouts), cancel_(cancel), sink_(sink), share_(std::move(share)) {
  ensure_curl_initialised();
  set_header_list(headers);
  multi_.reset(curl_multi_init());
  easy_.reset(curl_easy_init());
  if (!multi_ || !easy_) throw HttpRequestError(url_, QStringLiteral("cannot create a libcurl handle"));
  CURL* easy = easy_.get();
  // curl copies string options, so the temporary may go at the end of the statement.
  set_option(easy, CURLOPT_URL, url.toUtf8().constData());
  set_option(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set_option(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set_option(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set_option(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  set_option(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect_ms));
  set_option(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total_ms));
  // Keeps curl from using signals for time-outs, which does not work with several threads.
  set_option(easy, CURLOPT_NOSIGNAL, 1L);
  set_option(easy, CURLOPT_BUFFERSIZE, 64L * 1024);
  set_option(easy, CURLOPT_SHARE, share_->handle());
  // Bodies are relayed with their own headers: they must stay as upstream encoded them.
  set_option(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // Cookies set by upstream go back with later requests, unless the caller sends its own.
  if (!has_header(headers, QStringLiteral("Cookie"))) set_option(easy, CURLOPT_COOKIEFILE, "");
  // Unlike strings, the list is not copied, nor is the error buffer below: both are members so
  // that they last as long as the transfer.
  set_option(easy, CURLOPT_HTTPHEADER, header_list_.get());
  set_option(easy, CURLOPT_ERRORBUFFER, error_text_);
  set_option(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::header_callback);
  set_option(easy, CURLOPT_HEADERDATA, this);
  set_option(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::body_callback);
  set_option(easy, CURLOPT_WRITEDATA, this);
  set_option(easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::prerequest_callback);
  set_option(easy, CURLOPT_PREREQDATA, this);
  if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK)
    throw HttpRequestError(url_, QStringLiteral("cannot start the request"));
}

// An easy handle must leave its multi handle before either is cleaned up.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

void HttpTransfer::set_header_list(const HeaderMap& headers) {
  for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
    if (it.key().isEmpty() || it.key().contains(QLatin1Char(':')) || !is_header_text_valid(it.key()) ||
        !is_header_text_valid(it.value()))
      throw HttpRequestError(url_, QStringLiteral("invalid request header \"%1\"").arg(it.key()));
    // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
    const QByteArray line =
        it.value().isEmpty() ? it.key().toUtf8() + ';' : it.key().toUtf8() + ": " + it.value().toUtf8();
    // Returns the list's first element, new only on the first call; on failure the list is intact.
    curl_slist* first = curl_slist_append(header_list_.get(), line.constData());
    if (!first) throw std::bad_alloc();
    // Later calls return the pointer already held; resetting to it would free the list still in
    // use.
    if (!header_list_) header_list_.reset(first);
  }
}

void HttpTransfer::run() {
  if (cancel_) cancel_->throw_if_cancelled();
  while (step()) {}
}

// Meant for another thread. The flag is set before the wake-up, so that the wait it ends finds the
// flag set.
void HttpTransfer::stop() {
  is_stop_requested_ = true;
  curl_multi_wakeup(multi_.get());
}

std::size_t HttpTransfer::header_callback(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t length = size * count;
  // Nothing may unwind through curl: an error travels to step() instead.
  try {
    // The array wraps curl's own buffer without a copy and is valid only during this call.
    // Returning anything but `length` makes curl abort the transfer.
    return transfer->on_header_line(QByteArray::fromRawData(data, static_cast<int>(length))) ? length : 0;
  } catch (...) {
    transfer->escaped_error_ = std::current_exception();
    return 0;
  }
}

std::size_t HttpTransfer::body_callback(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t length = size * count;
  // Refreshed before the sink runs and again after it, so that only silence from upstream counts
  // towards the stall limit.
  transfer->last_activity_ = Clock::now();
  // The body of a redirect that curl follows.
  if (!transfer->is_head_final_) return length;
  try {
    const bool goes_on =
        transfer->is_error_status() ? transfer->on_error_body(data, length) : transfer->sink_.on_body(data, length);
    // The sink may have waited for room: that was no silence of upstream.
    transfer->last_activity_ = Clock::now();
    if (goes_on) return length;
    // Tells a wanted stop from a failure: the 0 returned below makes curl report a write error in
    // both cases.
    transfer->is_stopped_ = true;
  } catch (...) { transfer->escaped_error_ = std::current_exception(); }
  return 0;
}

int HttpTransfer::prerequest_callback(void* self, char*, char*, int, int) {
  // Connected: from now on silence counts as a stall.
  static_cast<HttpTransfer*>(self)->last_activity_ = Clock::now();
  return CURL_PREREQFUNC_OK;
}

bool HttpTransfer::on_header_line(const QByteArray& line) {
  last_activity_ = Clock::now();
  // Trailers after a chunked body change nothing.
  if (is_head_final_) return true;
  if (line.startsWith("HTTP/")) {
    // A new answer (after an interim one or a redirect): its head starts afresh.
    head_ = HttpHead{};
    // "HTTP/1.1 404 Not Found" splits into four parts, and those from the third on give "Not
    // Found"; "HTTP/2 200" has none and leaves the reason empty.
    const QList<QByteArray> parts = line.trimmed().split(' ');
    head_.reason = QString::fromLatin1(parts.mid(2).join(' '));
    return true;
  }
  const QByteArray header = line.trimmed();
  if (header.isEmpty()) return on_head_end();
  const int colon = header.indexOf(':');
  // Lines with no colon, or with nothing before it, are ignored.
  if (colon <= 0) return true;
  const QByteArray raw_name = header.left(colon).trimmed();
  const QByteArray raw_value = header.mid(colon + 1).trimmed();
  head_.raw_headers.append({raw_name, raw_value});
  const QString name = QString::fromLatin1(raw_name).toLower();
  const QString value = QString::fromLatin1(raw_value);
  // Creates an empty entry on first sight. Two "Vary" lines with "a" and "b" become "a, b" here,
  // while `raw_headers` keeps both.
  QString& joined = head_.headers[name];
  joined = joined.isEmpty() ? value : joined + QStringLiteral(", ") + value;
  return true;
}

bool HttpTransfer::on_head_end() {
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &head_.status);
  // An interim answer such as 100 or 103: the final head is still to come.
  if (head_.status < 200) return true;
  // A 3xx without a Location, such as 304, is not followed and counts as final.
  if (head_.status / 100 == 3 && head_.headers.contains(QStringLiteral("location"))) {
    // curl follows it, over a connection that may be new.
    last_activity_.reset();
    return true;
  }
  char* effective_url = nullptr;
  curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &effective_url);
  head_.url = effective_url ? QString::fromUtf8(effective_url) : url_;
  // From here on, body bytes are delivered and further header lines are taken for trailers.
  is_head_final_ = true;
  // An error status is answered with its body, read here.
  if (is_error_status() || sink_.on_head(head_)) return true;
  is_stopped_ = true;
  return false;
}

bool HttpTransfer::on_error_body(const char* data, std::size_t size) {
  // With 1,048,000 bytes held there is room for 576 more. Once full, the false return stops the
  // transfer, and step() still throws the HTTP error with the part kept.
  const int room = HttpStatusError::MAX_BODY - error_body_.size();
  error_body_.append(data, static_cast<int>(std::min<std::size_t>(size, static_cast<std::size_t>(room))));
  return error_body_.size() < HttpStatusError::MAX_BODY;
}

bool HttpTransfer::step() {
  int running = 0;
  const CURLMcode code = curl_multi_perform(multi_.get(), &running);
  if (code != CURLM_OK) throw HttpRequestError(url_, QString::fromUtf8(curl_multi_strerror(code)));
  // Comes before curl's own result, which would only say that a callback failed and hide the real
  // cause.
  if (escaped_error_) std::rethrow_exception(escaped_error_);
  if (is_stop_requested_) throw OperationCancelled();
  if (running && !is_stopped_) {
    wait();
    return true;
  }
  // After a stop by the sink curl reports a failed write, so its result is read only when the
  // transfer ended by itself.
  if (!is_stopped_) finish();
  if (is_error_status()) throw HttpStatusError(url_, head_, error_body_);
  return false;
}

void HttpTransfer::finish() {
  int left = 0;
  // The multi handle holds a single transfer, so the first message is the one about it.
  const CURLMsg* message = curl_multi_info_read(multi_.get(), &left);
  const CURLcode result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_OK;
  // The error buffer has the more precise text but may be empty; the generic text for the code
  // then stands in.
  if (result != CURLE_OK)
    throw HttpRequestError(url_, QString::fromUtf8(error_text_[0] ? error_text_ : curl_easy_strerror(result)));
  if (!is_head_final_) throw HttpRequestError(url_, QStringLiteral("no answer"));
}

void HttpTransfer::wait() {
  int timeout_ms = IDLE_WAIT_MS;
  if (last_activity_) {
    const auto silent_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *last_activity_).count();
    // With a limit of 10000 ms and 3000 ms of silence, the poll lasts at most 7000 ms, so it wakes
    // when the limit is due.
    if (silent_ms >= timeouts_.stall_ms)
      throw HttpRequestError(url_, QStringLiteral("timed out after %1 ms without data").arg(timeouts_.stall_ms));
    timeout_ms = static_cast<int>(timeouts_.stall_ms - silent_ms);
  }
  // Without a cancellation the count passed to the poll is 0, and the -1 is never looked at.
  curl_waitfd cancel_wait{cancel_ ? cancel_->fd() : -1, CURL_WAIT_POLLIN, 0};
  const CURLMcode code =
      curl_multi_poll(multi_.get(), cancel_ ? &cancel_wait : nullptr, cancel_ ? 1 : 0, timeout_ms, nullptr);
  if (code != CURLM_OK) throw HttpRequestError(url_, QString::fromUtf8(curl_multi_strerror(code)));
  // The poll may end through data, a time-out, cancellation or stop(), so both conditions are
  // tested after each one.
  if (cancel_) cancel_->throw_if_cancelled();
  if (is_stop_requested_) throw OperationCancelled();
}
