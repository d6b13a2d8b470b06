#pragma once

#include "utils/stream_proxy/curl_share.h"
#include "utils/stream_proxy/http_session.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>

// Takes a transfer's answer as it arrives. Returning false ends the transfer there, which is no
// failure.
class ResponseSink {
 public:
  virtual ~ResponseSink() = default;
  // The final head (after redirects), with a status below 400. Called on the transfer's thread.
  virtual bool on_head(const HttpHead& head) = 0;
  virtual bool on_body(const char* data, std::size_t size) = 0;
};

// One GET request: its own easy handle inside its own multi handle, both released with the object;
// connections, DNS answers and cookies come from the session's share. Runs in the calling thread;
// waits poll the cancellation's descriptor beside curl's sockets.
class HttpTransfer {
 public:
  HttpTransfer(const QString& url, const HeaderMap& headers, const HttpTimeouts& timeouts, const Cancellation* cancel,
               std::shared_ptr<CurlShare> share, ResponseSink& sink);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Until the answer ends or the sink stops it. Throws HttpRequestError (HttpStatusError for an
  // error status) or OperationCancelled.
  void run();
  // Makes run() end soon with OperationCancelled; safe from any thread while run() runs.
  void stop();
  const HttpHead& head() const { return head_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
  };
  struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
  };
  struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };

  static std::size_t header_callback(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t body_callback(char* data, std::size_t size, std::size_t count, void* self);
  static int prerequest_callback(void* self, char*, char*, int, int);

  void set_header_list(const HeaderMap& headers);
  bool on_header_line(const QByteArray& line);
  bool on_head_end();
  bool on_error_body(const char* data, std::size_t size);
  bool is_error_status() const { return is_head_final_ && head_.status >= 400; }
  // One step of curl's work, then a wait for its sockets; false once the transfer has ended.
  bool step();
  void finish();
  void wait();

  QString url_;
  HttpTimeouts timeouts_;
  const Cancellation* cancel_;
  ResponseSink& sink_;
  // Declared in this order so that the handles go before the share and header list they use.
  std::shared_ptr<CurlShare> share_;
  std::unique_ptr<curl_slist, ListCleanup> header_list_;
  std::unique_ptr<CURLM, MultiCleanup> multi_;
  std::unique_ptr<CURL, EasyCleanup> easy_;
  char error_text_[CURL_ERROR_SIZE] = {};

  HttpHead head_;
  bool is_head_final_ = false;
  bool is_stopped_ = false;
  std::atomic<bool> is_stop_requested_{false};
  // The body of an error status, for HttpStatusError.
  QByteArray error_body_;
  std::exception_ptr escaped_error_;
  // When the last byte came; empty while connecting, when silence is no stall.
  std::optional<Clock::time_point> last_activity_;
};
