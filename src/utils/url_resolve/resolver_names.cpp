/*
 * Maps each resolver kind to its fixed names, for the log and for status texts.
 */
#include "utils/url_resolve/resolver_names.h"

QString resolver_class_name(URLResolver resolver) {
  switch (resolver) {
    case URLResolver::LIVE_EXTRACTOR: return QStringLiteral("LiveExtractorResolver");
    case URLResolver::SITE_EXTRACTOR: return QStringLiteral("SiteExtractorResolver");
    // DIRECT leaves the switch and shares the final return with any value outside the enumeration,
    // so every path returns a name.
    case URLResolver::DIRECT: break;
  }
  return QStringLiteral("DirectResolver");
}

QString resolver_display_name(URLResolver resolver) {
  switch (resolver) {
    case URLResolver::LIVE_EXTRACTOR: return QStringLiteral("Streamlink");
    case URLResolver::SITE_EXTRACTOR: return QStringLiteral("yt-dlp");
    case URLResolver::DIRECT: break;
  }
  return QString();
}
