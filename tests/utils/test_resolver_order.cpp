/*
 * Checks the order in which pick_resolvers offers resolvers for a URL. A matching pattern or else
 * the given priority decides which comes first, the others follow in a fixed order, and a
 * predicate removes those unable to handle the URL. The flag in the second argument overrides all
 * of this.
 */
#include "utils/url_resolve/resolver_order.h"

#include <gtest/gtest.h>

namespace {

using R = URLResolver;

// The fixed order is live, site, direct, and the chosen one moves to the front. The last two rows
// show a pattern winning over a different priority.
TEST(ResolverOrder, PatternOrPriorityFirstThenTheOthersInTheirOrder) {
  const ResolverPatterns patterns{{{"*.live.example", ResolverPatternType::WILDCARD_HOST, R::SITE_EXTRACTOR},
                                   {"https://direct/", ResolverPatternType::REGEX, R::DIRECT}}};
  const auto all_able = [](R) { return true; };
  const struct {
    const char* url;
    R priority;
    QList<R> order;
  } cases[] = {
      {"https://other/v", R::LIVE_EXTRACTOR, {R::LIVE_EXTRACTOR, R::SITE_EXTRACTOR, R::DIRECT}},
      {"https://other/v", R::SITE_EXTRACTOR, {R::SITE_EXTRACTOR, R::LIVE_EXTRACTOR, R::DIRECT}},
      {"https://other/v", R::DIRECT, {R::DIRECT, R::LIVE_EXTRACTOR, R::SITE_EXTRACTOR}},
      {"https://a.live.example/v", R::LIVE_EXTRACTOR, {R::SITE_EXTRACTOR, R::LIVE_EXTRACTOR, R::DIRECT}},
      {"https://direct/v.mp4", R::SITE_EXTRACTOR, {R::DIRECT, R::LIVE_EXTRACTOR, R::SITE_EXTRACTOR}},
  };
  for (const auto& c : cases) EXPECT_EQ(pick_resolvers(c.url, false, c.priority, patterns, all_able), c.order) << c.url;
}

// DIRECT stays even when the predicate denies it, so the list is not empty; a priority that is
// unable gets no place.
TEST(ResolverOrder, ThoseThatCannotHandleTheURLAreLeftOutButDirectStays) {
  const auto none_able = [](R) { return false; };
  EXPECT_EQ(pick_resolvers("https://x/", false, R::SITE_EXTRACTOR, {}, none_able), QList<R>{R::DIRECT});
  const auto only_site = [](R resolver) { return resolver == R::SITE_EXTRACTOR; };
  EXPECT_EQ(pick_resolvers("https://x/", false, R::LIVE_EXTRACTOR, {}, only_site),
            (QList<R>{R::SITE_EXTRACTOR, R::DIRECT}));
}

// Pattern and priority both ask for DIRECT here, yet the flag leaves only SITE_EXTRACTOR, without
// DIRECT as a fallback.
TEST(ResolverOrder, ASiteOfTheWebExtractorIsLeftToItAlone) {
  const ResolverPatterns direct{{{"*", ResolverPatternType::WILDCARD_URL, R::DIRECT}}};
  EXPECT_EQ(pick_resolvers("https://site/watch", true, R::DIRECT, direct, [](R) { return true; }),
            QList<R>{R::SITE_EXTRACTOR});
}

}  // namespace
