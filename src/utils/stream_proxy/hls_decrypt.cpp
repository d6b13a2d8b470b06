/*
 * Derives the IV for an HLS segment and decrypts whole segments with AES-128 in CBC mode through
 * libavutil. Input that does not fit throws HlsDecryptError, so the caller gets either the plain
 * bytes without their padding or an exception.
 */
#include "utils/stream_proxy/hls_decrypt.h"

extern "C" {
#include <libavutil/aes.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cctype>
#include <memory>

QByteArray segment_iv(const HlsKey& key, qint64 media_sequence) {
  if (key.iv.isEmpty()) {
    QByteArray iv(AES_128_BYTES, '\0');
    // Writes the sequence number big-endian into the last 8 bytes: 258 gives 1 in byte 14 and 2 in
    // byte 15.
    for (int i = 0; i < 8; ++i) iv[AES_128_BYTES - 1 - i] = static_cast<char>((media_sequence >> (8 * i)) & 0xFF);
    return iv;
  }
  QString digits = key.iv;
  if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
  // The range test comes first because std::isxdigit is undefined for values that do not fit an
  // unsigned char.
  const auto is_hex_digit = [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); };
  const bool is_hex = !digits.isEmpty() && digits.size() <= 2 * AES_128_BYTES &&
                      std::all_of(digits.begin(), digits.end(), is_hex_digit);
  if (!is_hex) throw HlsDecryptError("Invalid IV in an HLS key");
  // Fewer digits are the low end of the number.
  return QByteArray::fromHex(digits.rightJustified(2 * AES_128_BYTES, QLatin1Char('0')).toLatin1());
}

QByteArray decrypt_aes128(const QByteArray& segment, const QByteArray& key, const QByteArray& iv) {
  if (key.size() != AES_128_BYTES) throw HlsDecryptError("An HLS key is not 16 bytes long");
  if (iv.size() != AES_128_BYTES) throw HlsDecryptError("An HLS IV is not 16 bytes long");
  if (segment.isEmpty() || segment.size() % AES_128_BYTES != 0)
    throw HlsDecryptError("An encrypted HLS segment is not a whole number of blocks");
  const std::unique_ptr<AVAES, void (*)(void*)> aes(av_aes_alloc(), av_free);
  if (!aes) throw std::bad_alloc();
  av_aes_init(aes.get(), reinterpret_cast<const uint8_t*>(key.constData()), 128, 1);
  QByteArray plain(segment.size(), Qt::Uninitialized);
  // av_aes_crypt updates the IV buffer as it chains blocks, so it gets a copy.
  QByteArray chain = iv;
  av_aes_crypt(aes.get(), reinterpret_cast<uint8_t*>(plain.data()),
               reinterpret_cast<const uint8_t*>(segment.constData()), segment.size() / AES_128_BYTES,
               reinterpret_cast<uint8_t*>(chain.data()), 1);
  // The last byte gives the padding length: a 16-byte block ending in 3, 3, 3 leaves 13 bytes, and
  // one of sixteen 16s leaves none.
  const int padding = static_cast<unsigned char>(plain.back());
  const bool is_padded =
      padding >= 1 && padding <= AES_128_BYTES && plain.endsWith(QByteArray(padding, static_cast<char>(padding)));
  if (!is_padded) throw HlsDecryptError("An HLS segment does not decrypt with its key");
  plain.chop(padding);
  return plain;
}
