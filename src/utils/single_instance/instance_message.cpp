/*
 * Turns a message into a length-prefixed byte frame and back. Decoding is strict: size, length,
 * marker, kind and stream state must all fit, or the result is empty. Both directions set the same
 * stream version, so the encodings of strings and lists agree.
 */
#include "utils/single_instance/instance_message.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr char MAGIC[] = "TSMI";
// Leaves out the terminating null of MAGIC, which is not written.
constexpr int MAGIC_SIZE = 4;
constexpr int LENGTH_SIZE = 4;
// Kind 3 was a stop marker: it now decodes as foreign bytes.
enum Kind : quint8 { LIST = 1, TEXT = 2 };

QDataStream& with_version(QDataStream& stream) {
  stream.setVersion(QDataStream::Qt_5_15);
  return stream;
}

}  // namespace

QByteArray encode_instance_message(const InstanceMessage& message) {
  QByteArray payload;
  {
    QDataStream stream(&payload, QIODevice::WriteOnly);
    with_version(stream).writeRawData(MAGIC, MAGIC_SIZE);
    if (const auto* list = std::get_if<QStringList>(&message)) stream << quint8(LIST) << *list;
    else stream << quint8(TEXT) << std::get<QString>(message);
  }
  // The length is big-endian and does not count itself: the text "ping" gives a payload of 4 + 1 +
  // 4 + 8 = 17 bytes (magic, kind, string length, UTF-16), so the frame has 21.
  QByteArray framed;
  QDataStream stream(&framed, QIODevice::WriteOnly);
  with_version(stream) << quint32(payload.size());
  return framed + payload;
}

std::optional<InstanceMessage> decode_instance_message(const QByteArray& bytes) {
  // The smallest size let through is 4 + 4 + 1 = 9 bytes, enough for the length, magic and kind
  // read below.
  if (bytes.size() < LENGTH_SIZE + MAGIC_SIZE + 1 || bytes.size() > INSTANCE_MESSAGE_MAX_BYTES) return std::nullopt;
  QDataStream stream(bytes);
  with_version(stream);
  quint32 length = 0;
  stream >> length;
  if (length != quint32(bytes.size() - LENGTH_SIZE)) return std::nullopt;
  char magic[MAGIC_SIZE];
  if (stream.readRawData(magic, MAGIC_SIZE) != MAGIC_SIZE || QByteArray(magic, MAGIC_SIZE) != MAGIC)
    return std::nullopt;
  quint8 kind = 0;
  stream >> kind;
  InstanceMessage message;
  if (kind == LIST) {
    QStringList list;
    stream >> list;
    message = list;
  } else if (kind == TEXT) {
    QString text;
    stream >> text;
    message = text;
  } else {
    return std::nullopt;
  }
  // Every byte belongs to the one value: anything short or left over is not ours.
  if (stream.status() != QDataStream::Ok || !stream.atEnd()) return std::nullopt;
  return message;
}

QString describe_instance_message(const InstanceMessage& message) {
  if (const auto* list = std::get_if<QStringList>(&message)) {
    QStringList quoted;
    for (const QString& item : *list) quoted.append(QLatin1Char('\'') + item + QLatin1Char('\''));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
  }
  return QLatin1Char('\'') + std::get<QString>(message) + QLatin1Char('\'');
}
