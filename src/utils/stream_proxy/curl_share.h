#pragma once

#include <curl/curl.h>

#include <array>
#include <mutex>

// What the requests of one HTTP session share: connections, DNS answers, TLS sessions and cookies.
// Used from many threads at once, hence a lock per kind of shared data. Every transfer holds it
// until its easy handle is gone, so it outlives them all.
class CurlShare {
 public:
  CurlShare();
  ~CurlShare();
  CurlShare(const CurlShare&) = delete;
  CurlShare& operator=(const CurlShare&) = delete;

  CURLSH* handle() const { return share_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock(CURL*, curl_lock_data data, void* self);

  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
  CURLSH* share_ = nullptr;
};
