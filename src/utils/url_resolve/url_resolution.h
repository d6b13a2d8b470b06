#pragma once

#include "models/resolver_patterns.h"
#include "utils/url_resolve/extractor_answers.h"
#include "utils/url_resolve/liveness_probe.h"
#include "utils/url_resolve/resolved_video.h"

#include <functional>
#include <memory>

class Cancellation;
class Logger;

// What one resolution reads and calls; read afresh for every resolution.
struct ResolutionEnvironment {
  URLResolver priority = URLResolver::LIVE_EXTRACTOR;
  ResolverPatterns patterns;
  bool is_hls_via_live_extractor = true;
  LivenessProbe probe;
  ExtractorAnswers::Runner run_bridge;
};

// From the settings store, with the real probes and bridge, all ended at once by `cancel`.
ResolutionEnvironment environment_from_settings(std::shared_ptr<const Cancellation> cancel);

// Tries the resolvers in their order until one gives streams. `status` gets each step's
// translated text. Throws StreamOfflineError, BadURLException (also when every resolver
// declined), OperationCancelled, or any other error of a resolver.
ResolvedVideo resolve_url(const QString& url, const ResolutionEnvironment& environment,
                          const std::function<void(const QString&)>& status);

// resolve_url with its failures turned into the log line and the failure text of the table of
// failures; OperationCancelled passes through. `on_failure` gets the translated failure text.
std::optional<ResolvedVideo> resolve_url_reporting(const QString& url, const ResolutionEnvironment& environment,
                                                   const std::function<void(const QString&)>& status,
                                                   const std::function<void(const QString&)>& on_failure,
                                                   const Logger& log);
