/*
 * Gives resolvers built on the bridge their common steps: fetching an extractor's answer, turning
 * its headers into a HeaderMap and choosing the protocol for HLS.
 */
#include "utils/url_resolve/extractor_resolver.h"

#include "utils/url_resolve/resolver_errors.h"
#include "utils/url_resolve/resolver_names.h"

ExtractorResolver::ExtractorResolver(QString url, URLResolver kind, std::function<QJsonObject()> answer_for,
                                     LivenessProbe probe, bool is_hls_via_live_extractor)
    : ResolverBase(std::move(url), resolver_class_name(kind)), kind_(kind), probe_(std::move(probe)),
      is_hls_via_live_extractor_(is_hls_via_live_extractor), answer_for_(std::move(answer_for)) {}

// Runs answer_for_ on each call, so a caller that needs the answer again has to keep it. Outcomes
// other than "unavailable" are returned for the caller to judge.
QJsonObject ExtractorResolver::ask_extractor() const {
  QJsonObject answer = answer_for_();
  if (answer.value(QStringLiteral("outcome")).toString() == QLatin1String("unavailable")) {
    log().warning(resolver_display_name(kind_) + QStringLiteral(" is not available: ") +
                  answer.value(QStringLiteral("message")).toString());
    throw NoResolverPlugin("Extractor not available");
  }
  return answer;
}

HeaderMap ExtractorResolver::header_map(const QJsonObject& object) {
  HeaderMap headers;
  // A value that is not a string becomes an empty one.
  for (auto it = object.begin(); it != object.end(); ++it) headers.insert(it.key(), it.value().toString());
  return headers;
}

QString hls_hand_over(bool is_live, bool is_hls_via_live_extractor) {
  // Both must hold: a recording goes through the proxy even with the setting on.
  return is_live && is_hls_via_live_extractor ? stream_protocol::HLS : stream_protocol::HLS_PROXY;
}
