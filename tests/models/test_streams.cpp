/*
 * Checks how a collection of named streams picks an entry for a quality wish, how it keeps its
 * order, and how streams, their sessions and whole collections compare and hash. Short text items
 * are turned into a collection, a selection runs on it, and the chosen entry is reduced to its
 * name or to a marker for no entry, so that one text comparison judges the result. A table of
 * cases drives the choice by quality. The equality and hash tests start from a base value and
 * change one part at a time, since a part left out would let two different values pass as the
 * same.
 */
#include "models/streams.h"

#include <gtest/gtest.h>

#include <QSet>

#include <iterator>

namespace {

// Each call builds a new but equal session with two headers. Streams made by video() and audio()
// therefore differ in url and audio flag alone, and a test that needs another session passes a
// different service.
StreamSessionOpts session(const QString& service = "extractor:site") {
  return StreamSessionOpts(service, {{"User-Agent", "agent"}, {"Cookie", "a=1"}});
}

Stream video(const QString& url) { return Stream(url, stream_protocol::HLS_PROXY, false, session()); }
Stream audio(const QString& url) { return Stream(url, stream_protocol::HLS_PROXY, true, session()); }

// Builds a collection from "name" or "name:a" (audio-only) items, in the given order; each stream's
// url is its name so that a chosen entry can be checked against its name.
Streams make_streams(const QStringList& items) {
  Streams streams;
  for (const QString& item : items) {
    // The mark is two characters long, so "48k:a" is stored under the name "48k" as an audio-only
    // stream, while "360p" stays as it is and becomes a video stream.
    const bool is_audio = item.endsWith(":a");
    const QString name = is_audio ? item.chopped(2) : item;
    streams.set(name, is_audio ? audio(name) : video(name));
  }
  return streams;
}

// Turns an absent choice into the text "<absent>", so that a table row can expect "no stream" in
// the same column as a name.
QString chosen_name(const std::optional<StreamEntry>& entry) {
  if (!entry) return "<absent>";
  // This holds for collections from make_streams(), where url and name are the same text. A
  // selection that paired one entry's name with another entry's stream would fail here even if the
  // name were the expected one.
  EXPECT_EQ(entry->first, entry->second.url()) << "name and stream do not belong together";
  return entry->first;
}

}  // namespace

// One row of the table for by_quality(). The streams use the notation of make_streams() and are
// listed from worst to best, because the selections go by position in the collection.
struct QualityCase {
  // Becomes the last part of the test's name, so it must be unique in the table and consist of
  // letters, digits and underscores, as GoogleTest requires.
  const char* label;
  QStringList streams;
  QString wish;
  QString expected;
};

class ByQuality : public ::testing::TestWithParam<QualityCase> {};

TEST_P(ByQuality, ChoosesTheExpectedStream) {
  const QualityCase& c = GetParam();
  EXPECT_EQ(chosen_name(make_streams(c.streams).by_quality(c.wish)), c.expected);
}

// A wish with a number takes the last stream whose line count is not above it: "900p" among 360p,
// 720p and 1080p gives 720p. If none is low enough, as with "240p", the best stream is taken. An
// exact name wins before any counting, so "720p" picks 720p although 720p60 comes later with the
// same 720 lines. A number too long for 64 bits counts as taller than the others, both as a wish
// and as a name. Names without a leading number are no candidates for a numeric wish, but can
// still be the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByQuality,
    ::testing::Values(QualityCase{"best_code", {"360p", "720p", "1080p"}, "best", "1080p"},
                      QualityCase{"worst_code", {"360p", "720p", "1080p"}, "worst", "360p"},
                      QualityCase{"guess_below", {"360p", "720p", "1080p"}, "900p", "720p"},
                      QualityCase{"guess_too_small_gives_best", {"360p", "720p", "1080p"}, "240p", "1080p"},
                      QualityCase{"exact_name", {"360p", "720p", "1080p"}, "720p", "720p"},
                      QualityCase{"guess_equal_line_count", {"480p", "720p60", "1080p"}, "720p", "720p60"},
                      QualityCase{"guess_prefers_best_of_equal", {"720p", "720p60", "1080p"}, "720", "720p60"},
                      QualityCase{"guess_taller_wish", {"480p", "720p60", "1080p"}, "4320p", "1080p"},
                      QualityCase{"letter_wish_gives_best", {"360p", "720p"}, "high", "720p"},
                      QualityCase{"empty_wish_gives_best", {"360p", "720p"}, "", "720p"},
                      QualityCase{"wish_with_leading_zeros", {"360p", "720p"}, "0500p", "360p"},
                      QualityCase{"wish_of_zero_gives_best", {"360p", "720p"}, "0p", "720p"},
                      QualityCase{"huge_wish_does_not_overflow", {"360p", "720p"}, "99999999999999999999999p", "720p"},
                      QualityCase{"huge_name_is_taller", {"360p", "99999999999999999999999p"}, "1080p", "360p"},
                      QualityCase{"only_audio_best", {"low:a", "mid:a", "high:a"}, "best", "high"},
                      QualityCase{"only_audio_worst", {"low:a", "mid:a", "high:a"}, "worst", "low"},
                      QualityCase{"audio_code_without_audio", {"360p", "720p"}, "best_audio_only", "720p"},
                      QualityCase{"audio_code_worst_without_audio", {"360p", "720p"}, "worst_audio_only", "720p"},
                      QualityCase{"best_audio_code", {"48k:a", "360p", "128k:a", "720p"}, "best_audio_only", "128k"},
                      QualityCase{"worst_audio_code", {"48k:a", "360p", "128k:a", "720p"}, "worst_audio_only", "48k"},
                      QualityCase{"best_skips_audio", {"360p", "720p", "128k:a"}, "best", "720p"},
                      QualityCase{"worst_skips_audio", {"48k:a", "360p", "720p"}, "worst", "360p"},
                      QualityCase{"guess_never_picks_audio", {"360p", "500k:a", "720p"}, "600p", "360p"},
                      QualityCase{"guess_skips_letter_names", {"generic", "360p", "hd"}, "720p", "360p"},
                      QualityCase{"letter_names_best", {"generic"}, "720p", "generic"},
                      QualityCase{"letter_names_exact", {"generic", "360p"}, "generic", "generic"},
                      QualityCase{"exact_beats_better_fit", {"720p", "720p60", "1080p"}, "720p", "720p"},
                      QualityCase{"exact_audio_name", {"360p", "audio_en:a"}, "audio_en", "audio_en"},
                      QualityCase{"empty_collection", {}, "best", "<absent>"},
                      QualityCase{"empty_collection_guess", {}, "720p", "<absent>"}),
    [](const ::testing::TestParamInfo<QualityCase>& info) { return std::string(info.param.label); });

// Audio and video entries are interleaved on purpose: the filtered collections must keep the
// relative order of what remains, and best and worst must skip the other kind instead of taking
// the outermost entry.
TEST(Streams, SelectionsOfMixedCollection) {
  const Streams streams = make_streams({"48k:a", "360p", "128k:a", "720p"});
  EXPECT_EQ(streams.video_streams().names(), QStringList({"360p", "720p"}));
  EXPECT_EQ(streams.audio_only_streams().names(), QStringList({"48k", "128k"}));
  // The last video entry is the best and the first one the worst. The worst of the whole list
  // would be "48k", which is audio and so does not count here.
  EXPECT_EQ(chosen_name(streams.best()), "720p");
  EXPECT_EQ(chosen_name(streams.worst()), "360p");
  EXPECT_EQ(chosen_name(streams.best_audio_only()), "128k");
  EXPECT_EQ(chosen_name(streams.worst_audio_only()), "48k");
  // Asked directly, a collection without audio has no best audio stream.
  // by_quality("best_audio_only") differs: it falls back to the best video stream, as the table
  // row "audio_code_without_audio" shows.
  EXPECT_EQ(chosen_name(make_streams({"360p"}).best_audio_only()), "<absent>");
}

TEST(Streams, EmptyCollectionIsFalse) {
  Streams streams;
  // The collection converts to bool, true when it holds at least one stream. The selections return
  // an optional, so on an empty collection they too test as false.
  EXPECT_FALSE(streams);
  EXPECT_TRUE(streams.is_empty());
  EXPECT_FALSE(streams.best());
  EXPECT_FALSE(streams.worst());
  // Audio flag, session, renditions and the last url are left to their defaults here. A name
  // without a number counts as a stream like any other.
  streams.set("generic", Stream("http://host/a.mp4", stream_protocol::DIRECT));
  EXPECT_TRUE(streams);
  EXPECT_EQ(streams.size(), 1);
}

// The urls differ from the names here, so that it is visible which of the two streams stored under
// "a" survived.
TEST(Streams, ReplacingANameKeepsItsPlace) {
  Streams streams;
  streams.set("a", video("first"));
  streams.set("b", video("b"));
  // Setting a known name swaps the stream but leaves the entry in first place. Moving it to the
  // end would change which stream counts as best.
  streams.set("a", video("second"));
  EXPECT_EQ(streams.names(), QStringList({"a", "b"}));
  EXPECT_EQ(streams.value("a")->url(), "second");
  EXPECT_FALSE(streams.value("c"));
  EXPECT_TRUE(streams.contains("b"));
  EXPECT_FALSE(streams.contains("c"));
}

// The order is that of insertion, not of the text: sorted as text, "1080p" would come before
// "360p" and the best stream would be a different one.
TEST(Streams, IteratesPairsInOrderAndReversed) {
  const Streams streams = make_streams({"360p", "720p", "1080p"});
  QStringList forward, backward;
  for (const StreamEntry& entry : streams) forward << entry.first;
  for (auto it = streams.rbegin(); it != streams.rend(); ++it) backward << it->first;
  EXPECT_EQ(forward, QStringList({"360p", "720p", "1080p"}));
  EXPECT_EQ(backward, QStringList({"1080p", "720p", "360p"}));
}

// Equality asks whether the same names lead to the same streams, wherever they stand. The hash has
// to follow this rule, because equal values with different hashes would be lost in a QSet or
// QHash.
TEST(Streams, HashAndEqualityIgnoreInsertionOrder) {
  const Streams forward = make_streams({"360p", "720p", "128k:a"});
  const Streams backward = make_streams({"128k:a", "720p", "360p"});
  EXPECT_EQ(forward.hash(), backward.hash());
  EXPECT_EQ(qHash(forward), qHash(backward));
  EXPECT_EQ(forward, backward);
  // Proves that the two collections really are in different orders, without which the checks above
  // would show nothing.
  EXPECT_NE(forward.names(), backward.names());
}

TEST(Streams, HashAndEqualitySeeEveryPair) {
  const Streams base = make_streams({"360p", "720p"});
  Streams renamed = make_streams({"360p"});
  // Same url as the base's second stream but under another name, so only the name can tell the two
  // collections apart.
  renamed.set("720p60", video("720p"));
  Streams other_stream = make_streams({"360p"});
  // The reverse case: the name matches and the stream behind it differs.
  other_stream.set("720p", video("elsewhere"));
  const Streams fewer = make_streams({"360p"});
  for (const Streams& different : {renamed, other_stream, fewer}) {
    EXPECT_NE(base, different);
    // Different values may share a hash in principle. For these small fixed inputs a match would
    // mean that a name, a stream or a whole entry does not reach the hash.
    EXPECT_NE(base.hash(), different.hash());
  }
}

TEST(StreamSessionOpts, HeaderHashIgnoresOrder) {
  HeaderMap forward;
  forward.insert("User-Agent", "agent");
  forward.insert("Cookie", "a=1");
  HeaderMap backward;
  backward.insert("Cookie", "a=1");
  backward.insert("User-Agent", "agent");
  EXPECT_EQ(StreamSessionOpts("svc", forward), StreamSessionOpts("svc", backward));
  EXPECT_EQ(StreamSessionOpts("svc", forward).hash(), StreamSessionOpts("svc", backward).hash());
}

// Each variant departs from the base in one respect: the service, a header's value, a header's
// name, no headers at all, or name and value swapped. The swapped one matters because a symmetric
// mix such as XOR gives "Cookie" with "a=1" the same result as "a=1" with "Cookie".
TEST(StreamSessionOpts, HashSeesServiceAndHeaders) {
  const StreamSessionOpts base("svc", {{"Cookie", "a=1"}});
  const StreamSessionOpts variants[] = {
      StreamSessionOpts("other", {{"Cookie", "a=1"}}),
      StreamSessionOpts("svc", {{"Cookie", "a=2"}}),
      StreamSessionOpts("svc", {{"Referer", "a=1"}}),
      StreamSessionOpts("svc", {}),
      // A header pair must not cancel out against its swapped twin.
      StreamSessionOpts("svc", {{"a=1", "Cookie"}}),
  };
  for (const StreamSessionOpts& variant : variants) {
    EXPECT_NE(base, variant);
    EXPECT_NE(base.hash(), variant.hash());
  }
}

// Each variant changes one constructor argument and repeats the rest, so a failure points at a
// single field. A field added to Stream needs a row of its own here, or nothing would notice its
// absence from the comparison or the hash.
TEST(Stream, HashAndEqualityCoverEveryField) {
  const Streams renditions = make_streams({"en:a"});
  const Stream base("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), renditions);
  const Stream variants[] = {
      Stream("http://host/w.m3u8", stream_protocol::HLS_PROXY, false, session(), renditions),
      Stream("http://host/v.m3u8", stream_protocol::HLS, false, session(), renditions),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, true, session(), renditions),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session("other"), renditions),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, std::nullopt, renditions),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), make_streams({"de:a"})),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), std::nullopt),
      // Empty renditions are not the same as none.
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), Streams()),
      Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), renditions, "http://host/m.m3u8"),
  };
  // The set compares the variants with each other as well as with the base. No session and no
  // renditions, for example, must not end in the same hash.
  QSet<quint64> hashes{base.hash()};
  for (const Stream& variant : variants) {
    EXPECT_NE(base, variant);
    hashes.insert(variant.hash());
  }
  // Nine variants and the base make ten different hashes; any two that coincide would shrink the
  // set.
  EXPECT_EQ(hashes.size(), 1 + int(std::size(variants)));
  // Session and stream are built anew for this comparison, so it passes by content and not because
  // both sides are one object.
  EXPECT_EQ(base, Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), renditions));
  EXPECT_EQ(base.hash(), Stream("http://host/v.m3u8", stream_protocol::HLS_PROXY, false, session(), renditions).hash());
}
