/*
 * Drives HlsLiveReader and the HLS decryption functions against upstreams that are plain
 * callbacks, so no network is involved. FakeUpstream hands out scripted playlists and makes each
 * segment's bytes from its URL, so the joined output shows what was read and in which order.
 * FlakyUpstream puts HTTP errors in front of it, and EncryptedFolder serves encrypted media from
 * disk. The reader fetches on a thread of its own while the test reads, so state shared with the
 * callbacks is locked or atomic. An empty read means the end of the stream, and a failure comes
 * out of read() as an exception.
 */
#include "common/qt_printers.h"
#include "utils/cancellation.h"
#include "utils/stream_proxy/hls_decrypt.h"
#include "utils/stream_proxy/hls_live_reader.h"
#include "utils/stream_proxy/http_session.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

const QString PLAYLIST = QStringLiteral("http://upstream.example/live/index.m3u8");
// Has to be the folder part of PLAYLIST: the fakes cut this many characters off a URL to get the
// segment's name.
const QString DIR = QStringLiteral("http://upstream.example/live/");

// The sequence number belongs to the first segment and the others count on from it, so playlist(5,
// {"s5", "s6"}) numbers s6 as 6. Without endlist the playlist is live and the reader has to reload
// it.
QByteArray playlist(qint64 sequence, const QStringList& segments, bool endlist = false) {
  QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(sequence) + "\n";
  for (const QString& segment : segments) text += "#EXTINF:1.0,\n" + segment.toUtf8() + "\n";
  if (endlist) text += "#EXT-X-ENDLIST\n";
  return text;
}

// Length and offset as in " 3@1". A range that arrives without an offset shows up as "none" in the
// log, and no range adds nothing.
QString range_text(const std::optional<ByteRange>& range) {
  if (!range) return {};
  return QStringLiteral(" %1@%2").arg(range->length).arg(range->offset ? QString::number(*range->offset) : "none");
}

// An upstream that serves playlists in turn (the last one again once they run out) and answers
// every other URL with the URL's file name, or slices of a fixed body for ranges.
class FakeUpstream {
 public:
  // Needs at least one playlist, as fetch() always picks an element from the list.
  explicit FakeUpstream(std::vector<QByteArray> playlists) : playlists_(std::move(playlists)) {}

  HlsLiveReader::Fetch fetch() {
    return [this](const QString& url, const std::optional<ByteRange>& range) -> QByteArray {
      std::lock_guard<std::mutex> lock(mutex_);
      log_ << url.mid(DIR.size()) + range_text(range);
      // The index stops at the last playlist while the counter runs on: with four playlists the
      // fetches get 0, 1, 2, 3, 3 and so on.
      if (url == PLAYLIST) return playlists_.at(std::min(playlist_fetches_++, playlists_.size() - 1));
      // Relies on the reader having worked out the offset; 3@1 gives "123" whatever the URL is.
      if (range) return QByteArray("0123456789abcdefghij").mid(int(*range->offset), int(range->length));
      // The semicolon marks where a segment ends, so a lost, repeated or cut one is visible in the
      // joined text.
      return url.mid(DIR.size()).toUtf8() + ";";
    };
  }

  // Returns a copy made under the lock, because the reader may still be fetching.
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
  // Five bytes are fewer than some segments, such as "init-b;", so the rest has to carry over to
  // the next read. An exception from the reader passes through to the caller.
  for (QByteArray bytes = reader.read(5); !bytes.isEmpty(); bytes = reader.read(5)) all += bytes;
  return all;
}

TEST(HlsLiveReader, FollowsTheMediaSequenceAcrossReloadsUntilTheEnd) {
  // The windows overlap. The second covers 6 to 9, of which 8 and 9 are new; the third is
  // unchanged and adds nothing; the fourth starts at 8 and adds only 10 before it ends the stream.
  FakeUpstream upstream({playlist(5, {"s5", "s6", "s7"}), playlist(6, {"s6", "s7", "s8", "s9"}),
                         playlist(6, {"s6", "s7", "s8", "s9"}), playlist(8, {"s8", "s9", "s10"}, true)});
  HlsLiveReader reader(PLAYLIST, upstream.fetch(), std::make_shared<Cancellation>());
  EXPECT_EQ(read_all(reader), "s5;s6;s7;s8;s9;s10;");
  EXPECT_EQ(upstream.log(),
            QStringList({"index.m3u8", "s5", "s6", "s7", "index.m3u8", "s8", "s9", "index.m3u8", "index.m3u8", "s10"}));
  EXPECT_TRUE(reader.read(5).isEmpty());
}

TEST(HlsLiveReader, FetchesRangesWithTheirOffsetsAndEachMapBeforeItsSegments) {
  // Ranges without an offset carry on from the one before: 3@1 ends at byte 4, so the next, of
  // length 4, becomes 4@4. The plain segment breaks that run, so the last range starts at 0 again,
  // as does the one of init-a. init-b is fetched once for the two segments after it.
  const QByteArray vod =
      "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MAP:URI=\"init-a\",BYTERANGE=\"2\"\n"
      "#EXT-X-BYTERANGE:3@1\n#EXTINF:1,\nbody\n#EXT-X-BYTERANGE:4\n#EXTINF:1,\nbody\n"
      "#EXT-X-MAP:URI=\"init-b\"\n#EXTINF:1,\nplain\n#EXT-X-BYTERANGE:2\n#EXTINF:1,\nbody\n#EXT-X-ENDLIST\n";
  FakeUpstream upstream({vod});
  HlsLiveReader reader(PLAYLIST, upstream.fetch(), nullptr);
  EXPECT_EQ(read_all(reader),
            "01"
            "123"
            "4567"
            "init-b;plain;"
            "01");
  EXPECT_EQ(upstream.log(),
            QStringList({"index.m3u8", "init-a 2@0", "body 3@1", "body 4@4", "init-b", "plain", "body 2@0"}));
}

TEST(HlsLiveReader, AFailingFirstFetchThrowsFromRead) {
  HlsLiveReader reader(
      PLAYLIST,
      [](const QString&, const std::optional<ByteRange>&) -> QByteArray { throw std::runtime_error("HTTP 404"); },
      nullptr);
  // Caught by hand because the message has to survive as well: the error is thrown in the fetch
  // and has to reach the caller of read() unchanged.
  try {
    reader.read(8192);
    FAIL() << "read returned";
  } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), "HTTP 404"); }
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
  // Room for 100 bytes still gives "a" alone, so one read does not join two segments.
  EXPECT_EQ(reader.read(100), "a");
  EXPECT_EQ(reader.read(100), "b");
  EXPECT_THROW(reader.read(100), std::runtime_error);
  // The failure stays: a second read must throw again, not block or look like a normal end.
  EXPECT_THROW(reader.read(100), std::runtime_error);
}

TEST(HlsLiveReader, DestroyingItWhileAFetchBlocksEndsThatFetchByCancellation) {
  const auto cancel = std::make_shared<Cancellation>();
  std::mutex mutex;
  std::condition_variable changed;
  bool blocked = false;
  bool cancelled = false;
  // Nothing is ever read here, so the fetches must start with construction. The reader is declared
  // after the mutex and flags that its callback uses, and so is destroyed before them.
  auto reader = std::make_unique<HlsLiveReader>(
      PLAYLIST,
      [&](const QString& url, const std::optional<ByteRange>&) -> QByteArray {
        if (url == PLAYLIST) return playlist(1, {"stuck"});
        {
          // Released before the poll below; held any longer, it would keep the test from ever
          // seeing that the fetch is blocked.
          std::lock_guard<std::mutex> lock(mutex);
          blocked = true;
        }
        changed.notify_all();
        // The descriptor becomes readable on cancellation. The limit of 60 seconds keeps a missed
        // wake-up from hanging the test for good, and leaves cancelled false.
        pollfd wait{cancel->fd(), POLLIN, 0};
        const bool woken = poll(&wait, 1, 60000) == 1;
        std::lock_guard<std::mutex> lock(mutex);
        cancelled = woken;
        throw OperationCancelled();
      },
      cancel);
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return blocked; }));
  }
  // Comes before the reset so that the fetch in progress wakes up at once. The check afterwards
  // relies on the fetch being over when the destructor returns.
  cancel->cancel();
  reader.reset();
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_TRUE(cancelled);
}

// The encrypted HLS that ffmpeg made at set-up, read from its folder as an upstream would serve
// it: the key URI's query is dropped to find the file, and every fetch is counted.
class EncryptedFolder {
 public:
  // A given playlist is served as index.m3u8; an empty one means that rotated.m3u8 from the folder
  // is served instead.
  explicit EncryptedFolder(QByteArray playlist = {}) : playlist_(std::move(playlist)) {}

  HlsLiveReader::Fetch fetch() {
    return [this](const QString& url, const std::optional<ByteRange>&) -> QByteArray {
      std::lock_guard<std::mutex> lock(mutex_);
      const QString name = QUrl(url).fileName();
      // Counted before the file is opened, so requests for missing files count too.
      ++fetches_[name];
      if (name == "index.m3u8" && !playlist_.isEmpty()) return playlist_;
      QFile file(QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-aes/" + (name == "index.m3u8" ? "rotated.m3u8" : name)));
      if (!file.open(QIODevice::ReadOnly)) throw HttpRequestError(url, "HTTP 404 Not Found", 404);
      return file.readAll();
    };
  }

  int fetches(const QString& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    return fetches_[name];
  }

 private:
  QByteArray playlist_;
  std::mutex mutex_;
  std::map<QString, int> fetches_;
};

// The plain form of all six segments in order, clear_000.ts to clear_005.ts, to compare with the
// decrypted stream.
QByteArray clear_segments() {
  QByteArray all;
  for (int i = 0; i < 6; ++i) {
    QFile file(QDir(TESSAMORPH_MEDIA_DIR).filePath(QStringLiteral("hls-aes/clear_00%1.ts").arg(i)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    all += file.readAll();
  }
  return all;
}

const QString ENCRYPTED = QStringLiteral("http://upstream.example/hls-aes/index.m3u8");

TEST(HlsLiveReader, DecryptsAes128AcrossKeyChangesClearSegmentsAndImplicitIVs) {
  EncryptedFolder upstream;
  HlsLiveReader reader(ENCRYPTED, upstream.fetch(), std::make_shared<Cancellation>());
  const QByteArray all = read_all(reader);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole media streams.
  EXPECT_TRUE(all == clear_segments()) << "the stream differs from the clear segments";
  // A key is fetched once and then reused, however many segments it covers.
  EXPECT_EQ(upstream.fetches("key.bin"), 1);
  EXPECT_EQ(upstream.fetches("key2.bin"), 1);
}

TEST(HlsLiveReader, AWrongKeyAMissingKeyOrAnUndecryptableMethodFailsTheStreamNamingNoKey) {
  QFile file(QDir(TESSAMORPH_MEDIA_DIR).filePath("hls-aes/aes.m3u8"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray aes = file.readAll();
  const struct {
    QByteArray playlist;
    const char* failure;
  } cases[] = {
      {QByteArray(aes).replace("key.bin", "key2.bin"), "An HLS segment does not decrypt with its key"},
      {QByteArray(aes).replace("key.bin", "missing.bin"), "Cannot fetch the HLS key: HTTP 404"},
      {QByteArray(aes).replace("METHOD=AES-128", "METHOD=SAMPLE-AES"), "Cannot play HLS encrypted with SAMPLE-AES"},
  };
  for (const auto& c : cases) {
    EncryptedFolder upstream(c.playlist);
    HlsLiveReader reader(ENCRYPTED, upstream.fetch(), std::make_shared<Cancellation>());
    try {
      read_all(reader);
      // ADD_FAILURE instead of FAIL, which would return from the test and skip the remaining
      // cases.
      ADD_FAILURE() << c.failure << ": the stream ended without failing";
    } catch (const std::exception& failure) {
      EXPECT_EQ(std::string(failure.what()), c.failure);
      // The upstream's error is created with the full key URL, so this makes sure that the address
      // does not find its way into the message.
      EXPECT_EQ(std::string(failure.what()).find("token"), std::string::npos);
    }
  }
}

TEST(HlsDecrypt, TheIVIsTheAttributeOrElseTheMediaSequenceNumber) {
  // Without an attribute the number fills 16 bytes with the highest first: 258 is 0x0102, so 14
  // zeros and then 01 02. A short attribute is padded with zeros on the left, and the sequence
  // number 7 beside it is ignored.
  const struct {
    QString iv;
    qint64 sequence;
    QByteArray bytes;
  } cases[] = {
      {"", 0, QByteArray(16, '\0')},
      {"", 258, QByteArray(14, '\0') + "\x01\x02"},
      {"0x000102030405060708090A0B0C0D0E0F", 7, QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")},
      {"0X1f", 7, QByteArray(15, '\0') + "\x1f"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(segment_iv(HlsKey{"AES-128", "k", c.iv, "", ""}, c.sequence), c.bytes) << c.iv.toStdString();
  // No digits, no hex digits, 33 digits where 16 bytes take at most 32, and a digit that Unicode
  // knows but hex does not.
  for (const QString& bad : QStringList{"0x", "0xZZ", "0x" + QString(33, '1'), QString::fromUtf8("12ab\u0661")})
    EXPECT_THROW(segment_iv(HlsKey{"AES-128", "k", bad, "", ""}, 0), HlsDecryptError) << bad.toStdString();
  // Each call breaks one rule only: first data that is no whole number of 16-byte blocks, then a
  // key one byte short.
  EXPECT_THROW(decrypt_aes128(QByteArray(15, 'x'), QByteArray(16, 'k'), QByteArray(16, '\0')), HlsDecryptError);
  EXPECT_THROW(decrypt_aes128(QByteArray(32, 'x'), QByteArray(15, 'k'), QByteArray(16, '\0')), HlsDecryptError);
}

}  // namespace

namespace {

// A live upstream of one-second segments that fails some fetches of its segments with an HTTP
// error: `failures` of them in a row for each segment named in it.
class FlakyUpstream {
 public:
  FlakyUpstream(std::vector<QByteArray> playlists, std::map<QString, int> failures)
      : upstream_(std::move(playlists)), failures_(std::move(failures)) {}

  HlsLiveReader::Fetch fetch() {
    // The inner callback points to the upstream_ member, so this object has to outlive the reader.
    return [this, inner = upstream_.fetch()](const QString& url, const std::optional<ByteRange>& range) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Looking up a segment that is not listed creates a count of 0, so it passes straight
        // through.
        int& left = failures_[url.mid(DIR.size())];
        if (left > 0) {
          --left;
          throw HttpRequestError(url, QStringLiteral("HTTP 502"), 502);
        }
      }
      return inner(url, range);
    };
  }
  QStringList log() { return upstream_.log(); }

 private:
  FakeUpstream upstream_;
  std::mutex mutex_;
  std::map<QString, int> failures_;
};

TEST(HlsLiveReader, ASegmentThatFailsOnceIsAskedForAgainAndOneThatFailsTwiceEndsTheStream) {
  FlakyUpstream once({playlist(1, {"a", "b", "c"}, true)}, {{"b", 1}});
  HlsLiveReader recovered(PLAYLIST, once.fetch(), nullptr);
  EXPECT_EQ(read_all(recovered), "a;b;c;");
  EXPECT_EQ(once.log(), QStringList({"index.m3u8", "a", "b", "c"})) << "the failed fetch never reached upstream";

  FlakyUpstream twice({playlist(1, {"a", "b", "c"}, true)}, {{"b", 2}});
  HlsLiveReader failed(PLAYLIST, twice.fetch(), nullptr);
  // The segment before the failure is still delivered; the second 502 in a row then ends the
  // stream with the HTTP error itself.
  EXPECT_EQ(failed.read(100), "a;");
  EXPECT_THROW(failed.read(100), HttpRequestError);
}

// The same live playlist again and again: after three reload intervals without a new segment the
// stream ends with PlaylistStalled; one that moves on slowly but within them plays on.
TEST(HlsLiveReader, ALivePlaylistThatStopsAdvancingEndsTheStream) {
  FakeUpstream frozen({playlist(1, {"a", "b"})});
  HlsLiveReader reader(PLAYLIST, frozen.fetch(), nullptr);
  EXPECT_EQ(reader.read(100), "a;");
  EXPECT_EQ(reader.read(100), "b;");
  EXPECT_THROW(reader.read(100), PlaylistStalled);
  // The first fetch brings a and b and does not count as stale; the reloads after it bring nothing
  // new.
  EXPECT_EQ(frozen.log().count("index.m3u8"), HlsLiveReader::STALE_RELOADS + 1);

  // One idle reload comes before b and one before c, so there are never two in a row and the
  // stream reaches its end.
  FakeUpstream slow({playlist(1, {"a"}), playlist(1, {"a"}), playlist(1, {"a", "b"}), playlist(1, {"a", "b"}),
                     playlist(1, {"a", "b", "c"}, true)});
  HlsLiveReader moving(PLAYLIST, slow.fetch(), nullptr);
  EXPECT_EQ(read_all(moving), "a;b;c;");
}

}  // namespace
