/*
 * Checks how one pattern row is matched against a URL and how an ordered list of rows picks a
 * resolver. Single rows go through is_match(), with a table of cases for the host, URL, regular
 * expression and disabled types. Lists go through get_resolver(), where the order of the rows
 * decides and no match gives an empty optional.
 */
#include "models/resolver_patterns.h"

#include <gtest/gtest.h>

namespace {

// The resolver has a default because the single-row tests check matching alone.
ResolverPattern row(const QString& pattern, ResolverPatternType type, URLResolver resolver = URLResolver::DIRECT) {
  return {pattern, type, resolver};
}

TEST(ResolverPattern, MatchesByItsType) {
  using T = ResolverPatternType;
  const struct {
    const char* pattern;
    T type;
    const char* url;
    bool matches;
  } cases[] = {
      // "*.X" is X and every host under it; "**.X" only the hosts under it; others as written.
      {"*.example.com", T::WILDCARD_HOST, "https://example.com/v", true},
      {"*.example.com", T::WILDCARD_HOST, "https://a.example.com/v", true},
      {"*.example.com", T::WILDCARD_HOST, "https://a.b.example.com/v", true},
      {"*.example.com", T::WILDCARD_HOST, "https://badexample.com/v", false},
      {"**.example.com", T::WILDCARD_HOST, "https://example.com/v", false},
      {"**.example.com", T::WILDCARD_HOST, "https://a.b.example.com/v", true},
      {"example.com", T::WILDCARD_HOST, "https://example.com/v", true},
      {"example.com", T::WILDCARD_HOST, "https://a.example.com/v", false},
      // The host without user, port or case; the pattern covers all of it.
      {"example.com", T::WILDCARD_HOST, "http://user:pw@EXAMPLE.com:8080/v", true},
      {"exam", T::WILDCARD_HOST, "https://example.com/", false},
      {"ex?mple.[cn]om", T::WILDCARD_HOST, "https://example.com/", true},
      {"ex?mple.[!c]om", T::WILDCARD_HOST, "https://example.com/", false},
      {"  example.com  ", T::WILDCARD_HOST, "https://example.com/", true},
      // Across the whole URL, "*" runs over dots and slashes.
      {"https://*/live/*", T::WILDCARD_URL, "https://a.example.com/x/live/1.m3u8", true},
      {"https://*/live/", T::WILDCARD_URL, "https://a.example.com/live/1.m3u8", false},
      {"*[abc", T::WILDCARD_URL, "https://x/[abc", true},
      // Anchored at the start only.
      {"https?://(www\\.)?example\\.com/", T::REGEX, "https://www.example.com/watch?v=1", true},
      {"example\\.com", T::REGEX, "https://example.com/", false},
      // Empty and disabled rows never match.
      {"   ", T::WILDCARD_URL, "https://example.com/", false},
      {"", T::REGEX, "https://example.com/", false},
      {"*", T::DISABLED, "https://example.com/", false},
  };
  // Prints pattern and URL, since several cases share a pattern.
  for (const auto& c : cases) EXPECT_EQ(row(c.pattern, c.type).is_match(c.url), c.matches) << c.pattern << " " << c.url;
}

TEST(ResolverPattern, AnInvalidExpressionIsAnError) {
  // An expression that cannot be compiled must throw instead of counting as no match.
  EXPECT_THROW(row("(unclosed", ResolverPatternType::REGEX).is_match("https://example.com/"), InvalidPatternError);
}

TEST(ResolverPatterns, TheFirstMatchingRowWins) {
  ResolverPatterns patterns{{row("*", ResolverPatternType::DISABLED, URLResolver::LIVE_EXTRACTOR),
                             row("", ResolverPatternType::WILDCARD_URL, URLResolver::LIVE_EXTRACTOR),
                             row("*.example.com", ResolverPatternType::WILDCARD_HOST, URLResolver::SITE_EXTRACTOR),
                             row("https://", ResolverPatternType::REGEX, URLResolver::DIRECT)}};
  EXPECT_EQ(patterns.get_resolver("https://a.example.com/v"), URLResolver::SITE_EXTRACTOR);
  EXPECT_EQ(patterns.get_resolver("https://other.org/v"), URLResolver::DIRECT);
  EXPECT_EQ(patterns.get_resolver("http://other.org/v"), std::nullopt);
}

}  // namespace
