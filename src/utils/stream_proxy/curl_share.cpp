/*
 * Wraps a libcurl share handle with the locking that use from several threads requires. The
 * constructor registers the lock callbacks before it enables the shared data, and libcurl passes
 * this object back to them as user data.
 */
#include "utils/stream_proxy/curl_share.h"

#include "utils/stream_proxy/curl_global.h"

#include <new>

CurlShare::CurlShare() {
  ensure_curl_initialised();
  share_ = curl_share_init();
  if (!share_) throw std::bad_alloc();
  // libcurl keeps the pointer to this object, so the object must stay at one address while the
  // handle lives.
  const bool is_set_up = curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CurlShare::lock) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CurlShare::unlock) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_USERDATA, this) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) == CURLSHE_OK &&
                         curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) == CURLSHE_OK;
  if (!is_set_up) {
    // A destructor does not run when its constructor throws, so the handle is freed here.
    curl_share_cleanup(share_);
    throw std::runtime_error("libcurl cannot share connections between requests");
  }
}

CurlShare::~CurlShare() { curl_share_cleanup(share_); }

void CurlShare::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // The kind of data picks the mutex, so a DNS lookup does not wait for a cookie update.
  static_cast<CurlShare*>(self)->locks_[static_cast<std::size_t>(data)].lock();
}

void CurlShare::unlock(CURL*, curl_lock_data data, void* self) {
  static_cast<CurlShare*>(self)->locks_[static_cast<std::size_t>(data)].unlock();
}
