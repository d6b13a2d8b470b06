#pragma once

#include "models/resolver_patterns.h"
#include "params/enums.h"

#include <QList>
#include <QString>

#include <functional>

// The resolvers to try for a URL, in order: the one of the first matching pattern, or the
// priority when none matches, then the others in the order of the enumeration; those that say
// they cannot handle the URL are left out, except the direct resolver, which never declines.
// `is_site_only`: the web-video extractor knows the URL as one of its own sites, and nothing
// else is tried. Throws InvalidPatternError for a pattern row that does not compile.
QList<URLResolver> pick_resolvers(const QString& url, bool is_site_only, URLResolver priority,
                                  const ResolverPatterns& patterns,
                                  const std::function<bool(URLResolver)>& is_able_to_handle);
