/*
 * Builds the list of resolvers to try, moving the preferred one to the front and then dropping
 * those that cannot handle the URL.
 */
#include "utils/url_resolve/resolver_order.h"

QList<URLResolver> pick_resolvers(const QString& url, bool is_site_only, URLResolver priority,
                                  const ResolverPatterns& patterns,
                                  const std::function<bool(URLResolver)>& is_able_to_handle) {
  if (is_site_only) return {URLResolver::SITE_EXTRACTOR};
  const URLResolver first = patterns.get_resolver(url).value_or(priority);
  QList<URLResolver> order{first};
  // With SITE_EXTRACTOR first, the order becomes SITE_EXTRACTOR, LIVE_EXTRACTOR, DIRECT; the check
  // keeps the first from appearing twice.
  for (const URLResolver resolver : {URLResolver::LIVE_EXTRACTOR, URLResolver::SITE_EXTRACTOR, URLResolver::DIRECT})
    if (resolver != first) order.append(resolver);
  QList<URLResolver> able;
  for (const URLResolver resolver : order)
    if (resolver == URLResolver::DIRECT || is_able_to_handle(resolver)) able.append(resolver);
  return able;
}
