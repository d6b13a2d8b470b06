/*
 * Runs one URL through the resolvers until one returns a title, streams and liveness.
 * environment_from_settings() gathers the settings, the probes and the bridge call; resolve_url()
 * orders the resolvers, builds each through make_resolver() and treats NoResolverPlugin as the
 * sign to go on. Other exceptions leave the loop and reach resolve_url_reporting(), which turns
 * them into a log line and a translated text, except for a cancellation.
 */
#include "utils/url_resolve/url_resolution.h"

#include "models/video_uri.h"
#include "settings/settings.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/url_resolve/direct_resolver.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/live_extractor_resolver.h"
#include "utils/url_resolve/resolver_errors.h"
#include "utils/url_resolve/resolver_names.h"
#include "utils/url_resolve/resolver_order.h"
#include "utils/url_resolve/site_extractor_resolver.h"
#include "utils/url_resolve/youtube_url.h"

#include <QMap>

#include <memory>

namespace {

std::unique_ptr<ResolverBase> make_resolver(URLResolver kind, const QString& url,
                                            const ResolutionEnvironment& environment, ExtractorAnswers& answers) {
  // Holds answers by reference, so the resolver must not outlive it. resolve_url() keeps to this:
  // its resolver is a temporary that is gone before the local answers object.
  const auto answer_of = [&answers, kind] { return answers.answer(kind); };
  switch (kind) {
    case URLResolver::LIVE_EXTRACTOR:
      return std::make_unique<LiveExtractorResolver>(url, answer_of, environment.probe,
                                                     environment.is_hls_via_live_extractor);
    case URLResolver::SITE_EXTRACTOR:
      return std::make_unique<SiteExtractorResolver>(url, answer_of, environment.probe,
                                                     environment.is_hls_via_live_extractor);
    // Leaves the switch for the return below it, so a value outside the enumeration also gets the
    // direct resolver.
    case URLResolver::DIRECT: break;
  }
  return std::make_unique<DirectResolver>(url, environment.probe);
}

// The server's own reason phrase; HTTP/2 sends none, and then the standard one stands in.
QString http_status_text(const HttpHead& head) {
  static const QMap<long, QString> standard_reasons{
      {400, QStringLiteral("Bad Request")},
      {401, QStringLiteral("Unauthorized")},
      {403, QStringLiteral("Forbidden")},
      {404, QStringLiteral("Not Found")},
      {405, QStringLiteral("Method Not Allowed")},
      {408, QStringLiteral("Request Timeout")},
      {410, QStringLiteral("Gone")},
      {429, QStringLiteral("Too Many Requests")},
      {500, QStringLiteral("Internal Server Error")},
      {502, QStringLiteral("Bad Gateway")},
      {503, QStringLiteral("Service Unavailable")},
      {504, QStringLiteral("Gateway Timeout")},
  };
  // A status outside the table with no phrase of its own leaves the reason empty: 418 gives "HTTP
  // 418: ".
  const QString reason = head.reason.trimmed().isEmpty() ? standard_reasons.value(head.status) : head.reason.trimmed();
  return translate("Video Error", "HTTP {STATUS}: {REASON}")
      .replace(QStringLiteral("{STATUS}"), QString::number(head.status))
      .replace(QStringLiteral("{REASON}"), reason);
}

}  // namespace

ResolutionEnvironment environment_from_settings(std::shared_ptr<const Cancellation> cancel) {
  Settings& settings = Settings::instance();
  ResolutionEnvironment environment;
  environment.priority = settings.value<URLResolver>(QStringLiteral("streaming/resolver_priority"));
  environment.patterns = settings.value<ResolverPatterns>(QStringLiteral("streaming/resolver_priority_patterns"));
  environment.is_hls_via_live_extractor = settings.value<bool>(QStringLiteral("streaming/hls_via_live_extractor"));
  environment.probe = make_liveness_probe(cancel);
  // Holds its own reference to cancel, which keeps the token alive for as long as the closure or a
  // copy of it exists. cancel must not be null, as it is dereferenced at each call.
  environment.run_bridge = [cancel](const QString& url, const QStringList& extractors) {
    // What the extractors say goes to the log under the resolver that asked first.
    const std::optional<URLResolver> first = enum_from_stored<URLResolver>(extractors.value(0));
    const Logger log(resolver_class_name(first.value_or(URLResolver::SITE_EXTRACTOR)));
    return ExtractorBridge::shared().resolve(url, extractors, *cancel, log);
  };
  return environment;
}

ResolvedVideo resolve_url(const QString& url, const ResolutionEnvironment& environment,
                          const std::function<void(const QString&)>& status) {
  static const Logger log(QStringLiteral("VideoURLResolverWorker"));
  status(translate("Video Status", "Picking URL resolvers"));
  // The extractors say whether they can handle the URL in the same run that resolves it; one
  // that cannot declines then, so every resolver is kept here.
  const std::optional<VideoURL> parsed = VideoURL::parse(url);
  // The live-stream extractor's own forms ("hls://...") mean nothing to the others.
  const QList<URLResolver> order = parsed && is_live_extractor_url_scheme(parsed->scheme())
                                       ? QList<URLResolver>{URLResolver::LIVE_EXTRACTOR}
                                       : pick_resolvers(url, is_youtube_url(url), environment.priority,
                                                        environment.patterns, [](URLResolver) { return true; });
  // The list can be short: a scheme of the live extractor leaves one resolver, and
  // is_youtube_url() is passed as is_site_only, which rules out the others. Every attempt below
  // draws on this one object.
  ExtractorAnswers answers(url, order, environment.run_bridge);
  for (const URLResolver kind : order) {
    if (kind == URLResolver::DIRECT) status(translate("Video Status", "Playing URL directly"));
    else
      status(translate("Video Status", "Resolving URL via {RESOLVER_NAME}")
                 .replace(QStringLiteral("{RESOLVER_NAME}"), resolver_display_name(kind)));
    log.debug(QStringLiteral("Trying to resolve URL with ") + resolver_class_name(kind));
    try {
      // All three values must come from the same resolver: a decline while the streams or the
      // liveness are read discards the title already found. Only NoResolverPlugin is caught here,
      // so StreamOfflineError, for one, ends the loop at once.
      return make_resolver(kind, url, environment, answers)->resolve();
    } catch (const NoResolverPlugin& declined) {
      log.debug(resolver_class_name(kind) + QStringLiteral(" declined: ") + QString::fromStdString(declined.what()));
    }
  }
  throw BadURLException("No resolver could handle " + url.toStdString());
}

std::optional<ResolvedVideo> resolve_url_reporting(const QString& url, const ResolutionEnvironment& environment,
                                                   const std::function<void(const QString&)>& status,
                                                   const std::function<void(const QString&)>& on_failure,
                                                   const Logger& log) {
  // Handlers are tried from top to bottom. StreamOfflineError derives from std::runtime_error, so
  // below the std::exception handler it would be reported as "Failed to resolve URL";
  // OperationCancelled comes first so that it goes on to the caller with no failure text.
  try {
    return resolve_url(url, environment, status);
  } catch (const OperationCancelled&) { throw; } catch (const StreamOfflineError&) {
    log.debug(QStringLiteral("Stream is offline"));
    on_failure(translate("Video Error", "Stream is offline"));
  } catch (const HttpStatusError& failure) {
    log.error(QString::fromStdString(failure.what()));
    on_failure(http_status_text(failure.head()));
  } catch (const BadURLException& failure) {
    log.error(QString::fromStdString(failure.what()));
    on_failure(translate("Video Error", "Failed to resolve URL"));
  } catch (const UnplayableEncryption& failure) {
    log.error(QString::fromStdString(failure.what()));
    on_failure(translate("Video Error", "Unsupported stream encryption"));
  } catch (const std::exception& failure) {
    log.error(QStringLiteral("URL resolver exception\n") + QString::fromStdString(failure.what()));
    on_failure(translate("Video Error", "Failed to resolve URL"));
  }
  // Empty means that on_failure has been called exactly once, so a caller need not report again.
  return std::nullopt;
}
