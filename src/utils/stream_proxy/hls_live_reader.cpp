/*
 * Turns a growing playlist into one ordered byte stream, with a background thread producing and
 * read() consuming. The thread reloads the playlist, fetches and decrypts the segments it has not
 * delivered yet and queues one piece for each; read() drains the queue from the front. One mutex
 * guards the queue, its byte count and the stop, finish and error flags, and one condition
 * variable wakes both sides. Fetches run outside that mutex, so a slow upstream never keeps a
 * reader from bytes already buffered.
 */
#include "utils/stream_proxy/hls_live_reader.h"

#include "utils/cancellation.h"
#include "utils/stream_proxy/hls_decrypt.h"
#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8_keys.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr size_t MAX_BUFFERED_SEGMENTS = 8;
// Tested before a segment is fetched, not after: with 31 MiB queued in three pieces another
// segment is still added whole, so the count can pass this limit by one piece.
constexpr qint64 MAX_BUFFERED_BYTES = 32 * 1024 * 1024;

// A target of 6 gives 6 s; 0 gives 1 s, which keeps the reload loop from spinning, and 60 gives 10
// s.
std::chrono::seconds reload_interval(qint64 target_duration) {
  return std::chrono::seconds(std::clamp<qint64>(target_duration, 1, 10));
}

// A range without an offset continues the previous segment's range of the same resource.
std::vector<std::optional<ByteRange>> ranges_with_offsets(const std::vector<MediaSegment>& segments) {
  std::vector<std::optional<ByteRange>> ranges;
  ranges.reserve(segments.size());
  QString previous_uri;
  qint64 previous_end = 0;
  for (const MediaSegment& segment : segments) {
    if (!segment.byte_range) {
      ranges.emplace_back();
      // A segment without a range breaks the chain: a later range without an offset then starts at
      // 0.
      previous_uri.clear();
      continue;
    }
    ByteRange range = *segment.byte_range;
    if (!range.offset) range.offset = segment.uri == previous_uri ? previous_end : 0;
    // Besides checking, this stores where the next range starts: 1000 bytes at 0 followed by 500
    // without an offset gives 500 at 1000, and an end of 1500.
    if (__builtin_add_overflow(*range.offset, range.length, &previous_end))
      throw std::runtime_error("Byte range out of bounds in " + segment.uri.toStdString());
    previous_uri = segment.uri;
    ranges.push_back(range);
  }
  return ranges;
}

std::optional<ByteRange> map_range(const InitMap& map) {
  if (!map.byte_range) return std::nullopt;
  return ByteRange{map.byte_range->length, map.byte_range->offset.value_or(0)};
}

}  // namespace

HlsLiveReader::HlsLiveReader(QString playlist_url, Fetch fetch, std::shared_ptr<const Cancellation> cancel)
    : playlist_url_(std::move(playlist_url)), fetch_(std::move(fetch)), cancel_(std::move(cancel)) {
  thread_ = std::thread([this] { run(); });
}

HlsLiveReader::~HlsLiveReader() { close(); }

void HlsLiveReader::close() {
  {
    // Set under the mutex, or a waiter that has just tested its condition but does not sleep yet
    // would miss the notification.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Joining needs a mutex of its own: the thread takes `mutex_` to finish, so holding that one
  // here would deadlock.
  std::lock_guard<std::mutex> lock(join_mutex_);
  if (thread_.joinable()) thread_.join();
}

QByteArray HlsLiveReader::read(qint64 max) {
  if (max <= 0) return {};
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || !pieces_.empty() || finished_ || error_; });
  if (stopping_) return {};
  // The error is looked at only once the queue is empty, so bytes fetched before a failure are
  // still delivered.
  if (pieces_.empty()) {
    if (error_) std::rethrow_exception(error_);
    return {};
  }
  const QByteArray& front = pieces_.front();
  // A read never spans two pieces: with 900 of 1000 bytes already read, a `max` of 4096 yields the
  // last 100.
  const int size = static_cast<int>(std::min<qint64>(max, front.size() - front_read_));
  QByteArray bytes = front_read_ == 0 && size == front.size() ? front : front.mid(front_read_, size);
  front_read_ += size;
  buffered_bytes_ -= size;
  if (front_read_ == front.size()) {
    pieces_.pop_front();
    front_read_ = 0;
  }
  lock.unlock();
  changed_.notify_all();
  return bytes;
}

void HlsLiveReader::run() {
  // An exception leaving a thread's function would terminate the process, so it is kept for read()
  // to rethrow.
  std::exception_ptr error;
  try {
    follow_playlist();
  } catch (...) { error = std::current_exception(); }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    error_ = error;
  }
  changed_.notify_all();
}

void HlsLiveReader::follow_playlist() {
  std::optional<qint64> next_sequence;
  std::optional<InitMap> last_map;
  // The key of the last encrypted segment: a key changes only when the playlist rotates it.
  QString key_uri;
  QByteArray key;
  // The end of the newest playlist's sequence, and when it last moved on.
  std::optional<qint64> known_end;
  auto advanced_at = std::chrono::steady_clock::now();
  while (true) {
    const auto reloaded_at = std::chrono::steady_clock::now();
    const MediaPlaylist playlist = parse_media_playlist(fetch(playlist_url_, std::nullopt), playlist_url_);
    const std::vector<std::optional<ByteRange>> ranges = ranges_with_offsets(playlist.segments);
    const qint64 first_sequence = playlist.media_sequence.value_or(0);
    const qint64 count = static_cast<qint64>(playlist.segments.size());
    if (first_sequence > std::numeric_limits<qint64>::max() - count)
      throw std::runtime_error("Media sequence number out of range in " + playlist_url_.toStdString());
    // Progress is measured by the end of the window: 5 segments from 100 end at 105, and 5 from
    // 101 end at 106, which restarts the stall clock. With a target of 6 s, an unchanged end fails
    // after 18 s.
    if (!known_end || first_sequence + count > *known_end) {
      known_end = first_sequence + count;
      advanced_at = reloaded_at;
    } else if (!playlist.is_endlist &&
               reloaded_at - advanced_at >= STALE_RELOADS * reload_interval(playlist.target_duration)) {
      throw PlaylistStalled("The live playlist brought no new segment for " +
                            std::to_string(STALE_RELOADS * reload_interval(playlist.target_duration).count()) + " s");
    }

    for (qint64 i = 0; i < count; ++i) {
      const qint64 sequence = first_sequence + i;
      // Reloads overlap, so segments already queued are skipped. If the window has moved past
      // `next_sequence`, reading goes on with the first segment still listed.
      if (next_sequence && sequence < *next_sequence) continue;
      if (!wait_for_room()) return;
      const MediaSegment& segment = playlist.segments[static_cast<size_t>(i)];
      QByteArray bytes;
      if (segment.map && segment.map != last_map) {
        bytes = fetch(segment.map->uri, map_range(*segment.map));
        last_map = segment.map;
      }
      // Checked before the fetch, so that an unplayable segment is not downloaded first.
      require_playable(segment.keys);
      std::optional<QByteArray> fetched = fetch_segment(segment.uri, ranges[static_cast<size_t>(i)]);
      if (!fetched) return;
      QByteArray data = std::move(*fetched);
      if (const HlsKey* segment_key = identity_aes128_key(segment.keys)) {
        if (segment_key->uri != key_uri) {
          key = fetch_key(segment_key->uri);
          key_uri = segment_key->uri;
        }
        data = decrypt_aes128(data, key, segment_iv(*segment_key, sequence));
      }
      bytes += data;
      push(std::move(bytes));
      next_sequence = sequence + 1;
    }
    if (playlist.is_endlist) return;
    // The deadline counts from before the reload, so time spent on segments is part of the
    // interval; one already past means an immediate reload.
    if (!wait_until(reloaded_at + reload_interval(playlist.target_duration))) return;
  }
}

QByteArray HlsLiveReader::fetch(const QString& url, const std::optional<ByteRange>& range) const {
  if (cancel_) cancel_->throw_if_cancelled();
  return fetch_(url, range);
}

std::optional<QByteArray> HlsLiveReader::fetch_segment(const QString& url, const std::optional<ByteRange>& range) {
  try {
    return fetch(url, range);
  } catch (const HttpRequestError&) {
    if (!wait_until(std::chrono::steady_clock::now() + SEGMENT_RETRY_DELAY)) return {};
  }
  // A second failure is not caught and ends the stream.
  return fetch(url, range);
}

QByteArray HlsLiveReader::fetch_key(const QString& url) const {
  try {
    return fetch(url, std::nullopt);
  } catch (const HttpRequestError& failure) {
    // Its text holds the key's URI, a secret of the stream.
    const std::string reason = "Cannot fetch the HLS key";
    throw HlsDecryptError(failure.status() ? reason + ": HTTP " + std::to_string(failure.status()) : reason);
  }
}

bool HlsLiveReader::wait_for_room() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] {
    return stopping_ || (pieces_.size() < MAX_BUFFERED_SEGMENTS && buffered_bytes_ < MAX_BUFFERED_BYTES);
  });
  return !stopping_;
}

bool HlsLiveReader::wait_until(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  return !changed_.wait_until(lock, deadline, [this] { return stopping_; });
}

void HlsLiveReader::push(QByteArray bytes) {
  // An empty piece would make read() return nothing, which its callers take for the end of the
  // stream.
  if (bytes.isEmpty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    buffered_bytes_ += bytes.size();
    pieces_.push_back(std::move(bytes));
  }
  changed_.notify_all();
}
