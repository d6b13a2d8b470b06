/*
 * Decides whether a playlist can be played from its keys alone. Both playlist overloads pass their
 * key lists to the vector overload, which lets an empty list through, asks identity_aes128_key
 * about the others and throws UnplayableEncryption named after the first key when nothing usable
 * is found.
 */
#include "utils/stream_proxy/m3u8_keys.h"

#include <algorithm>

namespace {

const QString AES_128 = QStringLiteral("AES-128");

bool is_identity(const HlsKey& key) { return key.key_format.isEmpty() || key.key_format == QLatin1String("identity"); }

// The method as the log and the message name it: the server's text, bounded and printable.
QString method_name(const HlsKey& key) {
  QString name = key.method.left(40);
  std::replace_if(
      name.begin(), name.end(), [](QChar c) { return !c.isPrint(); }, QLatin1Char('?'));
  if (name == AES_128) name += QStringLiteral(" with a key of format ") + key.key_format.left(80);
  return name;
}

}  // namespace

UnplayableEncryption::UnplayableEncryption(const QString& method)
    : std::runtime_error(QStringLiteral("Cannot play HLS encrypted with %1").arg(method).toStdString()),
      method_(method) {}

const HlsKey* identity_aes128_key(const std::vector<HlsKey>& keys) {
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [](const HlsKey& key) { return key.method == AES_128 && is_identity(key); });
  // The result points into the caller's vector, so it lasts only until that vector is changed or
  // destroyed.
  return found == keys.end() ? nullptr : &*found;
}

void require_playable(const std::vector<HlsKey>& keys) {
  // One usable key is enough: a list that also holds keys of other formats passes.
  if (!keys.empty() && !identity_aes128_key(keys)) throw UnplayableEncryption(method_name(keys.front()));
}

void require_playable(const MediaPlaylist& playlist) {
  for (const MediaSegment& segment : playlist.segments) require_playable(segment.keys);
}

void require_playable(const MasterPlaylist& playlist) { require_playable(playlist.session_keys); }
