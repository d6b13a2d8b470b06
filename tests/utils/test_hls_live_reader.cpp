/*
 * Drives HlsLiveReader against scripted upstreams and checks the bytes it hands out, the order of
 * its fetches and how failures and cancellation surface. The upstream is a callback given to the
 * reader, so no network is involved. The reader calls it from a thread of its own: one test waits
 * for a fetch without ever calling read. State shared between callback and test is therefore
 * locked or atomic. An empty read means the end of the stream, and an error arrives as an
 * exception from read.
 */
#include "common/qt_printers.h"
#include "utils/cancellation.h"
#include "utils/stream_proxy/hls_live_reader.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

const QString PLAYLIST = QStringLiteral("http://upstream.example/live/index.m3u8");
const QString DIR = QStringLiteral("http://upstream.example/live/");

QByteArray playlist(qint64 sequence, const QStringList& segments, bool endlist = false) {
  QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(sequence) + "\n";
  for (const QString& segment : segments) text += "#EXTINF:1.0,\n" + segment.toUtf8() + "\n";
  if (endlist) text += "#EXT-X-ENDLIST\n";
  return text;
}

QString range_text(const std::optional<ByteRange>& range) {
  if (!range) return {};
  // The offset is printed as "none" when a range has a length only, so a reader that failed to
  // work out the offset would show up in the log.
  return QStringLiteral(" %1@%2").arg(range->length).arg(range->offset ? QString::number(*range->offset) : "none");
}

// An upstream that serves playlists in turn (the last one again once they run out) and answers
// every other URL with the URL's file name, or slices of a fixed body for ranges.
class FakeUpstream {
 public:
  explicit FakeUpstream(std::vector<QByteArray> playlists) : playlists_(std::move(playlists)) {}

  HlsLiveReader::Fetch fetch() {
    // The callback holds a plain pointer to this object, so the FakeUpstream must outlive the
    // reader. The tests declare it first for that reason.
    return [this](const QString& url, const std::optional<ByteRange>& range) -> QByteArray {
      std::lock_guard<std::mutex> lock(mutex_);
      log_ << url.mid(DIR.size()) + range_text(range);
      // The index is clamped to the last playlist, so extra reloads repeat it instead of making
      // at() throw.
      if (url == PLAYLIST) return playlists_.at(std::min(playlist_fetches_++, playlists_.size() - 1));
      // The offset is dereferenced unchecked: the reader has to fill it in before fetching. 3@1
      // gives "123".
      if (range) return QByteArray("0123456789abcdefghij").mid(int(*range->offset), int(range->length));
      return url.mid(DIR.size()).toUtf8() + ";";
    };
  }

  QStringList log() {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
  }

 private:
  std::mutex mutex_;
  std::vector<QByteArray> playlists_;
  size_t playlist_fetches_ = 0;
  QStringList log_;
};

// Everything up to the end, in reads of a few bytes.
QByteArray read_all(HlsLiveReader& reader) {
  QByteArray all;
  for (QByteArray bytes = reader.read(5); !bytes.isEmpty(); bytes = reader.read(5)) all += bytes;
  return all;
}

TEST(HlsLiveReader, FollowsTheMediaSequenceAcrossReloadsUntilTheEnd) {
  // Numbers 5 to 7 come from the first playlist. The second starts at 6, so only s8 and s9 are
  // new. The third adds nothing and causes another reload, and the fourth starts at 8, which makes
  // s10 number 10.
  FakeUpstream upstream({playlist(5, {"s5", "s6", "s7"}), playlist(6, {"s6", "s7", "s8", "s9"}),
                         playlist(6, {"s6", "s7", "s8", "s9"}), playlist(8, {"s8", "s9", "s10"}, true)});
  HlsLiveReader reader(PLAYLIST, upstream.fetch(), std::make_shared<Cancellation>());
  EXPECT_EQ(read_all(reader), "s5;s6;s7;s8;s9;s10;");
  EXPECT_EQ(upstream.log(), QStringList({"index.m3u8", "s5", "s6", "s7", "index.m3u8", "s8", "s9", "index.m3u8",
                                         "index.m3u8", "s10"}));
  EXPECT_TRUE(reader.read(5).isEmpty());
}

TEST(HlsLiveReader, FetchesRangesWithTheirOffsetsAndEachMapBeforeItsSegments) {
  const QByteArray vod =
      "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MAP:URI=\"init-a\",BYTERANGE=\"2\"\n"
      "#EXT-X-BYTERANGE:3@1\n#EXTINF:1,\nbody\n#EXT-X-BYTERANGE:4\n#EXTINF:1,\nbody\n"
      "#EXT-X-MAP:URI=\"init-b\"\n#EXTINF:1,\nplain\n#EXT-X-BYTERANGE:2\n#EXTINF:1,\nbody\n#EXT-X-ENDLIST\n";
  FakeUpstream upstream({vod});
  HlsLiveReader reader(PLAYLIST, upstream.fetch(), nullptr);
  // A range without an offset continues where the previous range of the same file ended: 3@1
  // covers bytes 1 to 3, so the next one is 4@4. The map has no predecessor and starts at 0, as
  // does the last range, because "plain" came between. init-a is fetched once for its two
  // segments.
  EXPECT_EQ(read_all(reader), "01" "123" "4567" "init-b;plain;" "01");
  EXPECT_EQ(upstream.log(), QStringList({"index.m3u8", "init-a 2@0", "body 3@1", "body 4@4", "init-b", "plain",
                                         "body 2@0"}));
}

TEST(HlsLiveReader, AFailingFirstFetchThrowsFromRead) {
  HlsLiveReader reader(
      PLAYLIST, [](const QString&, const std::optional<ByteRange>&) -> QByteArray { throw std::runtime_error("HTTP 404"); },
      nullptr);
  try {
    reader.read(8192);
    FAIL() << "read returned";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "HTTP 404");
  }
}

TEST(HlsLiveReader, AFailureAfterDataComesAfterTheDataFetchedBeforeIt) {
  std::atomic<int> playlist_fetches{0};
  HlsLiveReader reader(
      PLAYLIST,
      [&playlist_fetches](const QString& url, const std::optional<ByteRange>&) -> QByteArray {
        if (url != PLAYLIST) return url.mid(DIR.size()).toUtf8();
        if (playlist_fetches++ == 0) return playlist(1, {"a", "b"});
        throw std::runtime_error("reload failed");
      },
      nullptr);
  // Room for 100 bytes does not join segments: each read here returns one.
  EXPECT_EQ(reader.read(100), "a");
  EXPECT_EQ(reader.read(100), "b");
  EXPECT_THROW(reader.read(100), std::runtime_error);
  // The failure sticks, so a repeated read throws again instead of reporting an end.
  EXPECT_THROW(reader.read(100), std::runtime_error);
}

TEST(HlsLiveReader, DestroyingItWhileAFetchBlocksEndsThatFetchByCancellation) {
  const auto cancel = std::make_shared<Cancellation>();
  std::mutex mutex;
  std::condition_variable changed;
  bool blocked = false;
  bool cancelled = false;
  auto reader = std::make_unique<HlsLiveReader>(
      PLAYLIST,
      [&](const QString& url, const std::optional<ByteRange>&) -> QByteArray {
        if (url == PLAYLIST) return playlist(1, {"stuck"});
        {
          std::lock_guard<std::mutex> lock(mutex);
          blocked = true;
        }
        changed.notify_all();
        // The descriptor becomes readable on cancellation, so poll returns 1. After 60 seconds
        // without it poll returns 0 and the test fails instead of hanging.
        pollfd wait{cancel->fd(), POLLIN, 0};
        const bool woken = poll(&wait, 1, 60000) == 1;
        std::lock_guard<std::mutex> lock(mutex);
        cancelled = woken;
        throw OperationCancelled();
      },
      cancel);
  {
    // The predicate covers a fetch that blocked before this wait began. The lock must be gone
    // before the reader is destroyed, since the callback takes the same mutex on its way out.
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return blocked; }));
  }
  cancel->cancel();
  // Destruction has to wait for the running fetch: the callback uses locals of this test, and its
  // result is checked next.
  reader.reset();
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_TRUE(cancelled);
}

}  // namespace
