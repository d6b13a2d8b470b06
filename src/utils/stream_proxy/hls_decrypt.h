#pragma once

// Decrypting AES-128 HLS segments (CBC with PKCS#7 padding over the whole segment). Pure
// functions, safe from any thread.

#include "utils/stream_proxy/m3u8.h"

#include <QByteArray>

#include <stdexcept>

// A key, an IV or a segment that cannot be decrypted. `what()` never holds key bytes or URIs.
class HlsDecryptError : public std::runtime_error {
  using runtime_error::runtime_error;
};

inline constexpr int AES_128_BYTES = 16;

// The key's IV attribute ("0x" and up to 32 hexadecimal digits), or else the segment's media
// sequence number, as 16 big-endian bytes.
QByteArray segment_iv(const HlsKey& key, qint64 media_sequence);

// `key` and `iv` are 16 bytes each.
QByteArray decrypt_aes128(const QByteArray& segment, const QByteArray& key, const QByteArray& iv);
