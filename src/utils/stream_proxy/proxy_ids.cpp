/*
 * Makes record identifiers and keyed signatures (HMAC-SHA256, written as hex). Both sign and
 * verify go through `framed`, so the same fields in the same order give the same signature. The
 * key is random for each UrlSigner, so one signer does not accept what another signed.
 */
#include "utils/stream_proxy/proxy_ids.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

constexpr int KEY_WORDS = 8;

// Each field with its length in front: no two lists of fields read as the same bytes.
QByteArray framed(const QStringList& fields) {
  // "ab", "c" becomes "2:ab1:c", while "a", "bc" becomes "1:a2:bc".
  QByteArray bytes;
  for (const QString& field : fields) {
    const QByteArray utf8 = field.toUtf8();
    bytes += QByteArray::number(utf8.size()) + ':' + utf8;
  }
  return bytes;
}

}  // namespace

QString proxy_identifier(const QUuid& name_space, quint64 content_hash) {
  return QUuid::createUuidV3(name_space, QString::number(content_hash)).toString(QUuid::WithoutBraces);
}

UrlSigner::UrlSigner() {
  // Eight words of 4 bytes make a key of 32 bytes.
  quint32 words[KEY_WORDS];
  QRandomGenerator::system()->fillRange(words);
  key_ = QByteArray(reinterpret_cast<const char*>(words), sizeof(words));
}

QString UrlSigner::sign(const QStringList& fields) const {
  return QString::fromLatin1(
      QMessageAuthenticationCode::hash(framed(fields), key_, QCryptographicHash::Sha256).toHex());
}

bool UrlSigner::verify(const QStringList& fields, const QString& signature) const {
  const QByteArray expected = sign(fields).toLatin1();
  const QByteArray given = signature.toLatin1();
  if (expected.size() != given.size()) return false;
  unsigned char difference = 0;
  // Collects the differences of all bytes without stopping at the first, so the time does not tell
  // how many matched.
  for (int i = 0; i < expected.size(); ++i) difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
  return difference == 0;
}
