#pragma once

// Which encrypted HLS the players here can play: clear segments, and AES-128 whole-segment
// encryption with a key of the "identity" format, fetched from the key URI. Pure functions.

#include "utils/stream_proxy/m3u8.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

// A playlist whose segments need a method no player here decrypts (SAMPLE-AES and the like, or
// a key only a DRM system can give). `what()` names the method, never the key's URI.
class UnplayableEncryption : public std::runtime_error {
 public:
  explicit UnplayableEncryption(const QString& method);
  const QString& method() const { return method_; }

 private:
  QString method_;
};

// The key an AES-128 segment is decrypted with; null when the keys hold none (clear segments, or
// none that can be played).
const HlsKey* identity_aes128_key(const std::vector<HlsKey>& keys);

// Throws UnplayableEncryption unless the keys are none or hold an identity AES-128 key.
void require_playable(const std::vector<HlsKey>& keys);
// The same for every segment of a media playlist, or for the session keys of a master playlist.
void require_playable(const MediaPlaylist& playlist);
void require_playable(const MasterPlaylist& playlist);
