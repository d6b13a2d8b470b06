/*
 * Initialises libcurl under a once-flag; a throwing attempt leaves the flag unset, so the next
 * call tries again.
 */
#include "utils/stream_proxy/curl_global.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

void ensure_curl_initialised() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot initialise libcurl");
  });
}
