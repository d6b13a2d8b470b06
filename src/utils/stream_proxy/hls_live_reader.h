#pragma once

#include "utils/stream_proxy/m3u8.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Cancellation;

// Reads a live (or finished) HLS media playlist as one continuous stream of segment bytes. It
// starts at the first segment of the first playlist, not at the live edge, reloads the playlist
// every target duration (1 s to 10 s apart), follows the media sequence so that each segment is
// fetched once, and ends after the last segment of a playlist with an end tag. A background thread
// fetches ahead into a buffer of at most 8 segments or 32 MiB. A segment's initialization map is
// fetched when it changes and its bytes come just before the segment's. AES-128 segments are
// decrypted with their key, fetched when it changes; a segment encrypted another way fails the
// stream with UnplayableEncryption. A segment whose fetch fails is asked for once more after
// SEGMENT_RETRY_DELAY; a live playlist that brings no new segment for STALE_RELOADS reload
// intervals fails the stream with PlaylistStalled, so that its player ends at once instead of
// waiting for pictures that never come.
class PlaylistStalled : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HlsLiveReader {
 public:
  static constexpr std::chrono::milliseconds SEGMENT_RETRY_DELAY{500};
  static constexpr int STALE_RELOADS = 3;

  // Fetches a whole body (playlist, map or segment) and throws on failure. A range always carries
  // its offset. Honours the reader's cancellation, ending with OperationCancelled.
  using Fetch = std::function<QByteArray(const QString& url, const std::optional<ByteRange>& range)>;

  HlsLiveReader(QString playlist_url, Fetch fetch, std::shared_ptr<const Cancellation> cancel);
  // Stops and joins the thread: cancel `cancel` first when a fetch may be under way.
  ~HlsLiveReader();
  HlsLiveReader(const HlsLiveReader&) = delete;
  HlsLiveReader& operator=(const HlsLiveReader&) = delete;

  // Blocks for up to `max` bytes; empty at the end of the stream or once closed. When the
  // stream failed, the bytes fetched before the failure come first, then every read throws the
  // failure.
  QByteArray read(qint64 max);
  // Stops the thread and waits for it, like the destructor. Any thread, any number of times.
  void close();

 private:
  void run();
  void follow_playlist();
  QByteArray fetch(const QString& url, const std::optional<ByteRange>& range) const;
  // A failure names no URI.
  QByteArray fetch_key(const QString& url) const;
  // Once more after a short wait when the first fetch fails; none when the reader stops meanwhile.
  std::optional<QByteArray> fetch_segment(const QString& url, const std::optional<ByteRange>& range);
  // False when the reader is stopping.
  bool wait_for_room();
  bool wait_until(std::chrono::steady_clock::time_point deadline);
  void push(QByteArray bytes);

  const QString playlist_url_;
  const Fetch fetch_;
  const std::shared_ptr<const Cancellation> cancel_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<QByteArray> pieces_;  // one per segment, with its map's bytes before it
  int front_read_ = 0;             // bytes of the first piece already read
  qint64 buffered_bytes_ = 0;
  bool stopping_ = false;
  bool finished_ = false;
  std::exception_ptr error_;

  std::mutex join_mutex_;
  std::thread thread_;  // started last, once everything it uses exists
};
