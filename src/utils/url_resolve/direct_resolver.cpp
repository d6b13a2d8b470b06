/*
 * Offers the given URL unchanged as a single stream and asks the probe whether it is live, keeping
 * the answer for later calls.
 */
#include "utils/url_resolve/direct_resolver.h"

#include "utils/stream_proxy/http_session.h"
#include "utils/url_resolve/resolver_errors.h"

DirectResolver::DirectResolver(QString url, LivenessProbe probe)
    : ResolverBase(std::move(url), QStringLiteral("DirectResolver")), probe_(std::move(probe)) {}

bool DirectResolver::is_live() {
  if (is_live_) return *is_live_;
  try {
    // Assigned only when the probe returns, so after a failure the next call asks it again.
    is_live_ = probe_.http(url, {});
  } catch (const HttpStatusError&) {
    // The status is what the user is told.
    throw;
  } catch (const HttpRequestError& failure) {
    log().debug(QStringLiteral("Request failed: ") + QString::fromStdString(failure.what()));
    throw BadURLException("Cannot open URL " + url.toStdString());
  }
  return *is_live_;
}

Streams DirectResolver::streams() { return Streams{{QStringLiteral("generic"), Stream(url, stream_protocol::DIRECT)}}; }
