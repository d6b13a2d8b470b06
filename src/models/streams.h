#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// HTTP request headers (name to value) that every upstream request of a stream must carry.
using HeaderMap = QMap<QString, QString>;

// The HTTP session a stream needs when fetched through the proxy; streams of one service with the
// same headers share one proxy session.
class StreamSessionOpts {
 public:
  StreamSessionOpts() = default;
  StreamSessionOpts(QString service, HeaderMap session_headers = {});

  const QString& service() const { return service_; }
  const HeaderMap& session_headers() const { return session_headers_; }

  quint64 hash() const;
  bool operator==(const StreamSessionOpts& other) const;
  bool operator!=(const StreamSessionOpts& other) const { return !(*this == other); }

 private:
  QString service_;
  HeaderMap session_headers_;
};

class Stream;
using StreamEntry = std::pair<QString, Stream>;

// Streams of one resolved URL by quality name, in insertion order from the worst to the best.
// Hash and equality ignore the order: they are over the set of (name, stream) pairs.
class Streams {
 public:
  using const_iterator = std::vector<StreamEntry>::const_iterator;
  using const_reverse_iterator = std::vector<StreamEntry>::const_reverse_iterator;

  Streams() = default;
  Streams(std::initializer_list<StreamEntry> entries);

  // Replaces the stream of a name already present in place, else appends.
  void set(const QString& name, const Stream& stream);
  bool contains(const QString& name) const;
  std::optional<Stream> value(const QString& name) const;

  int size() const;
  bool is_empty() const;
  explicit operator bool() const { return !is_empty(); }
  QStringList names() const;
  // Pairs from the worst to the best, or reversed.
  const_iterator begin() const;
  const_iterator end() const;
  const_reverse_iterator rbegin() const;
  const_reverse_iterator rend() const;

  Streams video_streams() const;
  Streams audio_only_streams() const;
  std::optional<StreamEntry> best() const;
  std::optional<StreamEntry> worst() const;
  std::optional<StreamEntry> best_audio_only() const;
  std::optional<StreamEntry> worst_audio_only() const;
  // The stream for a quality wish: a standard code ("best", "worst", "best_audio_only",
  // "worst_audio_only"), an exact name, or a line count such as "720p"; absent only when empty.
  std::optional<StreamEntry> by_quality(const QString& quality) const;

  quint64 hash() const;
  bool operator==(const Streams& other) const;
  bool operator!=(const Streams& other) const { return !(*this == other); }

 private:
  Streams filtered(bool audio_only) const;
  std::optional<StreamEntry> first_of_kind(bool audio_only) const;
  std::optional<StreamEntry> last_of_kind(bool audio_only) const;

  std::vector<StreamEntry> entries_;
};

namespace stream_protocol {
// The player opens the URL itself.
inline const QString DIRECT = QStringLiteral("direct");
// Progressive HTTP relayed byte for byte by the proxy.
inline const QString HTTP = QStringLiteral("http");
// Live HLS read segment by segment and relayed as one continuous stream.
inline const QString HLS = QStringLiteral("hls");
// HLS media playlist rewritten so that each segment goes through the proxy.
inline const QString HLS_PROXY = QStringLiteral("hls_proxy");
// One segment of such a playlist: relayed as "http" is, up to a fixed size.
inline const QString HLS_SEGMENT = QStringLiteral("hls_segment");
}  // namespace stream_protocol

// One playable stream; `session` is absent only for direct streams, `audio_tracks` holds the
// separate audio renditions of a video-only HLS stream, and `master_url` names the HLS master
// playlist an HLS stream's playlist was chosen from (empty when none), whose audio and subtitle
// renditions are offered with it.
class Stream {
 public:
  Stream() = default;
  Stream(QString url, QString protocol, bool is_audio_only = false,
         std::optional<StreamSessionOpts> session = std::nullopt, std::optional<Streams> audio_tracks = std::nullopt,
         QString master_url = QString());

  const QString& url() const { return url_; }
  const QString& protocol() const { return protocol_; }
  bool is_audio_only() const { return is_audio_only_; }
  const std::optional<StreamSessionOpts>& session() const { return session_; }
  const std::optional<Streams>& audio_tracks() const { return audio_tracks_; }
  const QString& master_url() const { return master_url_; }

  quint64 hash() const;
  bool operator==(const Stream& other) const;
  bool operator!=(const Stream& other) const { return !(*this == other); }

 private:
  QString url_;
  QString protocol_;
  bool is_audio_only_ = false;
  std::optional<StreamSessionOpts> session_;
  std::optional<Streams> audio_tracks_;
  QString master_url_;
};

// Defined here because the pairs need Stream complete.
inline int Streams::size() const { return static_cast<int>(entries_.size()); }
inline bool Streams::is_empty() const { return entries_.empty(); }
inline Streams::const_iterator Streams::begin() const { return entries_.begin(); }
inline Streams::const_iterator Streams::end() const { return entries_.end(); }
inline Streams::const_reverse_iterator Streams::rbegin() const { return entries_.rbegin(); }
inline Streams::const_reverse_iterator Streams::rend() const { return entries_.rend(); }

uint qHash(const StreamSessionOpts& opts, uint seed = 0);
uint qHash(const Stream& stream, uint seed = 0);
uint qHash(const Streams& streams, uint seed = 0);

Q_DECLARE_METATYPE(StreamSessionOpts)
Q_DECLARE_METATYPE(Stream)
Q_DECLARE_METATYPE(Streams)
