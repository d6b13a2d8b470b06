/*
 * Holds named streams in the order they were added and picks one for a wished quality. Position
 * carries the ranking: the selectors take the last entry of a kind as best and the first as worst,
 * so streams have to be added from worst to best. Equality and hashes are built to agree with each
 * other. Both recurse, since a stream may hold audio tracks that are themselves Streams, and both
 * ignore the order of entries although selection depends on it.
 */
#include "models/streams.h"

#include <algorithm>

namespace {

// Unsigned arithmetic wraps at 64 bits. Each step can be undone, so different inputs never give
// the same output, and zero stays zero.
quint64 mix(quint64 value) {
  value ^= value >> 30;
  value *= 0xbf58476d1ce4e5b9ULL;
  value ^= value >> 27;
  value *= 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Field after field: the result depends on the order.
quint64 combine(quint64 seed, quint64 value) {
  return mix(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)));
}

// FNV-1a over the UTF-16 code units: stable for the life of the process and across processes.
quint64 hash_text(const QString& text) {
  quint64 hash = 0xcbf29ce484222325ULL;
  for (const QChar ch : text) {
    hash ^= ch.unicode();
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Sum of mixed pair hashes: the same for any order of the same pairs.
quint64 hash_headers(const HeaderMap& headers) {
  quint64 sum = 0;
  for (auto it = headers.cbegin(); it != headers.cend(); ++it)
    sum += mix(combine(hash_text(it.key()), hash_text(it.value())));
  return sum;
}

// The seed of 1 marks presence: an empty Streams hashes to 0, yet combine(1, 0) is not 0, so empty
// audio tracks and absent ones hash apart, just as they compare unequal.
template <class T>
quint64 hash_optional(const std::optional<T>& value) {
  return value ? combine(1, value->hash()) : 0;
}

uint fold(quint64 hash, uint seed) { return static_cast<uint>(hash ^ (hash >> 32)) ^ seed; }

// The leading decimal digits of a text as ASCII digits without leading zeros ("0720p" gives
// "720", "000" gives ""); absent when the text does not start with a digit.
std::optional<QString> leading_number(const QString& text) {
  QString digits;
  int length = 0;
  // isDigit() also accepts decimal digits of other scripts, hence the conversion through
  // digitValue(). length counts the dropped zeros too, which keeps "000" apart from a text without
  // leading digits.
  for (; length < text.size() && text.at(length).isDigit(); ++length) {
    const int digit = text.at(length).digitValue();
    if (!digits.isEmpty() || digit != 0) digits += QChar('0' + digit);
  }
  if (length == 0) return std::nullopt;
  return digits;
}

// Numeric comparison of two digit runs of any length, as given by leading_number().
bool number_at_most(const QString& number, const QString& limit) {
  // Without leading zeros the longer number is the larger: "720" is below "1080" by length, though
  // as text it sorts after it. At equal length, text order and numeric order agree.
  if (number.size() != limit.size()) return number.size() < limit.size();
  return number <= limit;
}

}  // namespace

StreamSessionOpts::StreamSessionOpts(QString service, HeaderMap session_headers)
    : service_(std::move(service)), session_headers_(std::move(session_headers)) {}

quint64 StreamSessionOpts::hash() const { return combine(hash_text(service_), hash_headers(session_headers_)); }

bool StreamSessionOpts::operator==(const StreamSessionOpts& other) const {
  return service_ == other.service_ && session_headers_ == other.session_headers_;
}

Stream::Stream(QString url, QString protocol, bool is_audio_only, std::optional<StreamSessionOpts> session,
               std::optional<Streams> audio_tracks, QString master_url)
    : url_(std::move(url)), protocol_(std::move(protocol)), is_audio_only_(is_audio_only), session_(std::move(session)),
      audio_tracks_(std::move(audio_tracks)), master_url_(std::move(master_url)) {}

// Covers the same fields as operator==; a field hashed but not compared would let equal streams
// hash differently.
quint64 Stream::hash() const {
  quint64 hash = hash_text(url_);
  hash = combine(hash, hash_text(protocol_));
  hash = combine(hash, is_audio_only_ ? 1 : 0);
  hash = combine(hash, hash_optional(session_));
  hash = combine(hash, hash_optional(audio_tracks_));
  return combine(hash, hash_text(master_url_));
}

bool Stream::operator==(const Stream& other) const {
  return url_ == other.url_ && protocol_ == other.protocol_ && is_audio_only_ == other.is_audio_only_ &&
         session_ == other.session_ && audio_tracks_ == other.audio_tracks_ && master_url_ == other.master_url_;
}

Streams::Streams(std::initializer_list<StreamEntry> entries) {
  for (const StreamEntry& entry : entries) set(entry.first, entry.second);
}

// Replacing keeps the entry's position and so its rank: setting "480p" again in a list of "480p"
// and "720p" leaves it the worst. Names stay unique, which operator== relies on.
void Streams::set(const QString& name, const Stream& stream) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&name](const StreamEntry& entry) { return entry.first == name; });
  if (it != entries_.end()) it->second = stream;
  else entries_.emplace_back(name, stream);
}

bool Streams::contains(const QString& name) const { return value(name).has_value(); }

std::optional<Stream> Streams::value(const QString& name) const {
  for (const StreamEntry& entry : entries_)
    if (entry.first == name) return entry.second;
  return std::nullopt;
}

QStringList Streams::names() const {
  QStringList names;
  for (const StreamEntry& entry : entries_) names.append(entry.first);
  return names;
}

Streams Streams::filtered(bool audio_only) const {
  Streams result;
  // Appends directly instead of through set(), as the names are already unique; the relative
  // order, and with it the ranking, carries over.
  for (const StreamEntry& entry : entries_)
    if (entry.second.is_audio_only() == audio_only) result.entries_.push_back(entry);
  return result;
}

Streams Streams::video_streams() const { return filtered(false); }

Streams Streams::audio_only_streams() const { return filtered(true); }

std::optional<StreamEntry> Streams::last_of_kind(bool audio_only) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->second.is_audio_only() == audio_only) return *it;
  return std::nullopt;
}

std::optional<StreamEntry> Streams::first_of_kind(bool audio_only) const {
  for (const StreamEntry& entry : entries_)
    if (entry.second.is_audio_only() == audio_only) return entry;
  return std::nullopt;
}

std::optional<StreamEntry> Streams::best() const {
  if (std::optional<StreamEntry> video = last_of_kind(false)) return video;
  return best_audio_only();
}

std::optional<StreamEntry> Streams::worst() const {
  if (std::optional<StreamEntry> video = first_of_kind(false)) return video;
  return worst_audio_only();
}

std::optional<StreamEntry> Streams::best_audio_only() const { return last_of_kind(true); }

std::optional<StreamEntry> Streams::worst_audio_only() const { return first_of_kind(true); }

std::optional<StreamEntry> Streams::by_quality(const QString& quality) const {
  using Selection = std::optional<StreamEntry> (Streams::*)() const;
  static const std::pair<QLatin1String, Selection> standard_codes[] = {
      {QLatin1String("best"), &Streams::best},
      {QLatin1String("worst"), &Streams::worst},
      {QLatin1String("best_audio_only"), &Streams::best_audio_only},
      {QLatin1String("worst_audio_only"), &Streams::worst_audio_only},
  };
  for (const auto& [code, select] : standard_codes) {
    if (quality != code) continue;
    // An empty selection falls through to the name and the guess.
    if (std::optional<StreamEntry> chosen = (this->*select)()) return chosen;
  }
  if (const std::optional<Stream> exact = value(quality)) return StreamEntry(quality, *exact);

  // Guess by line count: the tallest video stream that is not taller than the wish.
  const std::optional<QString> wished = leading_number(quality);
  // With only video streams present, "worst_audio_only" selects nothing, normally matches no name
  // and has no leading digits, so it ends here with the last video.
  if (!wished) return best();
  // Walks from the end and stops at the first fit, which is the tallest only if heights rise along
  // the list. For "900p" among "480p", "720p" and "1080p", 1080 is too tall and "720p" is
  // returned.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->second.is_audio_only()) continue;
    const std::optional<QString> lines = leading_number(it->first);
    if (lines && number_at_most(*lines, *wished)) return *it;
  }
  // Reached when no video fits the wish: "144p" against "480p" and "720p" gives "720p", the best,
  // not the nearest.
  return best();
}

quint64 Streams::hash() const {
  quint64 sum = 0;
  for (const StreamEntry& entry : entries_) sum += mix(combine(hash_text(entry.first), entry.second.hash()));
  return sum;
}

bool Streams::operator==(const Streams& other) const {
  // Equal sizes and unique names make the one-way search below enough: no entry of other can be
  // left unmatched.
  if (entries_.size() != other.entries_.size()) return false;
  for (const StreamEntry& entry : entries_) {
    const std::optional<Stream> theirs = other.value(entry.first);
    if (!theirs || *theirs != entry.second) return false;
  }
  return true;
}

uint qHash(const StreamSessionOpts& opts, uint seed) { return fold(opts.hash(), seed); }

uint qHash(const Stream& stream, uint seed) { return fold(stream.hash(), seed); }

uint qHash(const Streams& streams, uint seed) { return fold(streams.hash(), seed); }
