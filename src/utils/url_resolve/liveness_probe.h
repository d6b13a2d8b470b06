#pragma once

#include "models/streams.h"

#include <QString>

#include <functional>
#include <memory>

class Cancellation;

// The two liveness probes as the resolvers call them: the URL and the headers of the session it
// needs. A failed request throws HttpRequestError; an HTML page BadURLException.
struct LivenessProbe {
  std::function<bool(const QString& url, const HeaderMap& headers)> http;
  std::function<bool(const QString& url, const HeaderMap& headers)> hls;
};

// Probes over fresh HTTP sessions carrying the given headers, ended at once by `cancel`.
LivenessProbe make_liveness_probe(std::shared_ptr<const Cancellation> cancel);
